/*
 * Describes the journal type, batch, login and counter tables column by column, and converts the
 * stored numbering digit to and from its enum. Every table() builds its description on the first
 * call and hands out the same object afterwards, so journalTypeTables() can return plain pointers
 * that stay valid and that the caller must not delete.
 */
#include "books/records/journal_types.h"

namespace books {

QString digitOf(NumberingMode mode)
{
    // Casting NotChosen would give "0", so the blank is returned instead.
    return mode == NumberingMode::NotChosen ? QString() : QString::number(int(mode));
}

NumberingMode GLJournalType::numbering() const
{
    // toInt() gives 0 for a blank or non-numeric text, and the range test keeps the cast within
    // the named modes: "3" becomes Periodic, while "", "x" and "7" become NotChosen.
    const int digit = Numbering.toInt();
    return digit >= 1 && digit <= 5 ? NumberingMode(digit) : NumberingMode::NotChosen;
}

const db::Table& GLJournalType::table()
{
    using R = GLJournalType;
    static const db::Table table{"GLJournalType",
                                 "Journal type",
                                 "journal types",
                                 {COLUMN(JournalType).key().width(5), COLUMN(AppSetID).width(10).nullable(),
                                  COLUMN(Description).width(40), COLUMN(Role_).width(1), COLUMN(System_),
                                  COLUMN(SystemType).width(5), COLUMN(EDIT_), COLUMN(Numbering).width(1),
                                  COLUMN(Budget_), COLUMN(XRType).width(5).nullable(), COLUMN(UFX_),
                                  COLUMN(CL), COLUMN(OpeningBalance_)}};
    return table;
}

const db::Table& GLJournalTypeUsers::table()
{
    using R = GLJournalTypeUsers;
    static const db::Table table{"GLJournalTypeUsers",
                                 "Journal type user",
                                 "journal type users",
                                 {COLUMN(JournalType).key().width(5), COLUMN(LoginID).key().width(12)}};
    return table;
}

const db::Table& GLNumbering::table()
{
    using R = GLNumbering;
    // The two-part key gives a type one counter for each SeqSet, so a new period part needs a row
    // of its own and leaves the earlier counters alone.
    static const db::Table table{
        "GLNumbering",
        "Counter",
        "counters",
        {COLUMN(JournalType).key().width(5), COLUMN(SeqSet).key().width(4), COLUMN(NextNo)}};
    return table;
}

const db::Table& GLBatch::table()
{
    using R = GLBatch;
    static const db::Table table{
        "GLBatch", "Batch", "batches", {COLUMN(BatchID).key().width(10), COLUMN(Description).width(50)}};
    return table;
}

const db::Table& GLBatchUsers::table()
{
    using R = GLBatchUsers;
    static const db::Table table{"GLBatchUsers",
                                 "Batch user",
                                 "batch users",
                                 {COLUMN(BatchID).key().width(10), COLUMN(LoginID).key().width(12)}};
    return table;
}

std::vector<const db::Table*> journalTypeTables()
{
    return {&GLJournalType::table(), &GLJournalTypeUsers::table(), &GLNumbering::table(), &GLBatch::table(),
            &GLBatchUsers::table()};
}

} // namespace books
