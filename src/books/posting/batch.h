#pragma once

#include "db/database.h"

// Posting and unposting all the journals of a range.

namespace books {

/// Every bound is included. Journal numbers compare without regard to case, the other texts by byte.
struct PostingRange {
    QDate firstDate;
    QDate lastDate;
    QString firstBatch;
    QString lastBatch;
    QString firstType;
    QString lastType;
    QString firstEntity;
    QString lastEntity;
    QString firstNumber = "0";
    QString lastNumber = "Z";
    QString login;

    /// A condition on KXPeriod: the periods in which the range's dates lie.
    db::Sql periods() const;
    /// Selects the headers of the range that are neither void nor budgets, and whose type and batch the
    /// login may use. It names the columns of GLTRHdr without a prefix.
    db::Sql condition() const;
};

/// Conditions on a row with a JournalType, or a BatchID: the login is one of its users.
db::Sql KX_CheckTrType(const QString& login);
db::Sql KX_CheckBatch(const QString& login);

/// The types, without budget types, and the batches that the login may post, ascending.
QStringList postableTypes(db::Database& db, const QString& login);
QStringList postableBatches(db::Database& db, const QString& login);

/// The period's dates, the given entities, and the lowest and highest of those types and batches. What does
/// not exist stays empty.
PostingRange proposedRange(db::Database& db, int period, const QString& firstEntity,
                           const QString& lastEntity, const QString& login);

/// The two numbers that a run reports, counted in its own transaction.
struct BatchResult {
    int done = 0;
    /// The journals of the range that are still unposted, the unapproved ones among them; after unposting,
    /// those that are still posted.
    int failed = 0;

    bool operator==(const BatchResult&) const = default;
};

/// GL_PostJournal() or GL_UnPostJournal() for the whole range in one transaction; journals that would be
/// refused are skipped. With `transfer`, each period in which a journal changed is then transferred, in
/// order, if it allows that and the next one is open.
BatchResult GL_BatchPostJournal(db::Database& db, const PostingRange& range, bool transfer);
BatchResult GL_BatchUnPostJournal(db::Database& db, const PostingRange& range, bool transfer);

} // namespace books
