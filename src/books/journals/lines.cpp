/*
 * Keeps a journal's lines, their derived amounts, their splits and the header's balances in step
 * with each other. Adding and changing a line run through writeLine(), which locks the journal,
 * tests that it is editable, runs the write, refreshes the balances and reads the line back.
 * Inside such a write the account and rate are settled first, because the amounts are derived from
 * the rate, and on a change the splits are then fitted to the new line. Deleting a line and
 * changing splits pass the same gate directly, while a change of description takes only the lock.
 */
#include "books/journals/lines.h"

#include "books/allocation/cost_centers.h"
#include "books/allocation/split_check.h"
#include "books/journals/store.h"
#include "books/posting/signs.h"
#include "books/rates/rates.h"
#include "books/records/rates.h"

namespace books {

namespace {

// A field that the user left alone keeps what is stored now, even if that has changed since
// `asRead`: with "b" stored, "a" read and "a" sent back, "b" stays. With a blank `asRead`, each
// listed field that is not at its default is taken.
GLTRDtl withLineEdits(const GLTRDtl& stored, const GLTRDtl& asRead, const GLTRDtl& edited)
{
    using L = GLTRDtl;
    return store::withEdits(stored, asRead, edited, &L::COAID, &L::CurrencyID, &L::DC, &L::Side_, &L::Amount,
                            &L::Amount1, &L::Amount2, &L::STAT, &L::Description);
}

// The line carries its own copy of the account's code and entity, so this must run whenever COAID
// changes. A blocked account is refused as if it did not exist.
Outcome takeAccount(db::Database& db, GLTRDtl& line)
{
    const auto account = db.find<GLCOA>(line.COAID);
    if (!account || account->Blocked)
        return Refusal::NoAccount;
    line.Code = account->Code;
    line.EntityID = account->EntityID;
    return {};
}

Outcome takeRate(db::Database& db, const GLTRHdr& header, GLTRDtl& line)
{
    // Without a rate period every currency lacks its rate, and the cause is the date.
    if (header.XRPeriod == 0 || !db.find<KXXRPeriod>(header.XRPeriod)) {
        const QString type = db.find<GLJournalType>(header.JournalType).value_or(GLJournalType{}).XRType;
        return {Refusal::NoRatePeriod,
                type.isEmpty() ? QString() : type + " for " + header.TRDate.toString("dd-MM-yyyy")};
    }
    const RateTable rates(db, header.XRPeriod);
    line.XRRateAcc = rates.rate(line.CurrencyID);
    // A rate of zero is refused like a missing one. The line already holds the unusable rate at
    // this point, so a caller must not store it after a refusal.
    if (!rates.has(line.CurrencyID) || line.XRRateAcc == 0)
        return {Refusal::NoRate, line.CurrencyID};
    return {};
}

/// Without one the line would be missing from the books in the second working currency, and still balance.
Outcome checkStandardRate(db::Database& db, const JournalState& journal, const GLTRDtl& line)
{
    if (journal.kind() == JournalKind::General && journal.header.XRStdRate == 0 &&
        sideOf(line.Side_) == Side::Both)
        return {Refusal::NoStandardRate, workingCurrencies(db).second};
    return {};
}

Allocation allocationOf(db::Database& db, const GLTRDtl& line, double standardRate)
{
    return {store::wholeOf(line, standardRate), costCenterGroups(db, line.COAID), store::sharesOf(db, line)};
}

void letSplitsFollow(db::Database& db, const GLTRDtl& before, const GLTRDtl& after, double standardRate)
{
    // This pairs the new account, side and amounts with the splits that were stored for the old
    // line; the steps below close the gap between the two.
    Allocation allocation = allocationOf(db, after, standardRate);
    const std::vector<Share> stored = allocation.shares;
    if (after.COAID != before.COAID)
        allocation.dropForeignGroups();
    // A new amount alone triggers neither step. Settling comes after deriving, because it has to
    // work on the final figures of the shares.
    if (after.XRRateAcc != before.XRRateAcc || after.Side_ != before.Side_) {
        allocation.rederive();
        allocation.settleRounding();
    }
    if (allocation.shares != stored)
        store::replaceShares(db, after, allocation.shares);
}

/// Runs a write that yields a line, and hands the line to the caller only once the transaction has succeeded.
template <class Write>
Outcome writeLine(db::Database& db, const JournalKey& journal, GLTRDtl& result, Write write)
{
    GLTRDtl line;
    Outcome outcome = store::whileEditable(db, journal, [&](const JournalState& state) {
        Outcome written = write(state, line);
        if (written) {
            store::refreshBalances(db, journal);
            // Reading the row back gives the caller what the database now holds, which can serve
            // as `asRead` for a later changeLine().
            line = db.reread(line);
        }
        return written;
    });
    if (outcome)
        result = line;
    return outcome;
}

} // namespace

bool mayEnterAccount(const GLCOA& account, bool openingBalance, const QString& journalEntity,
                     const QString& firstEntity, const QString& lastEntity)
{
    if (account.Blocked)
        return false;
    // An opening-balance journal looks at neither the login's range nor whether the account is a
    // system account.
    if (openingBalance)
        return account.EntityID == journalEntity;
    // Both bounds are included and compared as text: in a range from "A" to "C", entity "C" passes
    // but "C1" does not.
    return account.SystemAcc_ == SystemAccount::None && firstEntity <= account.EntityID &&
           account.EntityID <= lastEntity;
}

QString usualSide(const GLCOA& account)
{
    return isDebitAccount(account.AccType) ? "D" : "C";
}

GLTRDtl withDerivedAmounts(GLTRDtl line, double standardRate)
{
    // Only the side, the entered amount and the two rates go into the derivation, so old values in
    // the other two columns have no influence.
    const Whole whole = store::wholeOf(line, standardRate);
    setAmounts(line, deriveAmounts(whole.side, whole.entered(), whole.rates));
    return line;
}

Outcome addLine(db::Database& db, GLTRDtl& line, const QString& login)
{
    const JournalKey journal = line;
    return writeLine(db, journal, line, [&](const JournalState& state, GLTRDtl& added) -> Outcome {
        const GLTRHdr& header = state.header;
        // The start is a blank record with the header's keys and period, so a code, rate or line
        // number that the caller left in `line` does not reach the table.
        added = withLineEdits(
            {.SiteID = header.SiteID, .GLTRSys = header.GLTRSys, .PeriodID = header.PeriodID}, {}, line);
        if (Outcome known = takeAccount(db, added); !known)
            return known;
        if (Outcome rated = takeRate(db, header, added); !rated)
            return rated;
        if (Outcome convertible = checkStandardRate(db, state, added); !convertible)
            return convertible;
        added = withDerivedAmounts(added, header.XRStdRate);
        added.GLDetSys =
            1 + db.value<int>(db::Sql("SELECT max(GLDetSys) FROM GLTRDtl WHERE ?", journal.rows()));
        added.Changed_by = login;
        db.insert(added);
        return {};
    });
}

Outcome changeLine(db::Database& db, const GLTRDtl& asRead, GLTRDtl& line, const QString& login)
{
    return writeLine(db, asRead, line, [&](const JournalState& state, GLTRDtl& changed) -> Outcome {
        const GLTRHdr& header = state.header;
        // The row is read again under the lock, so that the edits are merged into its present
        // state and the tests below compare with what is stored.
        const GLTRDtl stored = db.reread(asRead);
        changed = withLineEdits(stored, asRead, line);
        const bool newAccount = changed.COAID != stored.COAID;
        // XRRateAcc is not among the merged fields; altering it merely asks for a new look-up. If
        // 1.10 was read, 1.20 is sent and the table says 1.15, then 1.15 is stored.
        const bool newRate = newAccount || changed.CurrencyID != stored.CurrencyID ||
                             line.XRRateAcc != asRead.XRRateAcc || stored.XRRateAcc == 0;
        // With the account unchanged this test is skipped, so a line whose account has been
        // blocked since can still be edited.
        if (Outcome known = newAccount ? takeAccount(db, changed) : Outcome(); !known)
            return known;
        if (Outcome rated = newRate ? takeRate(db, header, changed) : Outcome(); !rated)
            return rated;
        if (Outcome convertible = checkStandardRate(db, state, changed); !convertible)
            return convertible;
        changed = withDerivedAmounts(changed, header.XRStdRate);
        changed.Changed_by = login;
        db.update(stored, changed);
        letSplitsFollow(db, stored, changed, header.XRStdRate);
        return {};
    });
}

Outcome deleteLine(db::Database& db, const GLTRDtl& line)
{
    return store::whileEditable(db, line, [&](const JournalState&) -> Outcome {
        db.remove(line);
        // The balances are summed from the rows that remain, so the line has to be gone first.
        store::refreshBalances(db, line);
        return {};
    });
}

void changeLineDescription(db::Database& db, const GLTRDtl& line, const QString& description)
{
    db.transact([&] {
        lockJournal(db, line);
        // Starting from the row as stored, and not from `line`, keeps unsaved edits of other
        // fields out of the update. No amount changes, so the balances need no refresh.
        const GLTRDtl stored = db.reread(line);
        GLTRDtl changed = stored;
        changed.Description = description;
        db.update(stored, changed);
    });
}

Share shareOf(const GLTRCCDtl& split)
{
    return {split.CC_No, split.CC_ID, split.PCT_, split.Pct, amountsOf(split)};
}

Allocation allocationOf(db::Database& db, const GLTRDtl& line)
{
    return allocationOf(db, line, db.get<GLTRHdr>(line.SiteID, line.GLTRSys).XRStdRate);
}

Outcome changeSplits(db::Database& db, const GLTRDtl& line, const std::function<Outcome(Allocation&)>& change)
{
    return store::whileEditable(db, line, [&](const JournalState& state) {
        // The splits are fitted to the stored amounts, as the caller's copy may hold unsaved ones.
        // From `line`, replaceShares() uses only the key.
        Allocation allocation = allocationOf(db, db.reread(line), state.header.XRStdRate);
        Outcome changed = change(allocation);
        // Whatever the window did, a group that makes up the line adds up to it in all three currencies.
        if (changed) {
            allocation.settleRounding();
            store::replaceShares(db, line, allocation.shares);
        }
        return changed;
    });
}

Outcome checkSplits(db::Database& db, const JournalKey& journal)
{
    // Zero can stand for "no such line" because addLine() counts from 1.
    const int line = GLTRHdr_CheckCC(db, journal.SiteID, journal.GLTRSys);
    if (line == 0)
        return {};
    return {Refusal::SplitsIncomplete, db.get<GLTRDtl>(journal.SiteID, journal.GLTRSys, line).Code};
}

} // namespace books
