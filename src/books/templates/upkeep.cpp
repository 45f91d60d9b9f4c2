/*
 * Answers the forms' questions about a template's lines and accounts, and rewrites its fixed lines
 * or its consolidation allocation.
 */
#include "books/templates/upkeep.h"

namespace books {

using db::Sql;

db::Sql isUsableTemplate()
{
    const Sql lines = "SELECT 1 FROM GLTplDtl l WHERE l.TemplateID = GLTplHdr.TemplateID";
    return Sql("EXISTS (?) AND (UseAmtDtl_ = 0 OR NOT EXISTS (? AND l.FType <> 'FX'))", lines, lines);
}

bool templateMayUse(const GLTplHdr& header, const GLCOA& account)
{
    // A template with an empty EntityID takes accounts of every entity.
    return !account.Blocked && account.SystemAcc_ == SystemAccount::None &&
           (header.EntityID.isEmpty() || header.EntityID == account.EntityID);
}

int nextTemplateLineNo(db::Database& db, const QString& templateId)
{
    return 1 + std::max(0, db.value<int>(
                               Sql("SELECT max(LineNo) FROM GLTplDtl WHERE TemplateID = ?", templateId)));
}

bool hasFixedLines(db::Database& db, const QString& templateId)
{
    return db.any<GLTplDtl>(Sql("TemplateID = ? AND FType = 'FX'", templateId));
}

void convertFixedLines(db::Database& db, const QString& templateId)
{
    db.execute(
        Sql("UPDATE GLTplDtl SET FType = 'FA', FFactor = ?, Amount = 0 WHERE TemplateID = ? AND FType = 'FX'",
            Decimal(1), templateId));
}

std::vector<GLTplCCHdr> replaceConsolidationAllocation(db::Database& db, const QString& templateId,
                                                       const std::vector<GLTplCCHdr>& rows)
{
    return db.transact([&] {
        const Sql ofTemplate = db::is(&GLTplCCHdr::TemplateID, templateId);
        // The old rows must be read before removeAll() drops them, as they are what the caller
        // gets back. The new rows are inserted as given, so each has to carry this TemplateID
        // already.
        auto before = db.all<GLTplCCHdr>(ofTemplate);
        db.removeAll<GLTplCCHdr>(ofTemplate);
        for (const GLTplCCHdr& row : rows)
            db.insert(row);
        return before;
    });
}

} // namespace books
