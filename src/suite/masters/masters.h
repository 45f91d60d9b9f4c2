#pragma once

// The lists that the ledger depends on and does not keep itself. A lookup returns the row that was picked.

#include "books/records/approval.h"
#include "books/records/rates.h"
#include "suite/context.h"
#include "ui/request.h"

namespace suite {

void browsePeriods(Context& context);
void browseExchangeRates(Context& context);
void browseApprovalSets(Context& context);
void browseSites(Context& context);
void browseCountries(Context& context);
void browseUsers(Context& context);
void editSettings(Context& context);

/// The rate types: their master, or with Request::Select their lookup.
std::optional<books::KXXRType> TKXXRTYPE(Context& context, ui::Request request = ui::Request::None);
/// Every rate period beside its rates, starting on the given one.
std::optional<books::KXXRPeriod> SELECTVIEWXRRATE(Context& context, int ratePeriod);
/// The approval sets, starting on the given one.
std::optional<books::KXApprovalSet> SELECTKXAPPROVALSET(Context& context, const QString& setId = {});

} // namespace suite
