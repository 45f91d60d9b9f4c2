#pragma once

#include "books/journals/gate.h"
#include "vanto/frame/frame.h"

namespace vanto {

// A system journal that another module generated has that module's code in the second and third place of its
// remarks, and the number of the document behind it as its own.

/// That code: "IN", "AR", "AP", "CA" or "FA". Empty for any other journal, and for one that has gone.
QString sourceModule(db::Database& db, const JournalKey& journal);

/// Opens the document in its module's form. Without a module, a document or a form for it, nothing opens.
void openSourceDocument(Context& context, const JournalKey& journal);

} // namespace vanto
