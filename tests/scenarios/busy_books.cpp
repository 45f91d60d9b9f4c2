/*
 * Fills the books in a fixed order: journals, vouchers and templates through the support helpers,
 * then the template EVEN and the statement PL as rows inserted directly.
 */
#include "scenarios/busy_books.h"

#include "books/posting/post.h"
#include "books/records/cost_centers.h"
#include "books/records/statements.h"
#include "support/cash_module.h"
#include "support/templates.h"

namespace scenarios {
namespace {

using namespace books;

void addJournals(support::Company& company)
{
    // The splits are shares that add up to 100, not parts of the line's 90.
    const std::vector<support::Line> travel{
        {.account = "Travel", .amount = "90", .splits = {{1, "ADM", "60"}, {1, "OPS", "40"}}},
        {"Cash", "-90"}};
    const std::vector<support::Line> dollars{{"Bank USD", "100"}, {"Sales", "-1000000"}};
    // Six journals for each set of lines, twelve in all: one with the default type, one GS, one
    // BJ, one approved, and two approved and posted in periods 2 and 3.
    for (const auto& lines : {travel, dollars}) {
        company.journal(lines);
        company.journal(lines, {.type = "GS"});
        company.journal(lines, {.type = "BJ"});
        company.approved(lines);
        for (const int period : {2, 3})
            GL_PostJournal(company.db(), company.approved(lines, {.period = period}), "SUPER").orThrow();
    }
}

void addVouchers(support::Company& company)
{
    support::CashModule cash(company);
    cash.invoice("INV-1", "ACME", "700");
    cash.voucher("CI", {{"SALES", "500"}});
    cash.voucher("CO", {{"TRAVEL", "200"}});
    cash.voucher("BI", {{"AR", "700"}});
    cash.approved("BO", {{"RENT", "300"}});
    cash.approved("RC", {{"SALES", "600", {{"C1", "600"}}}});
    cash.voucher("IS", {{"RENT", "400", {{"C2", "400"}}}});
    for (const char* type : {"DP", "CC"})
        cash.voucher(type, {});
}

} // namespace

void makeBusy(support::Company& company)
{
    addJournals(company);
    addVouchers(company);
    support::addTemplate(company, {.TemplateID = "FIXED"},
                         {{"Travel", "D", "FA", "250", {{1, "ADM", "100"}}}, {"Cash", "C", "FA", "250"}});
    support::addSpreadingTemplate(company, "SPREAD");

    db::Database& db = company.db();
    // EVEN gets no detail lines, and the Enter test of the lookups counts on the message that this
    // brings up in BROWSEKXCCTPL.
    db.insert(KXCCTpl{"EVEN", "Evenly", company.account("Travel").COAID});
    // EveryReportIdPrints asks for this report ID; SUPER is the user signed on in window tests.
    db.insert(GLRptList{.ReportID = "PL"});
    db.insert(GLRptListUsers{"PL", "SUPER"});
    db.insert(GLRptCols{.ReportID = "PL", .ColID = 1});
    db.insert(GLRptRows{.ReportID = "PL", .RowID = 1});
    db.insert(GLRptRowDtl{"PL", 1, 1, "01.4000", "01.5200"});
}

} // namespace scenarios
