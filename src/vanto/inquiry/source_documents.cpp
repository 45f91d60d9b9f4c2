/*
 * Finds the document behind a generated journal and opens it in the form of its module. The module
 * code comes out of the journal's remarks, and the journal type then gives a transaction code.
 * Cash vouchers open in this program, and the other modules' forms are looked up in a table by
 * module and code.
 */
#include "vanto/inquiry/source_documents.h"

#include "books/journals/kinds.h"
#include "books/records/cash_masters.h"
#include "books/records/other_modules.h"
#include "books/records/vouchers.h"
#include "suite/other_modules.h"
#include "vanto/cashforms/vouchers.h"

namespace vanto {
namespace {

// One row of the lookup from module and transaction code to the procedure that opens the form.
struct SourceForm {
    const char* module;
    int transactionCode;
    const char* procedure;
    /// Where several forms share a code, whether this is the one. The first that applies is opened.
    bool (*applies)(Context&, const QString& number) = nullptr;
};

bool entersCustomerFirst(Context& context, const QString&)
{
    return context.login().ChooseCustomerFirst;
}

// The kind is a template argument because applies is a plain function pointer, which cannot carry
// a captured value. A transfer that is not found matches no kind.
template <int kind>
bool isTransferOfKind(Context& context, const QString& number)
{
    const auto transfer = context.db().first<INTransHdr>(db::is(&INTransHdr::TrNo, number));
    return transfer && transfer->RO_ == kind;
}

// Order matters where a code repeats. For "IN" 3, FSHIPMENTCUST is tried first, and FSHIPMENT,
// which has no condition, takes the rest. For "IN" 20 each row has a condition, so a transfer
// whose RO_ is not 0, 1 or 2 opens nothing.
constexpr SourceForm sourceForms[] = {
    {"IN", 1, "FRECEIPT"},
    {"IN", 2, "FRECEIPTRETURN"},
    {"IN", 3, "FSHIPMENTCUST", entersCustomerFirst},
    {"IN", 3, "FSHIPMENT"},
    {"IN", 4, "FSALESRETURN"},
    {"IN", 5, "FADJUSTDB2"},
    {"IN", 6, "FADJUSTCR2"},
    {"IN", 7, "FPRODUCTION"},
    {"IN", 20, "FLOCTRANSFER", isTransferOfKind<0>},
    {"IN", 20, "FROTRANSFER", isTransferOfKind<1>},
    {"IN", 20, "FRORECEIPT", isTransferOfKind<2>},
    {"AR", 3, "FARINVOICE"},
    {"AR", 4, "FSALESINVOICERETURN"},
    {"AR", 13, "FDEBITNOTE"},
    {"AR", 14, "FARPAYMENT"},
    {"AR", 34, "FCREDITNOTE"},
    {"AP", 1, "FAPPURCHASEINVOICE"},
    {"AP", 2, "FPURCHASEINVOICERETURN"},
    {"AP", 11, "FAPCREDITNOTE"},
    {"AP", 12, "FAPPAYMENT"},
    {"AP", 32, "FAPDEBITNOTE"},
    {"FA", 1, "FTFAADDITION"},
    {"FA", 3, "FTFADISPOSAL"},
    {"FA", 5, "FTFADEBITADJUSTMENT"},
    {"FA", 6, "FTFACREDITADJUSTMENT"},
};

/// The table of the module's documents, which all have their number in TRNo. Null for an unknown module.
const db::Table* documentsOf(const QString& module)
{
    static const std::map<QString, const db::Table*> tables{{"IN", &INTransHdr::table()},
                                                            {"AR", &RPTransHdr::table()},
                                                            {"AP", &RPTransHdr::table()},
                                                            {"CA", &CATRHdr::table()},
                                                            {"FA", &FA_TRANS::table()}};
    return tables.contains(module) ? tables.at(module) : nullptr;
}

} // namespace

QString sourceModule(db::Database& db, const JournalKey& journal)
{
    const auto header = db.first<GLTRHdr>(journal.rows() && hasJournalType("System_ = 1 AND Budget_ = 0"));
    // Positions count from zero, so remarks of "[AR] Invoice" give "AR". Remarks that are too
    // short give an empty or partial code, which the next step rejects.
    const QString module = header ? header->Remarks.mid(1, 2) : QString();
    // Any two letters could stand there, so only a code with a document table counts.
    // openSourceDocument() relies on this when it dereferences documentsOf().
    return documentsOf(module) ? module : QString();
}

void openSourceDocument(Context& context, const JournalKey& journal)
{
    db::Database& db = context.db();
    const QString module = sourceModule(db, journal);
    if (module.isEmpty())
        return;
    const auto header = db.get<GLTRHdr>(journal.SiteID, journal.GLTRSys);
    const QString& number = header.JournalNo;
    const auto type =
        db.first<vKXAllTrType>(Sql("TrType = ? AND TR = ?", header.JournalType, module), "Transcode");
    // The journal can outlast its document, so the number is looked up before a form is opened for
    // it.
    if (!type || !db.any(*documentsOf(module), Sql("TRNo = ?", number)))
        return;
    // Handled before the table, which has no "CA" rows. The transaction code itself is cast to
    // VoucherKind, so the two must keep the same numbering.
    if (module == "CA")
        return openVoucher(context, VoucherKind(type->Transcode), number);

    const auto* form = std::ranges::find_if(sourceForms, [&](const SourceForm& each) {
        return module == each.module && type->Transcode == each.transactionCode &&
               (!each.applies || each.applies(context, number));
    });
    if (form != std::end(sourceForms))
        suite::showOtherModuleForm(context, form->procedure, number);
}

} // namespace vanto
