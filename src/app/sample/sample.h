#pragma once

#include "books/records/accounts.h"
#include "books/records/periods.h"
#include "db/database.h"

// The steps that build the sample company, in their order.

namespace app::sample {

inline const QString clerk = "CLERK";
inline const QStringList approvers{"ANI", "BUDI"};

struct Sample {
    db::Database& db;
    QString supervisor;
    /// Today's. Periods 1 to 12 are last year.
    int currentPeriod;

    QStringList logins() const;
    /// By the second segment of its code.
    books::GLCOA account(const QString& number, const QString& entity = "01") const;
    /// That day of the period, but in the present month none after today.
    QDate day(int period, int dayOfMonth) const;
};

void addMasters(const Sample& sample);
void addTemplates(const Sample& sample);
void addStatements(const Sample& sample);
/// Each login's figures of each statement in the present month, so that they print before anyone asks to
/// refresh them.
void computeStatements(const Sample& sample);
void addJournals(const Sample& sample);
void addVouchers(const Sample& sample);

} // namespace app::sample
