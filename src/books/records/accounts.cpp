/*
 * Describes four record types to the database layer: table name, singular and plural title, and
 * columns with their keys, widths and nullability. Each table() hands out a reference to a single
 * description, and accountTables() collects the addresses of all four. No rows are read or written
 * here.
 */
#include "books/records/accounts.h"

namespace books {

const db::Table& GLCOA::table()
{
    using R = GLCOA;
    // A static inside a function is built once, on the first call, even when several threads
    // arrive together, and it lives until the program ends. Callers may therefore keep the
    // reference or its address. Only CashFlowID and FX_GL_ACCOUNT are marked nullable.
    static const db::Table table{"GLCOA",
                                 "Account",
                                 "accounts",
                                 {COLUMN(COAID).key(),
                                  COLUMN(Code).width(100),
                                  COLUMN(EntityID).width(10),
                                  COLUMN(SEGMENT01).width(10),
                                  COLUMN(SEGMENT02).width(10),
                                  COLUMN(SEGMENT03).width(10),
                                  COLUMN(SEGMENT04).width(10),
                                  COLUMN(SEGMENT05).width(10),
                                  COLUMN(SEGMENT06).width(10),
                                  COLUMN(SEGMENT07).width(10),
                                  COLUMN(SEGMENT08).width(10),
                                  COLUMN(SEGMENT09).width(10),
                                  COLUMN(SEGMENT10).width(10),
                                  COLUMN(CC01_),
                                  COLUMN(CC02_),
                                  COLUMN(CC03_),
                                  COLUMN(CC04_),
                                  COLUMN(CC05_),
                                  COLUMN(CC06_),
                                  COLUMN(CC07_),
                                  COLUMN(CC08_),
                                  COLUMN(CC09_),
                                  COLUMN(CC10_),
                                  COLUMN(CC11_),
                                  COLUMN(CC12_),
                                  COLUMN(PROJECT_),
                                  COLUMN(Blocked),
                                  COLUMN(AUTOADJUSTFX),
                                  COLUMN(CashFlowID).width(10).nullable(),
                                  COLUMN(FX_GL_ACCOUNT).nullable(),
                                  COLUMN(CurrencyID).width(3),
                                  COLUMN(ShortDesc).width(10),
                                  COLUMN(LongDesc).width(100),
                                  COLUMN(FixedCcy),
                                  COLUMN(AccType).width(1),
                                  COLUMN(REGISTERDATE),
                                  COLUMN(AddedBy).width(12),
                                  COLUMN(ChangedBy).width(12),
                                  COLUMN(SystemAcc_)}};
    return table;
}

const db::Table& GLCOAHist::table()
{
    using R = GLCOAHist;
    // COAID and Nom form the key together, so one account can have several rows, told apart by
    // Nom. OldCode and NewCode have the same width as Code in GLCOA, and the three should change
    // together.
    static const db::Table table{"GLCOAHist",
                                 "Code change",
                                 "code changes",
                                 {COLUMN(COAID).key(), COLUMN(Nom).key(), COLUMN(LoginID).width(12),
                                  COLUMN(OldCode).width(100), COLUMN(NewCode).width(100),
                                  COLUMN(Reason).width(100)}};
    return table;
}

const db::Table& GLXEntity::table()
{
    using R = GLXEntity;
    // The key is the pair in its order: (A, B) and (B, A) are two rows, each with its own COAID_DB
    // and COAID_CR.
    static const db::Table table{"GLXEntity",
                                 "Inter-entity account pair",
                                 "inter-entity accounts",
                                 {COLUMN(EntityID).key().width(10), COLUMN(Entity2).key().width(10),
                                  COLUMN(COAID_DB), COLUMN(COAID_CR)}};
    return table;
}

const db::Table& VGLSEGMENTDESC::table()
{
    using R = VGLSEGMENTDESC;
    // COAID alone is the key, as in GLCOA, which allows one row for an account. The titles are
    // GLCOA's as well, so they cannot tell the two tables apart.
    static const db::Table table{"VGLSEGMENTDESC",
                                 "Account",
                                 "accounts",
                                 {COLUMN(COAID).key(), COLUMN(SD1).width(40), COLUMN(SD2).width(40),
                                  COLUMN(SD3).width(40), COLUMN(SD4).width(40), COLUMN(SD5).width(40),
                                  COLUMN(SD6).width(40), COLUMN(SD7).width(40), COLUMN(SD8).width(40),
                                  COLUMN(SD9).width(40), COLUMN(SD10).width(40)}};
    return table;
}

std::vector<const db::Table*> accountTables()
{
    // These point at the statics above, so the caller must not delete them. A new record type has
    // to be added here by hand to be listed.
    return {&GLCOA::table(), &GLCOAHist::table(), &GLXEntity::table(), &VGLSEGMENTDESC::table()};
}

} // namespace books
