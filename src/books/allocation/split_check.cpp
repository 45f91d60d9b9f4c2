/*
 * Compares each line's amount with its shares inside the database, so that no rows are loaded for
 * it. The table and column names come from SplitTables, which lets one condition serve different
 * documents; the journal checks pass journalSplits() down to it.
 */
#include "books/allocation/split_check.h"

#include "books/allocation/allocation.h"

namespace books {

const SplitTables& journalSplits()
{
    static const SplitTables tables{"GLTRDtl", "GLTRCCDtl", "GLTRSys", "GLDetSys"};
    return tables;
}

// Part of a WHERE clause, in which the caller must name the line table l.
db::Sql lineIsMisallocated(const SplitTables& tables)
{
    const QString entered =
        "CASE " + tables.side + " WHEN '1' THEN %1.Amount1 WHEN '2' THEN %1.Amount2 ELSE %1.Amount END";
    // Without shares the sum is NULL, and the comparison would not be true; taken as 0, it flags a
    // line of 100 and passes a line of 0.
    return QString(
               "EXISTS (SELECT 1 FROM GLCOACCDTL g WHERE g.COAID = %1 AND %2 <> coalesce((SELECT sum(%3) FROM %4 s "
               "WHERE s.SiteID = l.SiteID AND s.%5 = l.%5 AND s.%6 = l.%6 AND s.CC_No = g.CC_No), 0))")
        .arg(tables.account, entered.arg("l"), entered.arg("s"), tables.splits, tables.documentId,
             tables.lineId);
}

int firstMisallocatedLine(db::Database& db, const SplitTables& tables, const QString& site, int document)
{
    const QString select = QString("SELECT min(l.%1) FROM %2 l WHERE l.SiteID = ? AND l.%3 = ? AND ?")
                               .arg(tables.lineId, tables.lines, tables.documentId);
    return db.value<int>(db::Sql(select, site, document, lineIsMisallocated(tables)));
}

bool usesDefaultCostCenter(db::Database& db, const SplitTables& tables, const QString& site, int document)
{
    // A share on "0" counts towards its group like any other, so the sums above cannot reveal it.
    const QString select = QString("SELECT 1 FROM %1 WHERE SiteID = ? AND %2 = ? AND CC_ID = ?")
                               .arg(tables.splits, tables.documentId);
    return db.exists(db::Sql(select, site, document, defaultCostCenter));
}

int GLTRHdr_CheckCC(db::Database& db, const QString& site, int journal)
{
    return firstMisallocatedLine(db, journalSplits(), site, journal);
}

bool CheckGLCC100(db::Database& db, const QString& site, int journal)
{
    return GLTRHdr_CheckCC(db, site, journal) == 0;
}

} // namespace books
