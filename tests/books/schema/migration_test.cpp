#include "books/records/journal_types.h"
#include "books/schema/schema.h"
#include "support/scratch_database.h"

namespace books {
namespace {

class Migration : public support::OnBothEngines {
protected:
    /// The schema as it stood before the given step.
    static db::Schema before(int version)
    {
        db::Schema older = schema();
        std::erase_if(older.migrations,
                      [version](const db::Migration& step) { return step.version >= version; });
        return older;
    }

    support::ScratchLocation place{engine()};
};
ON_BOTH_ENGINES(Migration);

TEST_P(Migration, AJournalTypesNumberingModeBecomesItsDigit)
{
    db::open(place.location(), before(21))
        ->execute(
            "INSERT INTO GLJournalType (JournalType, Numbering) VALUES ('GJ', 4), ('GM', 1), ('NEW', 0)");

    const auto books = open(place.location());
    const std::pair<QString, QString> cases[] = {{"GJ", "4"}, {"GM", "1"}, {"NEW", ""}};
    for (const auto& [type, digit] : cases)
        EXPECT_EQ(books->get<GLJournalType>(type).Numbering, digit) << type.toStdString();
    EXPECT_EQ(books->get<GLJournalType>("GJ").numbering(), NumberingMode::YYMM);
    EXPECT_THAT(
        support::errorOf([&] { books->insert(GLJournalType{.JournalType = "BAD", .Numbering = "6"}); }),
        testing::Not(testing::Eq("(no error)")));
}

} // namespace
} // namespace books
