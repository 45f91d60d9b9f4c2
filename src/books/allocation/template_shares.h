#pragma once

#include "books/outcome.h"
#include "books/records/cost_centers.h"
#include "books/records/templates.h"
#include "db/database.h"

// The allocations that are kept for later use: those of journal templates, and cost-center templates.

namespace books {

// Template lines

/// Whether the line is allocated by amounts that must add up to its own, not by percentages.
bool hasFixedAmount(const GLTplDtl& line);
/// On a line with a fixed amount, a share's amount and percentage follow each other. On any other line,
/// and for the percentage of a line of 0, these change nothing.
void deriveAmount(GLTplCC& share, const GLTplDtl& line);
void derivePercent(GLTplCC& share, const GLTplDtl& line);

/// The first group of the line's account that has shares which do not add up.
std::optional<VCCDTL> firstMisallocatedGroup(db::Database& db, const GLTplDtl& line);
/// The LineNo of the template's first line that has such a group, or 0.
int GLTplHdr_CheckCC(db::Database& db, const QString& templateId);

// The consolidation account

Decimal consolidationTotal(db::Database& db, const QString& templateId, int group);
/// What the share may take of its group. `stored` is its row, or empty for a new one.
Decimal consolidationRoom(db::Database& db, const GLTplCCHdr& stored);
/// Whether every group of the account totals 100 %, at two decimals.
bool consolidationIsComplete(db::Database& db, const QString& templateId, int account);

// Copying an allocation to templates

/// A SessionID that no other work set has ever had.
int newCopySet(db::Database& db);
int copySetTotal(db::Database& db, int set, int group);
void dropCopySet(db::Database& db, int set);

enum class CopyTarget { Consolidation, Lines, Both };

/// In the templates `first` to `last`, replaces the shares of those of the set's groups that the target's
/// account has. Refuses with SplitsIncomplete unless the set has rows and each of its groups totals 100 %.
Outcome GL_CopyCostCenterTpl(db::Database& db, int set, const QString& first, const QString& last,
                             CopyTarget target);

// Cost-center templates

struct TemplateFault {
    KXCCTpl header;
    /// The group whose lines do not total 100 %; nothing when the template has no lines at all.
    std::optional<VCCDTL> group;
};

/// A template may leave out a group of its account.
std::optional<TemplateFault> firstFaultyCostCenterTemplate(db::Database& db, int account);

} // namespace books
