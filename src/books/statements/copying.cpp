/*
 * Copies statement definitions, or single columns and rows of them, over existing ones. The public
 * functions run their steps inside transact(): they check that the login sees both reports, lock
 * the target, discard its stored runs and then replace its content. The checks come before the
 * first write. Copying something onto itself must stop early, because the helpers delete the
 * target's parts before they read the source's.
 */
#include "books/statements/copying.h"

#include "books/statements/definition.h"

namespace books {

using db::Sql;

namespace {

Sql ofReport(const QString& reportId)
{
    return Sql("ReportID = ?", reportId);
}

/// A definition that the login does not see is told as one that does not exist.
GLRptList visibleDefinition(db::Database& db, const QString& reportId, const QString& login, db::Lock lock)
{
    if (reportId.isEmpty())
        throw core::Error("No report was chosen, so nothing was copied.");
    // Visibility is part of the query, so the error does not reveal that a hidden report exists.
    // The lock is taken with the same read.
    const auto report = db.first<GLRptList>(ofReport(reportId) && definitionsVisibleTo(db, login), {}, lock);
    if (!report)
        throw core::Error(QString("There is no report %1, so nothing was copied.").arg(reportId));
    return *report;
}

template <class Part>
Part existingPart(db::Database& db, const QString& word, const QString& reportId, int id)
{
    const auto part = db.find<Part>(reportId, id);
    if (!part)
        throw core::Error(QString("Report %1 has no %2 %3, so nothing was copied.")
                              .arg(reportId, word, QString::number(id)));
    return *part;
}

/// Overwrites the target with the source, and says whether they are two.
template <class Part>
bool copyPart(db::Database& db, const QString& word, int Part::*id, const QString& fromReport, int fromId,
              const QString& toReport, int toId, const QString& login)
{
    // The source is only read and takes no lock; the target is locked before its part is read, as
    // it is about to be overwritten.
    visibleDefinition(db, fromReport, login, db::Lock::None);
    visibleDefinition(db, toReport, login, db::Lock::Exclusive);
    Part copy = existingPart<Part>(db, word, fromReport, fromId);
    const Part target = existingPart<Part>(db, word, toReport, toId);
    // This comes after the lookups, so a missing part is reported even when source and target are
    // the same.
    if (fromReport == toReport && fromId == toId)
        return false;
    // The copy takes over the target's identity, so the update changes the content but keeps the
    // row's key.
    copy.ReportID = toReport;
    copy.*id = toId;
    db.update(target, copy);
    // Runs of the target were made from its old definition. They go for the whole report, even
    // when one part changed.
    db.removeAll<GLRptRun>(ofReport(toReport));
    return true;
}

// Serves the detail records that have a ReportID and a RowID. Source and target may lie in one
// report, say row 3 copied to row 5, but must not be the same row: the delete would leave nothing
// to read.
template <class Range>
void replaceRanges(db::Database& db, const QString& fromReport, int fromRow, const QString& toReport,
                   int toRow)
{
    db.removeAll<Range>(ofReport(toReport) && db::is(&Range::RowID, toRow));
    for (Range range : db.all<Range>(ofReport(fromReport) && db::is(&Range::RowID, fromRow))) {
        range.ReportID = toReport;
        range.RowID = toRow;
        db.insert(range);
    }
}

// The target's own parts are removed first, including those whose numbers the source does not
// have. The two reports must differ.
template <class Part>
void replaceAll(db::Database& db, const QString& fromReport, const QString& toReport)
{
    db.removeAll<Part>(ofReport(toReport));
    for (Part part : db.all<Part>(ofReport(fromReport))) {
        part.ReportID = toReport;
        db.insert(part);
    }
}

} // namespace

void GLCopyRpt(db::Database& db, const QString& fromReport, const QString& toReport, bool usersOnly,
               const QString& login)
{
    db.transact([&] {
        GLRptList copy = visibleDefinition(db, fromReport, login, db::Lock::None);
        const GLRptList target = visibleDefinition(db, toReport, login, db::Lock::Exclusive);
        // Without this return, replaceAll() would empty the report instead of copying it.
        if (fromReport == toReport)
            return;

        db.removeAll<GLRptRun>(ofReport(toReport));
        for (const GLRptListUsers& user : db.all<GLRptListUsers>(ofReport(fromReport))) {
            // Users are added and never removed. With A and B on the source and B and C on the
            // target, the target ends with A, B and C. The test also avoids a second row for B.
            if (!mayPrintStatement(db, toReport, user.LoginID))
                db.insert(GLRptListUsers{toReport, user.LoginID});
        }
        if (usersOnly)
            return;

        // The target keeps its id and both descriptions; the other fields of the header come from
        // the source.
        copy.ReportID = target.ReportID;
        copy.Description = target.Description;
        copy.Description2 = target.Description2;
        db.update(target, copy);
        replaceAll<GLRptCols>(db, fromReport, toReport);
        replaceAll<GLRptRows>(db, fromReport, toReport);
        replaceAll<GLRptRowDtl>(db, fromReport, toReport);
        replaceAll<GLRptRowTotalDtl>(db, fromReport, toReport);
    });
}

void GLCopyCol(db::Database& db, const QString& fromReport, int fromColumn, const QString& toReport,
               int toColumn, const QString& login)
{
    db.transact([&] {
        // The result is not needed, since no further records are copied for a column.
        copyPart(db, "column", &GLRptCols::ColID, fromReport, fromColumn, toReport, toColumn, login);
    });
}

void GLCopyRow(db::Database& db, const QString& fromReport, int fromRow, const QString& toReport, int toRow,
               const QString& login)
{
    db.transact([&] {
        // A false result means that both rows are the same, and replacing the ranges would then
        // delete them.
        if (!copyPart(db, "row", &GLRptRows::RowID, fromReport, fromRow, toReport, toRow, login))
            return;
        replaceRanges<GLRptRowDtl>(db, fromReport, fromRow, toReport, toRow);
        replaceRanges<GLRptRowTotalDtl>(db, fromReport, fromRow, toReport, toRow);
    });
}

} // namespace books
