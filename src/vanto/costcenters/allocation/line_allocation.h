#pragma once

#include "books/allocation/split_store.h"
#include "vanto/costcenters/allocation/cost_center_field.h"

// The allocation of a document's line, be it a journal's or a voucher's. A document takes part by deriving
// a SplitStore, as JournalSplits does.

namespace vanto {

/// "Cost Center Allocation". Splits are stored as they are entered, and the window stays open until every
/// group of a line that can be edited adds up.
Response allocateLine(Context& context, const SplitStore& store, const QString& name = "BrowseGLTrCCDtl");

/// The form of one split. An insert reads only the split's group; any other request its key.
std::optional<StoredSplit> editSplit(Context& context, Request request, const SplitStore& store,
                                     const StoredSplit& split, ChosenBy chosenBy = ChosenBy::Setting);

/// Allocates one group by picking from all its cost centers.
Response showAllCostCenters(Context& context, const SplitStore& store, int group);

} // namespace vanto
