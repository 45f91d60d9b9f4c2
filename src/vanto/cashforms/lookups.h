#pragma once

#include "books/records/cash_masters.h"
#include "books/records/other_modules.h"
#include "books/records/voucher_views.h"
#include "books/vouchers/gate.h"
#include "vanto/frame/frame.h"

// The lookups of the cash module's windows. Those that take an id start on its row.

namespace vanto {

/// Those who may take advances in the entity.
std::optional<KXEmployee> WZ_EMPLOYEEBROWSE(Context& context, const QString& entity);
/// The employee's advances that are not settled in full; without an employee, everybody's.
std::optional<vCAAdvance_To_Settle> WZ_LISTADVANCE(Context& context, const QString& employee);
std::optional<ARCustomer> WZ_LISTCUSTOMER3(Context& context, const QString& id);
std::optional<APSupplier> selectSupplier(Context& context, const QString& id);
std::optional<CAContraAccList> selectContraList(Context& context, const QString& id);
std::optional<CATrType> selectVoucherType(Context& context, const QString& id);
/// The checks that this line of a deposit or a cancellation can take up.
std::optional<CACheckDtl> selectCheckToTakeUp(Context& context, VoucherKind kind, const CATRDtl& line);
/// The schedules that the line can pay and that are not paid in full.
std::optional<vInvoiceToPay> selectOpenInvoice(Context& context, const CATRDtl& line);

} // namespace vanto
