/*
 * Adds, changes and removes accounts, and tells whether an account is in use in ways that forbid a
 * change. Usage is found by looking for the account's id in the tables that may name it, through
 * one shared query. A change is written first and then checked against the state stored before it,
 * in one transaction, so a check that throws also undoes the write. Functions that answer a yes or
 * no question leave the database untouched.
 */
#include "books/accounts/chart.h"

#include "books/accounts/segmentation.h"
#include "books/journals/gate.h"
#include "books/posting/signs.h"
#include "books/rates/rates.h"

#include <limits>

namespace books {
namespace {

using db::Sql;

/// A table, and those of its columns that hold an account's id.
struct Reference {
    const char* table;
    const char* columns = "COAID";
};

// The names are put into the query text and only the id is bound, so they must be constants of
// this code. Several columns are tested at once: for ARGLGroupDtl the condition reads ? IN
// (ReceivableAcc, DeferredAcc). The search stops at the first table with a match.
bool isNamedBy(db::Database& db, int coaid, std::initializer_list<Reference> references)
{
    return std::ranges::any_of(references, [&](const Reference& reference) {
        return db.exists(
            Sql(QString("SELECT 1 FROM %1 WHERE ? IN (%2)").arg(reference.table, reference.columns), coaid));
    });
}

bool hasSameSegments(const GLCOA& a, const GLCOA& b)
{
    return std::ranges::all_of(accountSegments, [&](auto segment) { return a.*segment == b.*segment; });
}

// A code that was given is kept; only an empty one is built from the segments. That can come out
// empty too, hence the second test.
void fillBlanks(db::Database& db, GLCOA& account)
{
    if (account.Code.isEmpty())
        account.Code = GL_GetNewActCode(account);
    if (account.Code.isEmpty())
        throw core::Error("An account needs a code, or segment values to build one from.");
    // No line could be entered on an account without a currency, since no rate would be found for it.
    if (account.CurrencyID.isEmpty())
        account.CurrencyID = workingCurrencies(db).first;
    if (account.CurrencyID.isEmpty())
        throw core::Error("An account needs a currency.");
}

// Any type other than A or L counts as income statement. Changing A to L is therefore no move
// between the statements and is allowed even with closed figures.
bool isOnBalanceSheet(const GLCOA& account)
{
    return account.AccType == "A" || account.AccType == "L";
}

bool hasClosedFigures(db::Database& db, int coaid)
{
    // Balances are kept by period first, so each closed period is looked up with the account.
    return db.exists(Sql("SELECT 1 FROM KXPeriod p CROSS JOIN GLBalance b "
                         "WHERE p.GLStatus <> 0 AND b.PeriodID = p.PeriodID AND b.COAID = ?",
                         coaid));
}

// Expects the row as it was under the lock and as it reads after the update. Each test concerns
// only a property that really differs, so editing a description, for example, is not refused for
// an account in use.
void checkChange(db::Database& db, const GLCOA& stored, const GLCOA& changed)
{
    const int id = stored.COAID;
    if (changed.EntityID != stored.EntityID && isNamedBy(db, id, {{"GLTRDtl"}, {"CATRDtl"}, {"GLBalance"}}))
        throw core::Error(
            QString("Account %1 has lines or balances, so its entity cannot change.").arg(stored.Code));
    if (isOnBalanceSheet(changed) != isOnBalanceSheet(stored) && hasClosedFigures(db, id))
        throw core::Error(QString("Account %1 has figures in a closed period, so it cannot move between the "
                                  "balance sheet and the income statement.")
                              .arg(stored.Code));
    if (GL_CheckSystemAccount(db, id, stored.SystemAcc_, changed.SystemAcc_))
        throw core::Error(
            QString("Account %1 is in use, so its system account type cannot change.").arg(stored.Code));
}

} // namespace

GLCOA addAccount(db::Database& db, GLCOA account)
{
    fillBlanks(db, account);
    return db.transact([&] {
        // The id is assigned here, over any the caller set, and in the same transaction as the
        // insert. The row is read back so that the caller gets what the database holds.
        account.COAID = db.nextId("GLCOA");
        db.insert(account);
        return db.reread(account);
    });
}

GLCOA changeAccount(db::Database& db, const GLCOA& before, GLCOA after)
{
    // If a segment changed but the code was left alone, the code is cleared so that fillBlanks
    // builds it anew. A code the user changed as well is kept as typed.
    if (after.Code == before.Code && !hasSameSegments(before, after))
        after.Code.clear();
    fillBlanks(db, after);
    return db.transact([&] {
        // No line may be entered, posted or transferred while what gives it its meaning changes.
        if (after.EntityID != before.EntityID || after.AccType != before.AccType ||
            after.SystemAcc_ != before.SystemAcc_)
            lockPeriods(db, 0, std::numeric_limits<int>::max(), db::Lock::Exclusive);
        // Someone else may have changed the row since `before` was read, so the stored states are compared.
        const GLCOA stored = db.reread(before, db::Lock::Exclusive);
        db.update(before, after);
        // Read back instead of using `after`, so that the checks and the steps below work on what
        // the row now holds.
        GLCOA changed = db.reread(before);
        checkChange(db, stored, changed);
        followAccountType(db, stored.COAID, stored.AccType, changed.AccType);
        // Journal lines carry a copy of the account's code next to its id, and would go on showing
        // the old code without this.
        if (changed.Code != stored.Code)
            db.execute(Sql("UPDATE GLTRDtl SET Code = ? WHERE COAID = ?", changed.Code, stored.COAID));
        return changed;
    });
}

void removeAccount(db::Database& db, const GLCOA& account)
{
    try {
        db.remove(account);
    } catch (const db::Error& error) {
        // The database names the row by its id; users know it by its code.
        QString message = error.message();
        // The space after the id keeps account 57 from matching inside "Account 571 ". A message
        // without this text passes unchanged, and the kind and detail of the error are kept in
        // either case.
        message.replace(QString("Account %1 ").arg(account.COAID), "Account " + account.Code + ' ');
        throw db::Error(error.kind(), message, error.detail());
    }
}

// True means that the change must be refused. An ordinary account may not become a system account
// once lines or templates use it; a system account may not change its type or become ordinary
// while a master record still names it.
bool GL_CheckSystemAccount(db::Database& db, int coaid, SystemAccount oldType, SystemAccount newType)
{
    if (oldType == newType)
        return false;
    if (oldType == SystemAccount::None)
        return isNamedBy(db, coaid, {{"GLTRDtl"}, {"CATRDtl"}, {"GLTplDtl"}});
    return isNamedBy(db, coaid,
                     {{"KXEntity", "RE_ACCOUNT, LYRE_ACCOUNT, FX_GL_ACCOUNT, IC_ACCOUNT, SYSERR_ACC, "
                                   "INVGAINLOSS, ROUND_ACC, FAGAINLOSS"},
                      {"GLXEntity", "COAID_DB, COAID_CR"},
                      {"GLCOA", "FX_GL_ACCOUNT"},
                      {"INLocation", "WIP_Acc"},
                      {"ARGLGroupDtl", "ReceivableAcc, DeferredAcc"},
                      {"CACashAccounts"},
                      {"CAContraAccList"}});
}

bool isEntityAccount(const GLCOA& account)
{
    return !account.Blocked && account.SystemAcc_ == SystemAccount::Entity;
}

bool hasGroupsBalanceOrWip(db::Database& db, int coaid)
{
    return isNamedBy(db, coaid, {{"GLCOACC"}, {"GLBalance"}, {"INLocation", "WIP_Acc"}});
}

// Both the account and the group number must match, so a template that uses the same number under
// another account does not count.
bool isUsedByCostCenterTemplate(db::Database& db, const GLCOACCDTL& group)
{
    return db.any<KXCCTplDtl>(db::is(&KXCCTplDtl::COAID, group.COAID) &&
                              db::is(&KXCCTplDtl::CC_No, group.CC_No));
}

void addCodeChange(db::Database& db, GLCOAHist change)
{
    db.transact([&] {
        // The account's lock reserves the number.
        db.reread(GLCOA{.COAID = change.COAID}, db::Lock::Exclusive);
        // Numbers run separately for each account: if 3 is the highest, the new change gets 4,
        // whatever Nom the caller passed. The lock must be taken before this is read, or two
        // writers could arrive at the same number.
        change.Nom = db.value<int>(Sql("SELECT max(Nom) FROM GLCOAHist WHERE COAID = ?", change.COAID)) + 1;
        db.insert(change);
    });
}

} // namespace books
