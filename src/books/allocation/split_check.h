#pragma once

#include "db/database.h"

// The test that stored splits add up, for one document or for a whole set of them.

namespace books {

/// Where a kind of document keeps its lines and splits. Both tables have SiteID, the two id columns and
/// the three amounts; the splits also CC_No and CC_ID.
struct SplitTables {
    QString lines;
    QString splits;
    QString documentId;
    QString lineId;
    /// SQL over the line `l` that gives its account, and the code of its entered side.
    QString account = "l.COAID";
    QString side = "l.Side_";
};

const SplitTables& journalSplits();

/// A condition on the line `l`: in some group of its account, the splits' total of the entered column
/// differs from the line's. No rows count as 0.
db::Sql lineIsMisallocated(const SplitTables& tables);

/// The lowest such line of the document, or 0.
int firstMisallocatedLine(db::Database& db, const SplitTables& tables, const QString& site, int document);
/// Whether a split of the document is on cost center "0".
bool usesDefaultCostCenter(db::Database& db, const SplitTables& tables, const QString& site, int document);

/// The GLDetSys of the journal's first line whose splits do not add up, or 0.
int GLTRHdr_CheckCC(db::Database& db, const QString& site, int journal);
/// Whether the splits of all the journal's lines add up.
bool CheckGLCC100(db::Database& db, const QString& site, int journal);

} // namespace books
