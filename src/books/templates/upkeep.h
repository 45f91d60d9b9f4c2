#pragma once

#include "books/records/accounts.h"
#include "books/records/templates.h"
#include "db/database.h"

// What the template forms ask and write beside their own row.

namespace books {

/// A condition on GLTplHdr: whole journals can be created from it. It has a line, and when the lines carry
/// the amounts all of them are fixed.
db::Sql isUsableTemplate();

/// Not blocked, no system account, and of the template's entity if it has one.
bool templateMayUse(const GLTplHdr& header, const GLCOA& account);

int nextTemplateLineNo(db::Database& db, const QString& templateId);

bool hasFixedLines(db::Database& db, const QString& templateId);
/// Turns each fixed line into one that takes the whole template amount.
void convertFixedLines(db::Database& db, const QString& templateId);

/// Makes these the rows of the template's consolidation allocation, and returns those that it had.
std::vector<GLTplCCHdr> replaceConsolidationAllocation(db::Database& db, const QString& templateId,
                                                       const std::vector<GLTplCCHdr>& rows);

} // namespace books
