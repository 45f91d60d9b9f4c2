/*
 * Builds a small bookkeeping company in a database and runs journals through the books' own
 * functions, so that tests start from known data. The constructor writes the master data in one
 * transaction, with the entities last because their accounts and settings refer to the earlier
 * rows. A journal passes from header() to journal(), which drafts and splits its lines for
 * createJournal, and approve() then works through the approval rows. No stored data is cached
 * here, so each call reads what the database holds at that moment.
 */
#include "support/company.h"

#include "books/approval/journal_approval.h"
#include "books/journals/generated.h"
#include "books/journals/header.h"
#include "books/records/approval.h"
#include "books/records/balances.h"
#include "books/records/company.h"
#include "books/records/cost_centers.h"
#include "books/records/logs.h"
#include "books/records/rates.h"
#include "books/records/segments.h"

namespace support {

using namespace books;

namespace {

// The first entity is the one whose accounts keep their plain names in writeEntity. With another
// id in front, "Rent" would name that entity's account, while Entry still defaults to "01".
const QStringList entities{"01", "02", "03"};
// Each login gets a row for every type and batch in writeTypes. The right to approve comes from
// the approval sets instead, which is why CLERK can enter journals but approves none by default.
const QStringList logins{"SUPER", "ANI", "BUDI", "CLERK"};
constexpr int periodCount = 24;

struct ChartRow {
    const char* number;
    const char* name;
    const char* type;
    const char* currency = "IDR";
    SystemAccount system = SystemAccount::None;
};

// The names double as keys: writeEntity looks up "Travel", "Due From" and others in its map. A row
// renamed here must be renamed there too, because a missing key yields 0 and not an error.
constexpr ChartRow chart[] = {
    {"1000", "Cash", "A"},
    {"1100", "Bank", "A"},
    {"1110", "Bank USD", "A", "USD"},
    {"1120", "Bank EUR", "A", "EUR"},
    {"1200", "Receivable", "A"},
    {"1900", "Due From", "A", "IDR", SystemAccount::Entity},
    {"2000", "Payable", "L"},
    {"2900", "Due To", "L", "IDR", SystemAccount::Entity},
    {"3000", "Capital", "L"},
    {"3100", "Retained Earnings", "L", "IDR", SystemAccount::Entity},
    {"3200", "Current Earnings", "L", "IDR", SystemAccount::Entity},
    {"4000", "Sales", "R"},
    {"4900", "Forex", "R", "IDR", SystemAccount::Entity},
    {"5000", "Rent", "X"},
    {"5100", "Travel", "X"},
    {"5200", "Salaries", "X"},
};

// Only builds the row; the caller may adjust it and must insert it. The short name is cut to ten
// characters, so "Current Earnings" becomes "Current Ea", and a space left at the cut is trimmed.
GLCOA newAccount(db::Database& db, const QString& name, const QString& number, const QString& type,
                 const QString& entity)
{
    return {.COAID = db.nextId("GLCOA"),
            .Code = entity + "." + number,
            .EntityID = entity,
            .SEGMENT01 = entity,
            .SEGMENT02 = number,
            .CurrencyID = "IDR",
            .ShortDesc = name.left(10).trimmed(),
            .LongDesc = name,
            .AccType = type};
}

void writeSetup(db::Database& db)
{
    db.insert(KXCurrency{"IDR", "Rupiah", "", "Rp"});
    db.insert(KXCurrency{"USD", "US Dollar", "", "$"});
    db.insert(KXCurrency{"EUR", "Euro", "", "€"});
    db.put(KXSetup{1, "IDR", "USD", "@K??.????K"});
    // The 2 and the 4 agree with the codes that newAccount builds: two characters of entity and
    // four of account number, as in "01.1100".
    db.put(GLTableNames{.NamesID = 1,
                        .NOS = 2,
                        .ENTS = 1,
                        .SEGMENT01 = "Entity",
                        .LS01 = 2,
                        .SEGMENT02 = "Account",
                        .LS02 = 4});
    db.insert(KXSite{"HQ", "Head office"});
    db.insert(KXSite{"BR", "Branch"});
}

void writePeriods(db::Database& db)
{
    db.insert(KXXRType{"STD", "Standard"});
    for (int id = 1; id <= periodCount; ++id) {
        // Id 1 is January 2017, so id 14 starts 13 months later, on 1 February 2018.
        const QDate start = QDate(2017, 1, 1).addMonths(id - 1);
        // Going to the next month and one day back finds the last day whatever the month's length:
        // 1 February 2017 gives 1 March, then 28 February.
        const QDate end = start.addMonths(1).addDays(-1);
        // The rate period takes the same id as the accounting period below. setRate and removeRate
        // depend on this, as they pass a period's id straight on as that of a rate period.
        db.insert(KXXRPeriod{id, start, end, "STD"});
        db.insert(KXXRate{id, "IDR", "IDR", 1});
        db.insert(KXXRate{id, "IDR", "USD", 10'000});
        db.insert(KXXRate{id, "IDR", "EUR", 12'500});
        db.insert(KXPeriod{.PeriodID = id,
                           .Description = start.toString("MMMM yyyy"),
                           .StartDate = start,
                           .EndDate = end,
                           .GLTransfer_ = true,
                           .PeriodYear = start.year(),
                           .PeriodMonth = start.month(),
                           .ClosingRateStart_ = id == 1,
                           .ClosingRateID = id,
                           .YearEnd_ = start.month() == 12});
    }
}

// The users hang on the rule's id and not on the set's, so that id is drawn before either row is
// written. A minimal of 2 stores true and 2, which makes the rule partial; 0 stores false and 0.
void writeApprovalSet(db::Database& db, const QString& id, const std::vector<Company::Approver>& approvers,
                      Company::Rule rule)
{
    db.insert(KXApprovalSet{id, "Approval set " + id});
    const int ruleId = db.nextId("KXApprovalSetDtl");
    db.insert(KXApprovalSetDtl{id, ruleId, 0, rule.sequential, rule.minimal > 0, rule.minimal, rule.byGroup});
    // Places count from 1 in the order of the vector, which is what puts ANI before BUDI in the
    // sequential set TWO.
    int place = 0;
    for (const Company::Approver& approver : approvers)
        db.insert(KXApprovalSetUsers{ruleId, approver.login, approver.group, ++place});
}

void writeTypes(db::Database& db)
{
    writeApprovalSet(db, "ONE", {{"SUPER"}}, {});
    writeApprovalSet(db, "TWO", {{"ANI"}, {"BUDI"}}, {.sequential = true});
    // Lists only what sets each type apart. The loop below completes a copy of each row before it
    // is inserted.
    const GLJournalType types[] = {
        {.JournalType = "GJ", .Description = "General"},
        {.JournalType = "GS", .AppSetID = "TWO", .Description = "General, two approvers"},
        {.JournalType = "GM",
         .Description = "General, manual number",
         .Numbering = digitOf(NumberingMode::Manual)},
        {.JournalType = "RV", .Description = "Reversal", .Role_ = "1"},
        {.JournalType = "OB", .Description = "Opening balance", .OpeningBalance_ = true},
        {.JournalType = "BJ", .Description = "Budget", .Budget_ = true},
        {.JournalType = "SJ", .Description = "System", .System_ = true},
        {.JournalType = "FX", .Description = "Unrealized forex", .System_ = true, .UFX_ = true},
    };
    for (GLJournalType type : types) {
        if (type.AppSetID.isEmpty())
            type.AppSetID = "ONE";
        // RV already has a role of its own and keeps it; only general types that are still without
        // one get "0".
        if (type.Role_.isEmpty() && kindOf(type) == JournalKind::General)
            type.Role_ = "0";
        // GM keeps its manual mode and gets no counter length. All the others are switched to YYMM
        // with five digits.
        if (type.numbering() != NumberingMode::Manual) {
            type.Numbering = digitOf(NumberingMode::YYMM);
            type.CL = 5;
        }
        // System is tested before budget: SJ and FX become "GL", BJ becomes "BU" and the rest
        // "NS".
        type.SystemType = type.System_ ? "GL" : type.Budget_ ? "BU" : "NS";
        type.EDIT_ = true;
        type.XRType = "STD";
        db.insert(type);
        for (const QString& login : logins)
            db.insert(GLJournalTypeUsers{type.JournalType, login});
    }
    for (const GLBatch& batch : {GLBatch{"MAIN", "Main batch"}, GLBatch{"AUX", "Auxiliary batch"}}) {
        db.insert(batch);
        for (const QString& login : logins)
            db.insert(GLBatchUsers{batch.BatchID, login});
    }
}

void writeCostCenters(db::Database& db)
{
    db.put(GLCostCenterNames{1, "Department"});
    db.put(GLCostCenterNames{2, "Project"});
    db.insert(GLCostCenter{1, "ADM", "Administration"});
    db.insert(GLCostCenter{1, "OPS", "Operations"});
    db.insert(GLCostCenter{1, "SLS", "Selling"});
    db.insert(GLCostCenter{.CC_No = 1, .CC_ID = "OLD", .Description = "Old workshop", .Closed = true});
    db.insert(GLCostCenter{2, "P1", "First project"});
    db.insert(GLCostCenter{2, "P2", "Second project"});
}

/// Returns the ids of the entity's accounts by their plain names.
std::map<QString, int> writeEntity(db::Database& db, const QString& id)
{
    // Entity and accounts refer to each other: the accounts carry the entity's id, and the entity
    // names some accounts by theirs. So the row goes in without accounts first and is completed at
    // the end.
    const KXEntity bare{.EntityID = id, .Description = "Entity " + id, .GL_UFXType = "FX", .BatchID = "MAIN"};
    db.insert(bare);
    std::map<QString, int> ids;
    for (const ChartRow& row : chart) {
        // The suffix keeps long names unique across entities ("Bank", "Bank 02", "Bank 03"), so
        // Company::account can search by name alone.
        const QString name = id == entities.first() ? QString(row.name) : row.name + (" " + id);
        GLCOA account = newAccount(db, name, row.number, row.type, id);
        account.CurrencyID = row.currency;
        account.AUTOADJUSTFX = account.CurrencyID != "IDR";
        account.SystemAcc_ = row.system;
        db.insert(account);
        // Keyed by the plain name, without the suffix, so that the lookups below are the same for
        // every entity.
        ids[row.name] = account.COAID;
    }
    db.insert(GLCOACCDTL{ids["Travel"], 1, "ADM"});
    db.insert(GLCOACCDTL{ids["Salaries"], 1, "ADM"});
    db.insert(GLCOACCDTL{ids["Salaries"], 2});

    // Works on a copy, because the update needs the unchanged row as its "before".
    KXEntity entity = bare;
    entity.RE_ACCOUNT = ids["Current Earnings"];
    entity.LYRE_ACCOUNT = ids["Retained Earnings"];
    entity.IC_ACCOUNT = ids["Due From"];
    entity.FX_GL_ACCOUNT = entity.SYSERR_ACC = entity.INVGAINLOSS = entity.ROUND_ACC = entity.FAGAINLOSS =
        ids["Forex"];
    db.update(bare, entity);
    return ids;
}

void writeEntities(db::Database& db)
{
    // All entities are written before the first inter-entity row, since such a row names two of
    // them. Each ordered pair gets one row with the first entity's own accounts: three entities
    // make six rows.
    std::map<QString, std::map<QString, int>> accounts;
    for (const QString& entity : entities)
        accounts[entity] = writeEntity(db, entity);
    for (auto& [entity, own] : accounts) {
        for (const QString& other : entities) {
            if (other != entity)
                db.insert(GLXEntity{entity, other, own["Due From"], own["Due To"]});
        }
    }
}

} // namespace

QString textOf(db::Database& db, const db::Table& table)
{
    QString text = table.name + "\n";
    // The loop's step ends each row's line. Columns are read by position, so the query must return
    // them in the order of table.columns.
    for (db::Cursor rows = db.query(table, {}); rows.next(); text += "\n") {
        int place = 0;
        for (const db::Column& column : table.columns)
            text += rows.value(place++, column.type).toString() + "|";
    }
    return text;
}

Company::Company(db::Database& db) : db_(db)
{
    db.transact([&] {
        writeSetup(db);
        writePeriods(db);
        writeTypes(db);
        writeCostCenters(db);
        writeEntities(db);
    });
}

GLCOA Company::account(const QString& name) const
{
    const auto found = db_.first<GLCOA>(db::is(&GLCOA::LongDesc, name));
    if (!found)
        throw core::Error("The company has no account named " + name + ".");
    return *found;
}

// Reads the account back by name, so the name must not be in use yet. No suffix is added for
// entities other than 01; the caller includes it if it is wanted.
GLCOA Company::addAccount(const QString& name, const QString& number, const QString& type,
                          const QString& entity)
{
    db_.transact([&] { db_.insert(newAccount(db_, name, number, type, entity)); });
    return account(name);
}

KXPeriod Company::period(int id) const
{
    return db_.get<KXPeriod>(id);
}

void Company::setPeriodStatus(int id, int status)
{
    change(period(id), [status](KXPeriod& changed) { changed.GLStatus = PeriodStatus(status); });
}

void Company::setRate(int period, const QString& currency, double rate)
{
    db_.put(KXXRate{period, "IDR", currency, rate});
}

void Company::removeRate(int period, const QString& currency)
{
    db_.remove(KXXRate{period, "IDR", currency});
}

void Company::setApprovers(const QString& type, const std::vector<Approver>& approvers, Rule rule)
{
    db_.transact([&] {
        // The count makes the name new on each call: with ONE and TWO in place, the first set for
        // GJ is "GJ2" and the next "GJ3". Earlier sets stay as they are, for the journals already
        // entered under them.
        const QString set = type + QString::number(db_.count<KXApprovalSet>());
        writeApprovalSet(db_, set, approvers, rule);
        change(db_.get<GLJournalType>(type), [&](GLJournalType& changed) { changed.AppSetID = set; });
    });
}

GLTRHdr Company::header(const Entry& entry) const
{
    // Without a date, 14 days after the start gives the 15th. A given date is not matched against
    // the period: the rates follow the date, while PeriodID stays as the entry says.
    return withRatesOfDate(
        db_, {.SiteID = entry.site,
              .EntityID = entry.entity,
              .PeriodID = entry.period,
              .TRDate = entry.date.isValid() ? entry.date : period(entry.period).StartDate.addDays(14),
              .BatchID = entry.batch,
              .JournalType = entry.type,
              .JournalNo = entry.number,
              .ManualRef = entry.manualRef,
              .Remarks = entry.remarks});
}

GLTRHdr Company::journal(const std::vector<Line>& lines, const Entry& entry)
{
    JournalDraft draft{.header = header(entry),
                       .openGroups = entry.defaultSplits ? OpenGroups::GetDefault : OpenGroups::StayOpen};
    // Needs the finished header, because withRatesOfDate settles which rate period applies.
    const RateTable rates(db_, draft.header.XRPeriod);
    for (const Line& line : lines) {
        const GLCOA booked = account(line.account);
        const QString currency = line.currency.isEmpty() ? booked.CurrencyID : line.currency;
        DraftLine drafted =
            draftLine(booked.COAID, currency, Decimal::of(line.amount), rates, sideOf(line.side));
        drafted.line.STAT = Decimal::of(line.statistical);
        drafted.line.Description = line.description;
        for (const Split& split : line.splits)
            drafted.splits.push_back({split.group, split.costCenter, true, Decimal::of(split.percent)});
        // Comes after draftLine, since the shares are taken from the whole line: 60 and 40 percent
        // of 90 are 54 and 36.
        drafted.splits = spread(drafted.splits, drafted.whole(rates.standardRate()));
        draft.lines.push_back(drafted);
    }
    return createJournal(db_, draft, entry.login);
}

GLTRHdr Company::approved(const std::vector<Line>& lines, const Entry& entry)
{
    // Both steps share one transaction, so a refused approval does not leave the new journal
    // behind.
    return db_.transact([&] { return approve(journal(lines, entry)); });
}

GLTRHdr Company::approve(const JournalKey& journal)
{
    // The rows are fetched once, before the first approval, and tried in the order they come. For
    // a sequential rule that order must be the approvers' own.
    for (const GLTrHdrApproval& row : approvals(journal))
        approve(journal, row.ApproverID);
    return db_.get<GLTRHdr>(journal.SiteID, journal.GLTRSys);
}

GLTRHdr Company::approve(const JournalKey& journal, const QString& login)
{
    approveJournal(db_, journal, login).orThrow();
    return db_.get<GLTRHdr>(journal.SiteID, journal.GLTRSys);
}

std::vector<GLTRDtl> Company::lines(const JournalKey& journal) const
{
    return db_.all<GLTRDtl>(journal.rows());
}

std::vector<GLTRCCDtl> Company::splits(const JournalKey& journal) const
{
    return db_.all<GLTRCCDtl>(journal.rows());
}

std::vector<GLTrHdrApproval> Company::approvals(const JournalKey& journal) const
{
    return db_.all<GLTrHdrApproval>(journal.rows());
}

QString Company::snapshot() const
{
    QString text;
    // An action that must leave a table alone is only held to it if the table is listed here.
    // Master data such as accounts, types and rates is not compared.
    for (const db::Table* table :
         {&GLTRHdr::table(), &GLTRDtl::table(), &GLTRCCDtl::table(), &GLTrHdrApproval::table(),
          &GLNumbering::table(), &KXExceptionLog::table(), &KXDeleteLog::table(), &KXCalculateUFXLog::table(),
          &GLBalance::table(), &GLTransCCBalance::table(), &GLCurrencyBalance::table(), &KXPeriod::table(),
          &KXEntity::table()})
        text += textOf(db_, *table);
    return text;
}

} // namespace support
