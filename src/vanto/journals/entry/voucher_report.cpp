// The printed voucher of a journal: header, lines with their splits, totals and approvers.

#include "books/journals/header.h"
#include "books/records/cost_centers.h"
#include "suite/reports/report.h"
#include "vanto/journals/entry/kinds.h"
#include "vanto/journals/entry/line_list.h"

namespace vanto {
namespace {

using suite::Report;
using suite::ReportTable;

// The first state that fits wins, so the order matters: a journal that is both posted and void
// prints as "Void", and "Partly approved" is reached only while the header itself is not approved.
QString statusOf(const JournalState& journal)
{
    const GLTRHdr& header = journal.header;
    if (header.Void_)
        return "Void";
    if (header.Posted)
        return "Posted";
    return header.Approved ? "Approved" : journal.underApproval ? "Partly approved" : "Not approved";
}

void printHeader(Report& report, const JournalState& journal)
{
    const GLTRHdr& header = journal.header;
    // A batch that cannot be found is replaced by a blank one, so the voucher still prints, with
    // an empty batch description.
    const auto batch = report.db.find<GLBatch>(header.BatchID).value_or(GLBatch{});
    report.setCompanyOf(header.EntityID);
    report.subtitle(header.JournalNo + (header.Void_ ? "  VOID" : ""));
    report.fields({{"Journal No:", header.JournalNo},
                   {"Journal Date:", shownDate(header.TRDate)},
                   {"Journal Type:", journal.type.Description},
                   {"Period:", journal.period.Description},
                   {"Batch ID:", batch.Description},
                   {"Entity ID:", header.EntityID},
                   {"Manual Ref.:", header.ManualRef},
                   {"Site ID:", header.SiteID},
                   {"Remarks:", header.Remarks},
                   {"Standard Rate:", header.XRStdRate, "@n20.2"},
                   {"Status:", statusOf(journal)}});
}

// Gives an empty value for zero, so that a debit line leaves its credit cells blank. The totals
// row does not use it and passes its zeros on.
Value unlessZero(Decimal amount)
{
    return amount.isZero() ? Value() : Value(amount);
}

/// Each share is given in the column that was entered on its line.
void printSplits(Report& report, ReportTable& table, const GLTRDtl& line)
{
    // The line number is matched together with the journal's own key, not alone.
    const auto splits =
        report.db.all<GLTRCCDtl>(JournalKey(line).rows() && Sql("GLDetSys = ?", line.GLDetSys));
    // Leaves before the child table is made, so a line without splits gets no headings of its own.
    if (splits.empty())
        return;
    ReportTable shares = table.child(
        {{"Group"}, {"Cost Center"}, {"Description"}, {"%", "@n8.3"}, {"Amount", report.amountPicture()}});
    for (const GLTRCCDtl& split : splits) {
        // Side_ "1" takes Amount1 and "2" takes Amount2. Any other value, "B" among them, takes
        // Amount.
        const Decimal amount = line.Side_ == "1"   ? split.Amount1
                               : line.Side_ == "2" ? split.Amount2
                                                   : split.Amount;
        // A cost center is looked up by group and ID together, while the group's name needs only
        // CC_No.
        shares.row({report.db.get<GLCostCenterNames>(split.CC_No).Description, split.CC_ID,
                    report.db.get<GLCostCenter>(split.CC_No, split.CC_ID).Description, split.Pct, amount});
    }
}

void printLines(Report& report, const JournalKey& journal)
{
    const QString first = report.login.Ccy1;
    const QString second = report.login.Ccy2;
    const Picture amount = report.amountPicture();
    std::vector<suite::ReportColumn> columns{{"Account Code"},
                                             {"Account Description"},
                                             {"Currency"},
                                             {"Amount", amount},
                                             {"Debit " + first, amount},
                                             {"Credit " + first, amount},
                                             {"Debit " + second, amount},
                                             {"Credit " + second, amount}};
    // When both currencies are the same, the last two of the eight columns would repeat the pair
    // before them and are dropped, which leaves six. This works only while the second currency's
    // pair stands last.
    if (first == second)
        columns.resize(columns.size() - 2);
    // Rows are written with all eight cells and cut here to the columns that are left, so the
    // lines and the total share one layout. It reads the column count when called and so relies on
    // the resizing above.
    const auto fitted = [&](std::vector<Value> cells) {
        cells.resize(columns.size());
        return cells;
    };

    ReportTable table = report.table(columns);
    for (const ListedLine& line : report.db.all<ListedLine>(journal.rows())) {
        table.row(
            fitted({line.Code, line.LongDesc, line.CurrencyID, unlessZero(line.Amount), unlessZero(line.DB1),
                    unlessZero(line.CR1), unlessZero(line.DB2), unlessZero(line.CR2)}));
        table.note(line.Description);
        // The description is noted for every line, the statistical amount only when there is one.
        if (!line.STAT.isZero())
            table.note("Statistical Amount: " + amount.format(line.STAT));
        printSplits(report, table, line);
    }
    // The totals come from totalsOf and are not added up in the loop above.
    const VSUMGLTRDTL totals = totalsOf(report.db, journal);
    table.total(fitted({"Total", {}, {}, {}, totals.TDB1, totals.TCR1, totals.TDB2, totals.TCR2}));
    // The map is keyed by currency, so two equal currencies leave a single entry and the imbalance
    // is noted once. It also sorts the notes by currency code: with USD first and IDR second, IDR
    // is noted first.
    for (const auto& [currency, balance] :
         std::map{std::pair{first, totals.Balance1}, {second, totals.Balance2}}) {
        if (!balance.isZero())
            report.note("Out of balance by " + currency + " " + amount.neverAsZero().format(balance));
    }
}

void printVoucher(Report& report)
{
    const JournalKey key(report.document.site, report.document.id);
    const JournalState journal = journalState(report.db, key);
    printHeader(report, journal);
    printLines(report, key);

    // The preparer comes first, followed by one signature for each approval row, whether or not
    // that approval has been given.
    std::vector<Report::Signature> signatures{
        {"Prepared by", journal.header.ADDED_BY, shownDate(journal.header.ENTRYDATE)}};
    for (const auto& row : report.db.all<GLTrHdrApproval>(key.rows()))
        signatures.push_back({row.Approved ? "Approved by" : "To be approved by", row.ApproverID,
                              shownDate(row.ApprovedDate)});
    report.signatures(signatures);
}

// Defines three vouchers that share printVoucher and differ in ID and title. The number counts
// from 1 and picks the kind by its place in the array, so number 2 gives kinds.at(1), the budget
// journals. Reordering the array would give the numbers to other kinds, and at() throws for a
// number outside 1 to 3.
const suite::BuiltInReport vouchers(3, [](int number) {
    const std::array kinds{JournalKind::General, JournalKind::Budget, JournalKind::System};
    const JournalListStyle& style = styleOf(kinds.at(number - 1)).list;
    return suite::ReportDefinition{.id = style.voucherId,
                                   .title = style.voucherTitle,
                                   .fill = printVoucher,
                                   .printed = [](db::Database& db, const suite::DocumentKey& key) {
                                       markPrinted(db, {key.site, key.id});
                                   }};
});

} // namespace
} // namespace vanto
