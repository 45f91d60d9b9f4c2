/*
 * Turns a voucher kind and a header into a running editor: openVoucher() finds the header by its
 * number and hands it to editVoucher(), which chooses between the single-entry window and
 * VoucherEditor.
 */
#include "vanto/cashforms/vouchers.h"

#include "vanto/cashforms/single_entry_editor.h"
#include "vanto/cashforms/voucher_editor.h"

namespace vanto {

void openVoucher(Context& context, VoucherKind kind, const QString& number)
{
    if (kind < VoucherKind::CashReceipt || kind > VoucherKind::Settlement)
        return;
    if (const auto header = context.db().first<CATRHdr>(Sql("TRNo = ?", number)))
        editVoucher(context, kind, Request::Change, *header);
}

std::optional<CATRHdr> editVoucher(Context& context, VoucherKind kind, Request request, const CATRHdr& header)
{
    // The context has a say as well as the kind.
    if (isSingleEntry(context, kind))
        return WZ_ReceiveCheck2Form(context, request, header);
    return VoucherEditor(context, editorKind(kind), request, header).run();
}

} // namespace vanto
