/*
 * Fills the sample books with what the journals refer to: periods, rates, codes, accounts, a
 * second entity, journal types and templates. addMasters() runs its steps in an order where each
 * finds what it names, such as cost centers before the accounts that split by them, and accounts
 * before the entity that copies them. Accounts are looked up by number through the sample, so a
 * number used here has to be in the books by then. addTemplates() relies on the finished chart and
 * uses the same figures as the sample journals.
 */
#include "app/sample/sample.h"
#include "books/accounts/chart.h"
#include "books/accounts/copy.h"
#include "books/company/approval_sets.h"
#include "books/company/calendar.h"
#include "books/company/entities.h"
#include "books/company/exchange_rates.h"
#include "books/records/cash_flow.h"
#include "books/records/cost_centers.h"
#include "books/records/journal_types.h"
#include "books/records/segments.h"
#include "books/records/templates.h"

namespace app::sample {
namespace {

using namespace books;

constexpr struct {
    const char* number;
    // As the rows use it: A for assets, L for liabilities and capital, R for sales, X for costs.
    const char* type;
    const char* shortName;
    const char* name;
    // Empty, or an ID that addCodes() has inserted. Rows may stop early, and the fields they leave
    // out keep their defaults.
    const char* cashFlow = "";
    /// 1 by department, 2 also by region.
    int groups = 0;
    const char* currency = "IDR";
} chart[] = {
    {"1000", "A", "Cash", "Cash on Hand"},
    {"1100", "A", "Bank IDR", "Bank, Rupiah"},
    {"1110", "A", "Bank USD", "Bank, US Dollars", "", 0, "USD"},
    {"1150", "A", "Checks In", "Checks on Hand"},
    {"1200", "A", "Debtors", "Trade Receivables", "CUST"},
    {"1300", "A", "Advances", "Employee Advances"},
    {"1400", "A", "Inventory", "Inventory"},
    {"1600", "A", "Equipment", "Equipment and Vehicles", "CAPEX"},
    {"1690", "A", "Acc. Depr.", "Accumulated Depreciation"},
    {"1900", "A", "Due From", "Due from Affiliates"},
    {"2000", "L", "Creditors", "Trade Payables", "SUPP"},
    {"2100", "L", "Accruals", "Accrued Expenses"},
    {"2150", "L", "Checks Out", "Checks Issued"},
    {"2900", "L", "Due To", "Due to Affiliates"},
    {"3000", "L", "Capital", "Share Capital", "SHARES"},
    {"4000", "R", "Sales", "Domestic Sales"},
    {"4100", "R", "Exports", "Export Sales", "CUST"},
    {"5000", "X", "COGS", "Cost of Goods Sold"},
    {"6000", "X", "Salaries", "Salaries", "STAFF", 1},
    {"6100", "X", "Rent", "Rent", "SUPP", 1},
    {"6200", "X", "Travel", "Travel", "STAFF", 2},
    {"6300", "X", "Utilities", "Utilities", "SUPP"},
    {"6400", "X", "Depr.", "Depreciation"},
};

/// In December the books also need the year that follows, so that the month can be closed and the year ended.
void addNextYear(const Sample& sample)
{
    // With twelve periods a year, a sample in period 20 finds 21 and adds nothing, while one in
    // period 24 lacks 25 and gets another year.
    if (sample.db.find<KXPeriod>(sample.currentPeriod + 1))
        return;
    addYearOfPeriods(sample.db);
}

/// The one account that was keyed under another number first, so that a code has a history to show.
constexpr struct {
    // Must match a row of the chart, and the former number must not, or two accounts would share
    // it while the chart is being added.
    const char* number;
    const char* former;
    const char* reason;
} renumbered{"1690", "1610", "Contra accounts close the range of their assets"};

void addRates(const Sample& sample)
{
    constexpr int drift[] = {0, 60, 140, 110, 230, 180};
    for (const KXXRate& rate : sample.db.all<KXXRate>(db::is(&KXXRate::Ccy2, "USD"))) {
        KXXRate moved = rate;
        // Gives the dollar a rising but uneven course: period 1 adds 25 + 60 = 85, period 6 adds
        // 150 + 0, period 7 adds 175 + 60 = 235. The remainder keeps the index within the six
        // steps.
        moved.Rate += 25 * rate.XRPeriod + drift[rate.XRPeriod % std::size(drift)];
        changeRate(sample.db, rate, moved);
    }
}

void addCodes(const Sample& sample)
{
    db::Database& db = sample.db;
    db.insert(KXSite{"SBY", "Surabaya Branch"});
    db.put(KXCountry{"ID", "Indonesia"});
    // Inserted from the top down, since each level names the one above: CUST belongs to TRADE, and
    // TRADE to OP.
    db.insert(GLCFGroup1{"OP", "Operating activities"});
    db.insert(GLCFGroup1{"INV", "Investing activities"});
    db.insert(GLCFGroup1{"FIN", "Financing activities"});
    db.insert(GLCFGroup2{"TRADE", "OP", "Trade"});
    db.insert(GLCFGroup2{"ASSETS", "INV", "Fixed assets"});
    db.insert(GLCFGroup2{"EQUITY", "FIN", "Equity"});
    db.insert(GLCashFlow{"CUST", "TRADE", "I", "Receipts from customers"});
    db.insert(GLCashFlow{"SUPP", "TRADE", "O", "Payments to suppliers"});
    db.insert(GLCashFlow{"STAFF", "TRADE", "O", "Payments to employees"});
    db.insert(GLCashFlow{"CAPEX", "ASSETS", "O", "Purchase of equipment"});
    db.insert(GLCashFlow{"SHARES", "EQUITY", "I", "Issue of shares"});

    // The accounts split by the first two groups only; the others are there to be chosen in statements and
    // inquiries, and to be taken up by accounts later.
    const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> groups[] = {
        {"Department", {{"ADM", "Administration"}, {"SLS", "Sales"}, {"WHS", "Warehouse"}}},
        {"Region", {{"JAVA", "Java"}, {"SUM", "Sumatra"}}},
        {"Project", {{"P-NEWWH", "New warehouse, Cikarang"}, {"P-ERP", "Accounting system upgrade"}}},
        {"Product Line", {{"FOOD", "Food and beverages"}, {"HOME", "Household goods"}}},
        {"Sales Channel", {{"RETAIL", "Retail shops"}, {"WHOLE", "Wholesalers"}, {"ONLINE", "Online"}}},
        {"Customer Segment", {{"KEY", "Key accounts"}, {"SME", "Small businesses"}}},
        {"Vehicle", {{"B-9021-KX", "Delivery truck"}, {"B-1187-PQ", "Pick-up"}}},
        {"Warehouse Zone", {{"DRY", "Dry goods"}, {"COLD", "Cold storage"}}},
        {"Brand", {{"NUSA", "Nusa house brand"}, {"AGENCY", "Agency brands"}}},
        {"Campaign", {{"RAMADAN", "Ramadan promotion"}, {"YEAREND", "Year-end sale"}}},
        {"Contract", {{"C-014", "Supply contract 014"}, {"C-022", "Supply contract 022"}}},
        {"Partner", {{"PT-SINAR", "PT Sinar Abadi"}, {"CV-MITRA", "CV Mitra Usaha"}}},
    };
    // Registered when the books began, as the master's form would have stamped them.
    const QDateTime registered(sample.day(1, 2), QTime(9, 0));
    int group = 0;
    for (const auto& [name, centers] : groups) {
        // The position in the list is the group's number, so Department is 1 and Region 2. The
        // chart, the templates and the shares in journals.cpp use these numbers, so a new group
        // belongs at the end. The Cost Centers menu reads its names from these rows.
        db.put(GLCostCenterNames{++group, name});
        for (const auto& [id, description] : centers)
            db.insert(GLCostCenter{group, id, description, registered, sample.supervisor});
    }
}

void addChart(const Sample& sample)
{
    db::Database& db = sample.db;
    for (const auto& row : chart) {
        // The account starts out under its former number, 1610 in place of 1690, and is changed
        // below.
        const QString number = QString(row.number) == renumbered.number ? renumbered.former : row.number;
        const bool isForeign = QString(row.currency) != "IDR";
        // Only the dollar bank account is foreign: it is fixed to its currency and gets 8100 for
        // exchange differences, an account that must be in the books already. The ending "900"
        // picks 1900 and 2900, which addSecondEntity() uses between the companies.
        const int id = addAccount(db, {.EntityID = "01",
                                       .SEGMENT01 = "01",
                                       .SEGMENT02 = number,
                                       .CC01_ = row.groups >= 1,
                                       .CC02_ = row.groups >= 2,
                                       .AUTOADJUSTFX = isForeign,
                                       .CashFlowID = row.cashFlow,
                                       .FX_GL_ACCOUNT = isForeign ? sample.account("8100").COAID : 0,
                                       .CurrencyID = row.currency,
                                       .ShortDesc = row.shortName,
                                       .LongDesc = row.name,
                                       .FixedCcy = isForeign,
                                       .AccType = row.type,
                                       .REGISTERDATE = db.now(),
                                       .AddedBy = sample.supervisor,
                                       .SystemAcc_ = number.endsWith("900") ? SystemAccount::Entity
                                                                            : SystemAccount::None})
                           .COAID;
        // One row for each group that the account splits by: Rent gets ADM, Travel gets ADM and
        // JAVA.
        if (row.groups >= 1)
            db.insert(GLCOACCDTL{id, 1, "ADM"});
        if (row.groups >= 2)
            db.insert(GLCOACCDTL{id, 2, "JAVA"});
    }
    // The account as it was is kept, because both the change and its history entry need the old
    // state.
    const GLCOA keyed = sample.account(renumbered.former);
    GLCOA corrected = keyed;
    corrected.SEGMENT02 = renumbered.number;
    corrected.ChangedBy = sample.supervisor;
    // Takes back the stored account, since only the segment was altered here and the history needs
    // the new code that goes with it.
    corrected = changeAccount(db, keyed, corrected);
    addCodeChange(db, {keyed.COAID, 0, sample.supervisor, keyed.Code, corrected.Code, renumbered.reason});

    // Goes through the accounts in the books, not just the chart above. It runs after the
    // renumbering, so that 1690 is listed and 1610 is not, and before the second entity exists,
    // whose copies would bring the same numbers again.
    for (const GLCOA& account : db.all<GLCOA>()) {
        const GLSegment value{account.SEGMENT02, account.LongDesc};
        db.insert(GLSegment::table(2), &value);
    }
}

/// As a user would: with borrowed special accounts, which give way to the copies.
void addSecondEntity(const Sample& sample)
{
    db::Database& db = sample.db;
    // Starts from a copy of the first entity, so the special accounts still point to accounts of
    // 01 until the end of this function.
    KXEntity entity = db.get<KXEntity>("01");
    entity.EntityID = "02";
    entity.Description = "PT Nusa Logistik";
    addEntity(db, entity);
    db.insert(GLSegment{entity.EntityID, entity.Description});
    // Must come before the special accounts are replaced below, as their counterparts in 02 are
    // made here.
    GL_CopyEntity(db, "01", "01.1000", "01.8900", "02", sample.supervisor);

    // Read afresh, so that the update starts from the row as it is stored.
    const KXEntity borrowing = db.get<KXEntity>("02");
    entity = borrowing;
    for (const auto special :
         {&KXEntity::RE_ACCOUNT, &KXEntity::LYRE_ACCOUNT, &KXEntity::FX_GL_ACCOUNT, &KXEntity::SYSERR_ACC,
          &KXEntity::INVGAINLOSS, &KXEntity::ROUND_ACC, &KXEntity::FAGAINLOSS})
        entity.*special = sample.account(db.get<GLCOA>(entity.*special).SEGMENT02, "02").COAID;
    db.update(borrowing, entity);

    // Each company needs its own row toward the other, with its own 1900 for what it is owed and
    // 2900 for what it owes.
    for (const auto& [own, other] : {std::pair{"01", "02"}, {"02", "01"}}) {
        db.insert(
            GLXEntity{own, other, sample.account("1900", own).COAID, sample.account("2900", own).COAID});
        db.put(KXCompanyInfo{.ENTITYID = own,
                             .COMPANYNAME = db.get<KXEntity>(own).Description,
                             .COMPANYADDRESS = "Jl. Pelabuhan Raya 12",
                             .CITY = "Jakarta",
                             .COUNTRY = "Indonesia"});
    }
}

void addTypes(const Sample& sample)
{
    db::Database& db = sample.db;
    // The groups approve in turn, approvers[0] before approvers[1]. It is added before the PJ
    // type, which names it.
    addApprovalSet(db, {"TWO", "Controller, then director"},
                   {{KXApprovalSetDtl{.Sequential_ = true},
                     {{.LoginID = approvers[0], .GroupNo = 1}, {.LoginID = approvers[1], .GroupNo = 2}}}});
    db.insert(GLBatch{"PAYROLL", "Payroll"});
    // Only what differs is listed, and the loop fills in the rest. The STD approval set is not
    // made here, so the books must already have it.
    for (GLJournalType type : std::vector<GLJournalType>{{.JournalType = "PJ",
                              .AppSetID = "TWO",
                              .Description = "Payments Journal",
                              .Role_ = "0",
                              .SystemType = "NS"},
                                                         {.JournalType = "BJ",
                                                         .AppSetID = "STD",
                                                         .Description = "Annual Budget",
                                                         .SystemType = "BU",
                                                         .Budget_ = true},
                                                         {.JournalType = "TJ",
                                                         .AppSetID = "STD",
                                                         .Description = "From Templates",
                                                         .System_ = true,
                                                         .SystemType = "GL"}}) {
        type.XRType = "STD";
        type.EDIT_ = true;
        type.Numbering = digitOf(NumberingMode::YYMM);
        type.CL = 4;
        db.insert(type);
    }
    // Runs last, so that the new types and the PAYROLL batch are opened to the logins along with
    // those that were there before.
    for (const QString& login : sample.logins()) {
        for (const GLJournalType& type : db.all<GLJournalType>())
            db.put(GLJournalTypeUsers{type.JournalType, login});
        for (const GLBatch& batch : db.all<GLBatch>())
            db.put(GLBatchUsers{batch.BatchID, login});
    }
}

} // namespace

void addMasters(const Sample& sample)
{
    addNextYear(sample);
    addRates(sample);
    addCodes(sample);
    addChart(sample);
    addSecondEntity(sample);
    addTypes(sample);
}

void addTemplates(const Sample& sample)
{
    db::Database& db = sample.db;
    const auto id = [&](const char* number) { return sample.account(number).COAID; };

    // The amount stands in the header and both lines carry 0. It is the 45 million of the monthly
    // rent in journals.cpp, split 30 to 70 as byFloor does there.
    db.insert(GLTplHdr{.TemplateID = "RENT",
                       .Description = "Rent by floor space",
                       .FixedAmt = 45'000'000,
                       .CurrencyID = "IDR"});
    db.insert(GLTplDtl{"RENT", 1, id("6100"), "D", 0, "IDR", "FA", 1});
    db.insert(GLTplDtl{"RENT", 2, id("1100"), "C", 0, "IDR", "FA", 1});
    db.insert(GLTplCC{"RENT", 1, 1, "ADM", true, 30});
    db.insert(GLTplCC{"RENT", 1, 1, "WHS", true, 70});

    // Here the lines carry the amounts, as UseAmtDtl_ says, so the debit and the credit must be
    // equal: 15 million each, like the monthly depreciation journal.
    db.insert(GLTplHdr{.TemplateID = "DEPR",
                       .Description = "Monthly depreciation",
                       .UseAmtDtl_ = true,
                       .CurrencyID = "IDR"});
    db.insert(GLTplDtl{"DEPR", 1, id("6400"), "D", 15'000'000, "IDR", "FX"});
    db.insert(GLTplDtl{"DEPR", 2, id("1690"), "C", 15'000'000, "IDR", "FX"});

    db.insert(KXCCTpl{"HEADS", "By head count", id("6000")});
    // The same 25, 45 and 30 as byHeads in journals.cpp. A change to one calls for the same change
    // to the other, or the template no longer matches the posted salaries.
    db.insert(KXCCTplDtl{"HEADS", id("6000"), 1, 1, "ADM", true, 25});
    db.insert(KXCCTplDtl{"HEADS", id("6000"), 2, 1, "SLS", true, 45});
    db.insert(KXCCTplDtl{"HEADS", id("6000"), 3, 1, "WHS", true, 30});
}

} // namespace app::sample
