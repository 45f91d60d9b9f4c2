#pragma once

#include "vanto/frame/frame.h"

namespace vanto {

/// "Create Journal from Journal Template": for a range of templates and a range of periods.
Response createFromTemplates(Context& context);

/// "Recurring Journals": for the login's current period.
Response createRecurringJournals(Context& context);

} // namespace vanto
