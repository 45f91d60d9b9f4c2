#pragma once

#include "support/company.h"

namespace scenarios {

/// Gives the company something for every window to show: journals in each state, vouchers of each kind,
/// templates and a statement.
void makeBusy(support::Company& company);

} // namespace scenarios
