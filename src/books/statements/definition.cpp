/*
 * Reads, changes and removes statement definitions and decides which logins reach them. Edits of a
 * single row or column go through two templates that are told which key member to use, so both
 * kinds of part share one path. Writes run in a transaction, because they also touch the stored
 * figures or the list of users.
 */
#include "books/statements/definition.h"

#include "books/records/suite.h"

namespace books {

using db::Sql;

namespace {

// `id` serves twice: it reads the key from both versions and, through db::col, names the column of
// GLRptFig, which must therefore be called the same. If row 10 becomes 15, its figures move from
// 10 to 15 for every login.
template <class Part>
void changePart(db::Database& db, int Part::*id, const Part& before, const Part& after)
{
    db.transact([&] {
        db.update(before, after);
        if (after.*id != before.*id) {
            db.execute(
                Sql(QString("UPDATE GLRptFig SET %1 = ? WHERE ReportID = ? AND %1 = ?").arg(db::col(id).name),
                    after.*id, before.ReportID, before.*id));
        }
    });
}

template <class Part>
void removePart(db::Database& db, int Part::*id, const Part& part)
{
    db.transact([&] {
        db.remove(part);
        db.removeAll<GLRptFig>(Sql("ReportID = ? AND " + db::col(id).name + " = ?", part.ReportID, part.*id));
    });
}

} // namespace

bool isPeriodColumn(const GLRptCols& column)
{
    static const QStringList types{"PR", "PA", "MP", "YR", "IP"};
    return types.contains(column.ColType);
}

bool isComputedColumn(const GLRptCols& column)
{
    static const QStringList types{"CT", "CS", "CM", "CD"};
    return types.contains(column.ColType);
}

// With CONSTANT_ set, TOCOL is a number to compute with and not a column id, so there is nothing
// to run over.
bool canTakeRange(const GLRptCols& column)
{
    return (column.ColType == "CT" || column.ColType == "CS") && !column.CONSTANT_;
}

StatementDefinition readDefinition(db::Database& db, const QString& reportId)
{
    const Sql ofReport("ReportID = ?", reportId);
    return {db.get<GLRptList>(reportId), db.all<GLRptCols>(ofReport), db.all<GLRptRows>(ofReport),
            db.all<GLRptRowDtl>(ofReport), db.all<GLRptRowTotalDtl>(ofReport)};
}

// The supervisor's condition is empty and so restricts nothing.
Sql definitionsVisibleTo(db::Database& db, const QString& login)
{
    if (db.get<KXUser>(login).SecurityLevel == KXUser::supervisorLevel)
        return {};
    return Sql("ReportID IN (SELECT u.ReportID FROM GLRptListUsers u WHERE u.LoginID = ?)", login);
}

bool mayPrintStatement(db::Database& db, const QString& reportId, const QString& login)
{
    return db.find<GLRptListUsers>(reportId, login).has_value();
}

// Both rows are written or neither, as a definition without users would be visible to supervisors
// only.
void addDefinition(db::Database& db, const GLRptList& report, const QString& login)
{
    db.transact([&] {
        db.insert(report);
        db.insert(GLRptListUsers{report.ReportID, login});
    });
}

void changeStatementPart(db::Database& db, const GLRptRows& before, const GLRptRows& after)
{
    changePart(db, &GLRptRows::RowID, before, after);
}

void changeStatementPart(db::Database& db, const GLRptCols& before, const GLRptCols& after)
{
    changePart(db, &GLRptCols::ColID, before, after);
}

void removeStatementPart(db::Database& db, const GLRptRows& row)
{
    removePart(db, &GLRptRows::RowID, row);
}

void removeStatementPart(db::Database& db, const GLRptCols& column)
{
    removePart(db, &GLRptCols::ColID, column);
}

} // namespace books
