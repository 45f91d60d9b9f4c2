#pragma once

#include "books/vouchers/gate.h"
#include "vanto/frame/frame.h"

// The way into the cash module's voucher editors.

namespace vanto {

/// Opens the editor of this kind on the voucher with this number, for a change: the drill-down's call. The
/// kind's number is the transaction code. An unknown code or number opens nothing.
void openVoucher(Context& context, VoucherKind kind, const QString& number);

/// The editor of this kind for any request. By kind, it is WZ_CashInForm, WZ_CashOutForm, WZ_BankInForm,
/// WZ_BankOutForm, WZ_ReceiveCheck1Form or WZ_ReceiveCheck2Form, WZ_DepositeForm, WZ_ClearIssueForm,
/// WZ_IssueForm or WZ_CashSettleForm. An insert can propose a type; any other request reads the header's key.
std::optional<CATRHdr> editVoucher(Context& context, VoucherKind kind, Request request,
                                   const CATRHdr& header = {});

} // namespace vanto
