#pragma once

#include "db/database.h"

namespace books {

struct NewCompany {
    QString name;
    QString firstCurrency;
    QString secondCurrency;
    /// Units of the first currency for one of the second.
    double rate = 0;
    /// Any day of the first month.
    QDate firstMonth;
    /// The login that approves, and may use the batch and the journal types.
    QString supervisor;
};

/// The journal type and the batch that a new company's first journals take.
inline const QString generalJournalType = "GJ";
inline const QString mainBatch = "MAIN";

/// Whether the books have been given a company yet.
bool hasCompany(db::Database& db);

/// Refuses, by throwing core::Error, what createCompany() would refuse before it looks at any books.
void checkCompany(const NewCompany& company);

/// Fills empty books with all that a journal needs on its way to a closed period: the site HQ; entity 01 with
/// its special accounts; periods and STD rates through the following year; the approval set STD; the batch
/// MAIN; and the journal types GJ, OB and FX. Refuses by throwing core::Error, and then writes nothing.
void createCompany(db::Database& db, const NewCompany& company);

} // namespace books
