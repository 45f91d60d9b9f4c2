/*
 * Fills empty books with the first company's setup: currencies, calendar, rates, approval set,
 * journal types, entity and special accounts. createCompany() does it all in one transaction, so a
 * failure leaves no half-made company. The order of its steps matters. The setup row comes before
 * the calendar, because addRatePeriod() reads the first currency from it, and the batch and
 * journal types come before the entity that refers to them.
 */
#include "books/company/new_company.h"

#include "books/company/approval_sets.h"
#include "books/company/calendar.h"
#include "books/company/exchange_rates.h"
#include "books/records/accounts.h"
#include "books/records/company.h"
#include "books/records/journal_types.h"
#include "books/records/segments.h"

#include <cmath>

namespace books {
namespace {

// Serves as the entity's id, as the first segment of its accounts and as the start of their codes.
const QString firstEntity = "01";
/// The approval set of every journal type, named as the rate type is.
const QString standard = "STD";
// Used for the journal type and for the entity's GL_UFXType, which have to agree.
const QString forexType = "FX";

// Pairs each account with the field of KXEntity that will hold its id. The pointer to member lets
// one loop in addEntity() create the accounts and fill the fields, so a further special account
// needs only a row here.
constexpr struct {
    int KXEntity::*field;
    const char* number;
    const char* type;
    const char* shortName;
    const char* name;
} specialAccounts[] = {
    {&KXEntity::SYSERR_ACC, "1990", "A", "Suspense", "Suspense"},
    {&KXEntity::LYRE_ACCOUNT, "3200", "L", "Retained", "Retained Earnings"},
    {&KXEntity::RE_ACCOUNT, "3300", "L", "Earnings", "Current Year Earnings"},
    {&KXEntity::FX_GL_ACCOUNT, "8100", "R", "Forex", "Unrealized Forex Gain/Loss"},
    {&KXEntity::INVGAINLOSS, "8200", "R", "Inventory", "Gain/Loss on Inventory"},
    {&KXEntity::FAGAINLOSS, "8300", "R", "Disposals", "Gain/Loss on Fixed Assets"},
    {&KXEntity::ROUND_ACC, "8900", "X", "Rounding", "Rounding Differences"},
};

KXCurrency currencyCalled(const QString& id)
{
    static const KXCurrency known[] = {{"IDR", "Indonesian Rupiah", "", "Rp"},
                                       {"USD", "US Dollar", "", "$"},
                                       {"EUR", "Euro", "", "€"},
                                       {"SGD", "Singapore Dollar", "", "S$"},
                                       {"GBP", "Pound Sterling", "", "£"},
                                       {"JPY", "Japanese Yen", "", "¥"}};
    const auto* found = std::ranges::find(known, id, &KXCurrency::CurrencyID);
    // An unlisted currency is accepted, with its id as its name too: CHF is stored as CHF,
    // described as CHF.
    return found == std::end(known) ? KXCurrency{id, id} : *found;
}

void addCalendar(db::Database& db, const NewCompany& company)
{
    // Any day of the first month will do, as the calendar starts on the 1st.
    const QDate start(company.firstMonth.year(), company.firstMonth.month(), 1);
    db.insert(KXXRType{standardRateType, "Standard Rate"});
    // Runs to December of the following year. A start in March gives 25 - 3 = 22 periods, ten in
    // the first year and twelve in the next; January gives 24.
    for (const KXPeriod& period : addPeriods(db, start, 25 - start.month())) {
        const int ratePeriod =
            addRatePeriod(db, {0, period.StartDate, period.EndDate, standardRateType}).XRPeriod;
        // The first currency's rate against itself is already there from addRatePeriod(). Each
        // period begins with the same rate between the two currencies.
        addRate(db, {ratePeriod, company.firstCurrency, company.secondCurrency, company.rate});
    }
}

void addJournalTypes(db::Database& db, const QString& supervisor)
{
    // Stored ahead of the journal types, whose AppSetID names it. Its one rule has the supervisor
    // as the only approver, so a single login can approve from the start.
    addApprovalSet(db, {standard, "Standard Approval"}, {{{}, {{.LoginID = supervisor, .GroupNo = 1}}}});
    db.insert(GLBatch{mainBatch, "Main Batch"});
    db.insert(GLBatchUsers{mainBatch, supervisor});

    for (GLJournalType type : std::vector<GLJournalType>{{.JournalType = generalJournalType,
                              .Description = "General Journal",
                              .Role_ = "1",
                              .SystemType = "NS"},
                                                         {.JournalType = "OB",
                                                         .Description = "Opening Balance",
                                                         .Role_ = "0",
                                                         .SystemType = "NS",
                                                         .OpeningBalance_ = true},
                                                         {.JournalType = forexType,
                                                         .Description = "Unrealized Forex Gain/Loss",
                                                         .System_ = true,
                                                         .SystemType = "GL",
                                                         .UFX_ = true}}) {
        // What the three types have in common is set here on the loop's own copy, before it is
        // inserted.
        type.AppSetID = standard;
        type.XRType = standardRateType;
        type.EDIT_ = true;
        type.Numbering = digitOf(NumberingMode::YYMM);
        type.CL = 4;
        db.insert(type);
        db.insert(GLJournalTypeUsers{type.JournalType, supervisor});
    }
}

void addEntity(db::Database& db, const NewCompany& company)
{
    db.insert(GLTableNames{.NamesID = 1,
                           .NOS = 2,
                           .ENTS = 1,
                           .SEGMENT01 = "Entity",
                           .LS01 = 2,
                           .SEGMENT02 = "Account",
                           .LS02 = 4});
    // The name is cut to 40 characters here and to 50 for the entity, while KXCompanyInfo receives
    // it whole.
    db.insert(GLSegment{firstEntity, company.name.left(40)});

    // The entity and its accounts refer to each other, so the entity is stored first without
    // account ids, then the accounts, and at last the entity is updated. `bare` stays unchanged
    // because db.update() takes the row as it was before.
    const KXEntity bare{.EntityID = firstEntity,
                        .Description = company.name.left(50),
                        .GL_UFXType = forexType,
                        .BatchID = mainBatch};
    db.insert(bare);
    db.insert(KXCompanyInfo{firstEntity, company.name});

    KXEntity entity = bare;
    for (const auto& [field, number, type, shortName, name] : specialAccounts) {
        // The id is drawn before the insert, so that the account and the entity's field get the
        // same one. The first account has the code 01.1990.
        entity.*field = db.nextId("GLCOA");
        db.insert(GLCOA{.COAID = entity.*field,
                        .Code = firstEntity + '.' + number,
                        .EntityID = firstEntity,
                        .SEGMENT01 = firstEntity,
                        .SEGMENT02 = number,
                        .CurrencyID = company.firstCurrency,
                        .ShortDesc = shortName,
                        .LongDesc = name,
                        .AccType = type,
                        .REGISTERDATE = db.now(),
                        .AddedBy = company.supervisor,
                        .SystemAcc_ = SystemAccount::Entity});
    }
    db.update(bare, entity);
}

} // namespace

// The KXSetup row stands for the company, so books count as empty until it is stored.
bool hasCompany(db::Database& db)
{
    return db.any<KXSetup>();
}

// Needs no database, so input can be checked early; createCompany() repeats the check for callers
// that did not.
void checkCompany(const NewCompany& company)
{
    if (company.name.trimmed().isEmpty() || !company.firstMonth.isValid())
        throw core::Error("A company needs its name and its first month.");
    if (company.firstCurrency.isEmpty() || company.secondCurrency.isEmpty() ||
        company.firstCurrency == company.secondCurrency)
        throw core::Error("A company needs two different working currencies.");
    if (!std::isfinite(company.rate) || company.rate <= 0)
        throw core::Error("A rate must be greater than 0.");
}

void createCompany(db::Database& db, const NewCompany& company)
{
    checkCompany(company);
    db.transact([&] {
        // Asked inside the transaction that goes on to store the setup row, and before anything is
        // inserted.
        if (hasCompany(db))
            throw core::Error("These books already have a company.");
        db.insert(currencyCalled(company.firstCurrency));
        db.insert(currencyCalled(company.secondCurrency));
        // The id has to be 1, as the exchange rate functions look the setup up by that number.
        db.insert(KXSetup{1, company.firstCurrency, company.secondCurrency, "@K??.????K"});
        db.insert(KXSite{"HQ", "Head Office"});
        addCalendar(db, company);
        addJournalTypes(db, company.supervisor);
        addEntity(db, company);
    });
}

} // namespace books
