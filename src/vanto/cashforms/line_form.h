#pragma once

#include "books/records/vouchers.h"
#include "vanto/frame/frame.h"

// The form of a voucher line. It stores the line itself, and returns it as stored. `header` is the stored
// one.

namespace vanto {

/// For a line of a free list, under the name that the voucher's kind gives the form.
std::optional<CATRDtl> editVoucherLine(Context& context, Request request, const CATRHdr& header,
                                       const CATRDtl& line);
/// For one of the ten lines of a single-entry receipt, whose side and customer are fixed. It is always asked
/// to change the line: one that is not stored yet is added, and one of a closed voucher is only shown.
std::optional<CATRDtl> WZ_DETAIL4(Context& context, const CATRHdr& header, const CATRDtl& line);

/// The line's split over cost centers. That of a closed voucher is only shown.
void WZ_COSTCENTER(Context& context, const CATRDtl& line, bool onlyShown);

} // namespace vanto
