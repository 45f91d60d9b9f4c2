#pragma once

#include "suite/context.h"

namespace suite {

/// Stands in for a transaction form of a module that is not installed, such as "FRECEIPT" or "FARINVOICE":
/// one read-only window that names the module and the document.
void showOtherModuleForm(Context& context, const QString& procedure, const QString& documentNumber);

} // namespace suite
