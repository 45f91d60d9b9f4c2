/*
 * Copies accounts with their cost-center groups, or one account's groups or templates, to others.
 * Each public function runs in one transaction: it first resolves the codes and the range, whose
 * checks throw, and only then writes. The range travels as an SQL condition, which either selects
 * the accounts to read or becomes a subquery of target ids inside the writing statements.
 */
#include "books/accounts/copy.h"

#include "books/accounts/segmentation.h"
#include "books/records/company.h"

namespace books {
namespace {

using db::Sql;

GLCOA accountCoded(db::Database& db, const QString& code)
{
    if (code.isEmpty())
        throw core::Error("Nothing was copied: an account code is missing.");
    const auto account = db.first<GLCOA>(db::is(&GLCOA::Code, code));
    if (!account)
        throw core::Error(QString("Nothing was copied: account %1 does not exist.").arg(code));
    return *account;
}

Sql inRange(db::Database& db, const QString& firstCode, const QString& lastCode, const Sql& among)
{
    // Called for their checks alone. As both ends then exist, a range that holds no account can
    // only mean that the first code sorts after the last.
    accountCoded(db, firstCode);
    accountCoded(db, lastCode);
    const Sql range = db::inTypedRange(db::col(&GLCOA::Code), firstCode, lastCode);
    if (!db.any<GLCOA>(range))
        throw core::Error(QString("Nothing was copied: %1 comes after %2.").arg(firstCode, lastCode));
    // One permitted account is enough; the others in the range are left out without an error.
    if (!db.any<GLCOA>(range && among))
        throw core::Error(QString("Nothing was copied: the accounts from %1 to %2 belong to other entities.")
                              .arg(firstCode, lastCode));
    return range && among;
}

/// A query for the ids of the accounts that receive the source's settings.
Sql targetsOf(db::Database& db, int source, const QString& firstCode, const QString& lastCode,
              const Sql& among)
{
    // The source may lie in the range itself. As a target it would have its own templates deleted
    // before they are read.
    return Sql("SELECT COAID FROM GLCOA WHERE COAID <> ? AND ?", source,
               inRange(db, firstCode, lastCode, among));
}

GLTableNames layoutForCopy(db::Database& db, const QString& fromEntity, const QString& toEntity)
{
    if (toEntity.isEmpty() || toEntity == fromEntity)
        throw core::Error("Nothing was copied: choose another entity to copy to.");
    db.get<KXEntity>(fromEntity);
    db.get<KXEntity>(toEntity);
    GLTableNames layout = findSegmentation(db).value_or(GLTableNames{});
    if (!hasEntitySegment(layout))
        throw core::Error(
            "Nothing was copied: without an entity segment the copies would have the same codes.");
    return layout;
}

GLCOA counterpartOf(GLCOA account, const GLTableNames& layout, const QString& entity)
{
    account.EntityID = entity;
    // The order matters: the entity goes into its segment before the code is joined from the
    // segments. With the entity in the first segment, A.100 copied to entity B becomes B.100.
    fillEntitySegment(layout, account);
    account.Code = GL_GetNewActCode(account);
    return account;
}

void copyGroups(db::Database& db, int source, const Sql& targets)
{
    // A source with groups 1 and 2 leaves a target that had 2 and 3 with 1, 2 and 3, where 2 now
    // has the source's default.
    db.execute(Sql("INSERT INTO GLCOACCDTL (COAID, CC_No, CC_ID) "
                   "SELECT t.COAID, g.CC_No, g.CC_ID FROM (?) t CROSS JOIN GLCOACCDTL g WHERE g.COAID = ? "
                   "ON CONFLICT (COAID, CC_No) DO UPDATE SET CC_ID = excluded.CC_ID",
                   targets, source));
}

/// Only when all copies are stored can their forex accounts be found among them.
void pointAtOwnForexAccounts(db::Database& db, const std::vector<GLCOA>& copies, const GLTableNames& layout)
{
    for (const GLCOA& copy : copies) {
        if (copy.FX_GL_ACCOUNT == 0)
            continue;
        // The lookup covers the whole chart, so a counterpart that existed before this copy counts
        // too. Without one, the copy keeps the original's forex account.
        const GLCOA wanted = counterpartOf(db.get<GLCOA>(copy.FX_GL_ACCOUNT), layout, copy.EntityID);
        if (const auto own = db.first<GLCOA>(db::is(&GLCOA::Code, wanted.Code))) {
            GLCOA pointed = copy;
            pointed.FX_GL_ACCOUNT = own->COAID;
            db.update(copy, pointed);
        }
    }
}

} // namespace

void GL_CopyEntity(db::Database& db, const QString& fromEntity, const QString& firstCode,
                   const QString& lastCode, const QString& toEntity, const QString& login)
{
    db.transact([&] {
        const Sql range = inRange(db, firstCode, lastCode, db::is(&GLCOA::EntityID, fromEntity));
        const GLTableNames layout = layoutForCopy(db, fromEntity, toEntity);
        const QDateTime now = db.now();
        std::vector<GLCOA> copies;
        for (const GLCOA& source : db.all<GLCOA>(range, "Code")) {
            GLCOA copy = counterpartOf(source, layout, toEntity);
            // An account that already has the code is left as it is, without the source's groups
            // or forex account. Each copy is stored before the next check, so sources that yield
            // the same code produce one copy.
            if (db.any<GLCOA>(db::is(&GLCOA::Code, copy.Code)))
                continue;
            copy.COAID = db.nextId("GLCOA");
            copy.REGISTERDATE = now;
            copy.AddedBy = login;
            copy.ChangedBy.clear();
            db.insert(copy);
            copyGroups(db, source.COAID, Sql("SELECT COAID FROM GLCOA WHERE COAID = ?", copy.COAID));
            copies.push_back(copy);
        }
        pointAtOwnForexAccounts(db, copies, layout);
    });
}

void GLCopyCC_GLCOACC(db::Database& db, const QString& sourceCode, const QString& firstCode,
                      const QString& lastCode, const Sql& among)
{
    db.transact([&] {
        const int source = accountCoded(db, sourceCode).COAID;
        copyGroups(db, source, targetsOf(db, source, firstCode, lastCode, among));
    });
}

void GLCopyCC_KXCCTpl(db::Database& db, const QString& sourceCode, const QString& firstCode,
                      const QString& lastCode, const Sql& among)
{
    db.transact([&] {
        const int source = accountCoded(db, sourceCode).COAID;
        // Each line `l` of the source, once for each target that has its group as `g`.
        const Sql lines("KXCCTplDtl l JOIN KXCCTpl t ON t.TemplateID = l.TemplateID AND t.COAID = l.COAID "
                        "JOIN GLCOACCDTL g ON g.CC_No = l.CC_No WHERE l.COAID = ? AND g.COAID IN (?)",
                        source, targetsOf(db, source, firstCode, lastCode, among));
        // All three statements read the same rows, since the source is no target and the groups
        // are not written. A target's template is deleted only if the source's template of that id
        // has a line for one of the target's groups.
        db.execute(Sql(
            "DELETE FROM KXCCTpl WHERE (TemplateID, COAID) IN (SELECT l.TemplateID, g.COAID FROM ?)", lines));
        // A template with three matching lines appears three times per target in the join, but
        // needs one header.
        db.execute(Sql("INSERT INTO KXCCTpl (TemplateID, Description, COAID) "
                       "SELECT DISTINCT t.TemplateID, t.Description, g.COAID FROM ?",
                       lines));
        db.execute(
            Sql("INSERT INTO KXCCTplDtl (TemplateID, COAID, LineNo, CC_No, CC_ID, Pct_, Pct, Amount) "
                "SELECT l.TemplateID, g.COAID, l.LineNo, l.CC_No, l.CC_ID, l.Pct_, l.Pct, l.Amount FROM ?",
                lines));
    });
}

} // namespace books
