/*
 * Does the plain writes of headers, balances and split rows for routines that already hold the
 * journal's lock. Header writes also keep the entity's opening-journal flag up to date, so a
 * change of type, entity or void state has to go through updateHeader(). Writing lines does not
 * touch the balances; the caller runs refreshBalances() afterwards.
 */
#include "books/journals/store.h"

#include "books/journals/header.h"
#include "books/journals/lines.h"
#include "core/clock.h"

namespace books::store {

namespace {

/// After a header of this type and entity has come, gone or been voided.
void refreshOpeningFlag(db::Database& db, const GLTRHdr& header)
{
    const auto type = db.find<GLJournalType>(header.JournalType);
    if (type && type->OpeningBalance_) {
        // The flag is worked out from the journals that exist now, so an entity with two opening
        // journals keeps it when one goes.
        db.execute(db::Sql("UPDATE KXEntity SET OPENING_JOURNAL = ? WHERE EntityID = ?",
                           int(hasOpeningJournal(db, header.EntityID)), header.EntityID));
    }
}

} // namespace

GLTRHdr withHeaderEdits(const GLTRHdr& stored, const GLTRHdr& asRead, const GLTRHdr& edited)
{
    using H = GLTRHdr;
    return withEdits(stored, asRead, edited, &H::TRDate, &H::JournalType, &H::BatchID, &H::JournalNo,
                     &H::ManualRef, &H::Remarks, &H::EntityID, &H::XRPeriod, &H::XRStdRate);
}

GLTRHdr insertHeader(db::Database& db, const GLTRHdr& proposed, const QString& login)
{
    // Starting from a blank header keeps a proposal's posting, approval and balances out of the
    // new row.
    GLTRHdr header = withHeaderEdits({}, {}, proposed);
    header.SiteID = proposed.SiteID;
    header.GLTRSys = db.nextId("GLTRHdr");
    header.PeriodID = proposed.PeriodID;
    header.ENTRYDATE = core::today();
    header.ADDED_BY = login;
    header.ReversalOf = proposed.ReversalOf;
    header.RecurrenceOf = proposed.RecurrenceOf;
    db.insert(header);
    refreshOpeningFlag(db, header);
    return header;
}

void updateHeader(db::Database& db, const GLTRHdr& before, const GLTRHdr& after)
{
    db.update(before, after);
    if (before.JournalType != after.JournalType || before.EntityID != after.EntityID ||
        before.Void_ != after.Void_) {
        // Both versions are needed: a journal that moves from entity A to B can clear A's flag and
        // set B's. The update comes first because the flag is worked out from stored headers.
        refreshOpeningFlag(db, before);
        refreshOpeningFlag(db, after);
    }
}

void removeHeader(db::Database& db, const GLTRHdr& header)
{
    db.remove(header);
    refreshOpeningFlag(db, header);
}

void refreshBalances(db::Database& db, const JournalKey& journal)
{
    const auto total = [&](const QString& column) {
        // Debits add and credits subtract, so D 100 and C 60 give 40, and a journal without lines
        // gets 0. The column name is put into the text because a name cannot be bound as a value.
        return db::Sql(
            QString("(SELECT coalesce(sum(CASE DC WHEN 'D' THEN %1 ELSE -%1 END), 0) FROM GLTRDtl WHERE ?)")
                .arg(column),
            journal.rows());
    };
    db.execute(db::Sql("UPDATE GLTRHdr SET Balance1 = ?, Balance2 = ? WHERE ?", total("Amount1"),
                       total("Amount2"), journal.rows()));
}

Whole wholeOf(const GLTRDtl& line, double standardRate)
{
    return {sideOf(line.Side_), amountsOf(line), {line.XRRateAcc, standardRate}};
}

db::Sql rowsOf(const GLTRDtl& line)
{
    return JournalKey(line).rows() && db::Sql("GLDetSys = ?", line.GLDetSys);
}

std::vector<Share> sharesOf(db::Database& db, const GLTRDtl& line)
{
    std::vector<Share> shares;
    for (const GLTRCCDtl& split : db.all<GLTRCCDtl>(rowsOf(line)))
        shares.push_back(shareOf(split));
    return shares;
}

void insertShares(db::Database& db, const GLTRDtl& line, const std::vector<Share>& shares)
{
    for (const Share& share : shares) {
        // The values are matched by position, so their order must follow the members of GLTRCCDtl.
        GLTRCCDtl split{line.SiteID,      line.GLTRSys,    line.GLDetSys, share.group,
                        share.costCenter, share.byPercent, share.percent};
        setAmounts(split, share.amounts);
        db.insert(split);
    }
}

void replaceShares(db::Database& db, const GLTRDtl& line, const std::vector<Share>& shares)
{
    // The old rows go before the new ones come, so this needs the caller's transaction; an empty
    // list just deletes.
    db.removeAll<GLTRCCDtl>(rowsOf(line));
    insertShares(db, line, shares);
}

} // namespace books::store
