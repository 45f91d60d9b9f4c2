/*
 * Defines two built-in reports, each pairing an id and a title with the function that fills it.
 * The template report prints one row per header, with the source of its amount put into words, and
 * nests that template's lines beneath it. The recurring report is a flat list.
 */
#include "books/records/accounts.h"
#include "books/templates/recurrence.h"
#include "books/templates/template_amount.h"
#include "suite/reports/report.h"
#include "vanto/journals/templates/template_lines.h"

namespace vanto {
namespace {

/// Where the template's amount comes from, in words.
QString sourceOf(db::Database& db, const GLTplHdr& header, const Picture& amount)
{
    // The order of the tests matters: amounts in the lines win over whatever Option_ holds, and a
    // fixed amount returns before any account is looked up.
    if (header.UseAmtDtl_)
        return "Amounts in the lines";
    if (header.Option_ == FromFixedAmount)
        return "Fixed amount " + suite::reportText(header.FixedAmt, amount);
    // An account that is not found yields the Code of a default record, so a dangling id does not
    // stop the report.
    const auto codeOf = [&](int account) { return db.find<GLCOA>(account).value_or(GLCOA{}).Code; };
    // Any value other than FromBeginning and FromMovement reads as "Ending of".
    QString words = header.GetFromBegin_ == FromBeginning  ? "Beginning of "
                    : header.GetFromBegin_ == FromMovement ? "Mutation of "
                                                           : "Ending of ";
    words += codeOf(header.COAID1);
    // A range ends here, without cost center or budget: codes 1000 and 1999 give "Ending of 1000
    // to 1999". A single account can go on to "Ending of 1000, cost center A, budget B".
    if (header.Option_ == FromAccountRange)
        return words + " to " + codeOf(header.COAID2);
    if (takesCostCenter(header))
        words += ", cost center " + header.CC_ID;
    return takesBudget(header) ? words + ", budget " + header.JournalBudget : words;
}

void printTemplates(suite::Report& report)
{
    const Picture amount = report.amountPicture();
    // Runs once for each header. It reads the joined TemplateLine to get the account's code and
    // description, so a line without a matching account is left out here as well.
    const auto printLines = [&](const GLTplHdr& header, suite::ReportTable& table) {
        table.list<TemplateLine>({.columns = {{"Line No", &TemplateLine::LineNo},
                                              {"Code", &TemplateLine::Code},
                                              {"Description", &TemplateLine::LongDesc},
                                              {"DC", &TemplateLine::DC},
                                              {"Currency", &TemplateLine::CurrencyID},
                                              {"FType", &TemplateLine::FType},
                                              {"Formula Factor", &TemplateLine::FFactor, "@n-25.4"},
                                              {"Amount", &TemplateLine::Amount, amount}},
                                  .where = db::is(&GLTplDtl::TemplateID, header.TemplateID)});
    };
    report.list<GLTplHdr>(
        {.columns = {{"Template ID", &GLTplHdr::TemplateID},
                     {"Description", &GLTplHdr::Description},
                     {"Amount From",
                      [&](const GLTplHdr& header) { return sourceOf(report.db, header, amount); }},
                     {"Currency", &GLTplHdr::CurrencyID},
                     {"Factor (%)", &GLTplHdr::Factor, "@n-9.2"},
                     {"Offset", &GLTplHdr::Offset, amount}},
         .children = printLines});
}

void printRecurringJournals(suite::Report& report)
{
    // A number, so that it stands in line with the periods of the range; blank when the master is gone.
    const auto masterPeriod = [](const RecurringJournal& row) {
        return row.PeriodID == 0 ? Value() : Value(row.PeriodID);
    };
    // Ordering by ID after JournalNo gives rows with the same journal number a settled order.
    report.list<RecurringJournal>({.columns = {{"Journal No", &RecurringJournal::JournalNo},
                                               {"Period ID", masterPeriod, "@n_7"},
                                               {"Date", &RecurringJournal::TRDate},
                                               {"Recur from", &RecurringJournal::RecurFrom},
                                               {"Recur to", &RecurringJournal::RecurTo},
                                               {"Active", &RecurringJournal::Active_}},
                                   .order = "JournalNo, ID"});
}

// The id is the one the print button of browseTemplates passes, so the two must change together.
const suite::BuiltInReport
    templates({.id = "5510023", .title = "Master Journal Template", .fill = printTemplates});
const suite::BuiltInReport
    recurringJournals({.id = "5510024", .title = "Master Journal Recurring", .fill = printRecurringJournals});

} // namespace
} // namespace vanto
