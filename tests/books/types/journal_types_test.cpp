/*
 * Tests the copying of users between batches and the lookup of type codes that belong to other
 * modules' tables.
 */
#include "books/records/journal_types.h"
#include "books/types/journal_types.h"
#include "support/company_test.h"

#include <gmock/gmock.h>

namespace {

using namespace books;
using testing::ElementsAre;

class JournalTypeUpkeep : public support::CompanyTest {};

TEST_P(JournalTypeUpkeep, CopyingUsersAddsTheMissingOnesAndRemovesNone)
{
    db.insert(GLBatch{"NEW"});
    db.insert(GLBatchUsers{"NEW", "ANI"});
    db.insert(GLBatchUsers{"NEW", "ZAKI"});
    // The copy runs one way: ZAKI stays in NEW without reaching MAIN. Copying NEW onto itself
    // changes nothing.
    GLCopyGLBatchUsers(db, "MAIN", "NEW");
    GLCopyGLBatchUsers(db, "NEW", "NEW");
    EXPECT_THAT(db.values<QString>("SELECT LoginID FROM GLBatchUsers WHERE BatchID = 'NEW' ORDER BY LoginID"),
                ElementsAre("ANI", "BUDI", "CLERK", "SUPER", "ZAKI"));
    EXPECT_FALSE(db.find<GLBatchUsers>("MAIN", "ZAKI"));

    EXPECT_THROW(GLCopyGLJournalTypeUsers(db, "GJ", ""), db::Error);
}

TEST_P(JournalTypeUpkeep, KnowsTheCodesOfOtherModules)
{
    for (const char* table : {"KXTrType", "RPTrType", "PRTrType"}) {
        // The quote would break a query that pastes the code in as text; a different code for each
        // table keeps the next check from finding an earlier row.
        const QString code = QString(table).left(2) + '\'';
        EXPECT_FALSE(isOtherModulesType(db, code));
        db.execute(
            db::Sql("INSERT INTO ? (TrType, TR, Transcode) VALUES (?, 'IN', 1)", db::Sql(table), code));
        EXPECT_TRUE(isOtherModulesType(db, code));
    }
}

ON_BOTH_ENGINES(JournalTypeUpkeep);

} // namespace
