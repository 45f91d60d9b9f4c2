#pragma once

#include "books/records/rates.h"
#include "vanto/frame/frame.h"

namespace vanto {

std::optional<KXXRate> selectRate(Context& context, int ratePeriod);

// These list the rate periods of every type that hold the date.

std::optional<KXXRPeriod> selectRatePeriod(Context& context, QDate date,
                                           const QString& windowName = "SelectKXXRPeriod");
/// Shows the rates of the highlighted period beside the list.
std::optional<KXXRPeriod> selectClosingRate(Context& context, QDate date);

} // namespace vanto
