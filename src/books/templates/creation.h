#pragma once

#include "db/database.h"

// Whole journals from a range of templates, for a range of periods.

namespace books {

/// Every bound is included.
struct TemplateRun {
    QString firstTemplate;
    QString lastTemplate;
    int firstPeriod = 0;
    int lastPeriod = 0;
    QString journalType;
    QString site;
    QString entity;
    QString batch;
    QString login;
    /// For a system type: approve, post and transfer.
    bool autoPost = false;
};

/// A condition on GLJournalType: the login may create journals of it from templates.
db::Sql takesTemplateRuns(const QString& login);

/// The templates of the run's range that have a posted journal of its type in this period, in any site and
/// entity.
std::vector<QString> postedTemplates(db::Database& db, const TemplateRun& run, int period);

/// Creates a journal for each period and template, dated the period's last day, in one transaction, and
/// returns how many. Skipped are closed periods, unusable templates, and journals that would lack a rate,
/// name a blocked account or have no amount at all.
///
/// A general type always adds. A system type takes the place and the number of the unposted journal that an
/// earlier run made for the same site and entity, or removes it when nothing is left to book; a posted one
/// stays. A system journal that could not be posted is not created, since nobody could mend it.
int GL_CreateFromTemplate(db::Database& db, const TemplateRun& run);

} // namespace books
