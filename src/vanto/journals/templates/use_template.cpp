/*
 * Checks the template, asks before existing lines are lost, then fills the journal from the
 * template.
 */
#include "vanto/journals/templates/use_template.h"

namespace vanto {

bool useTemplate(Context& context, const JournalKey& journal, const QString& templateId, Decimal amount,
                 Formulas formulas)
{
    db::Database& db = context.db();
    if (!db.find<GLTplHdr>(templateId)) {
        tell(warning("Cannot find TemplateID."));
        return false;
    }
    const bool hasLines = db.any<GLTRDtl>(journal.rows());
    if (hasLines && !ask(warning("Change the template ?", Icon::Question)))
        return false;
    failingAs(FailureStyle::plain(), [&] {
        // Deletion and expansion share one transaction: if the expansion throws, the old lines are
        // not lost. Both questions to the user come before it.
        db.transact([&] {
            if (hasLines)
                GLTplDtl_to_GLTrDtl_Delete(db, journal).orThrow();
            GLTplDtl_to_GLTrDtl(db, journal, templateId, amount, context.login().CurrentLogin, formulas)
                .orThrow();
        });
    });
    return true;
}

} // namespace vanto
