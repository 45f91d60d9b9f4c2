/*
 * Builds journal numbers from the type's code, a period part and a zero-padded counter, such as
 * GJ, 2403 and 0007. Each pair of type and period part has its own GLNumbering row, which holds
 * the next number to give out. Taking a number finds the type, derives the period part, then locks
 * that row, formats its value and moves it on, all in one transaction. The two checks at the end
 * only read, so they reserve nothing.
 */
#include "books/numbering/numbering.h"

#include "books/records/journals.h"
#include "books/records/periods.h"
#include "core/text.h"

#include <limits>

namespace books {

namespace {

// Pads but never cuts: with four digits, 7 becomes 0007 and 12345 stays as it is.
QString padded(int number, int digits)
{
    return QString::number(number).rightJustified(digits, '0');
}

NewNumber numberOf(const GLJournalType& type, const GLNumbering& counter)
{
    // The last value an int can hold is refused as well, because takeFromCounter() stores NextNo +
    // 1.
    const QString number = type.JournalType + counter.SeqSet + padded(counter.NextNo, type.CL);
    if (number.size() > db::col(&GLTRHdr::JournalNo).maxLength ||
        counter.SeqSet.size() > db::col(&GLNumbering::SeqSet).maxLength ||
        counter.NextNo == std::numeric_limits<int>::max())
        return {{Refusal::NumberTooLong, type.JournalType}};
    return {{}, number};
}

NewNumber takeFromCounter(db::Database& db, const GLJournalType& type, const QString& sequenceSet)
{
    // Number 1 is tried before the row is inserted, so a series whose first number does not fit is
    // refused with nothing written.
    const GLNumbering fresh{type.JournalType, sequenceSet, 1};
    if (NewNumber first = numberOf(type, fresh); !first.outcome)
        return first;

    // Of two who start a series at once, the second waits here for the first and then finds its row.
    db.execute(db::Sql(
        "INSERT INTO GLNumbering (JournalType, SeqSet, NextNo) VALUES (?, ?, 1) ON CONFLICT DO NOTHING",
        type.JournalType, sequenceSet));
    // The row may be older than this call, so its value is read under the lock and not assumed to
    // be 1.
    const GLNumbering counter = db.reread(fresh, db::Lock::Exclusive);
    // A stored counter may have outgrown the type's digits and, with them, the journal number, so
    // the length is tested again.
    NewNumber taken = numberOf(type, counter);
    if (taken.outcome)
        db.update(counter, GLNumbering{counter.JournalType, counter.SeqSet, counter.NextNo + 1});
    return taken;
}

} // namespace

std::optional<QString> sequenceSetOf(db::Database& db, NumberingMode mode, int periodId)
{
    // The period is not looked at here, so a continuous series runs on across periods and a
    // missing period refuses nothing.
    if (mode == NumberingMode::Continuous)
        return QString("");
    if (mode == NumberingMode::Periodic)
        return padded(periodId, 4);
    const auto period = db.find<KXPeriod>(periodId);
    if (!period)
        return std::nullopt;
    // March 2024 gives 2403. Years a century apart share a series.
    if (mode == NumberingMode::YYMM)
        return padded(period->PeriodYear % 100, 2) + padded(period->PeriodMonth, 2);
    return QString::number(period->PeriodYear).rightJustified(4);
}

int longestCounter(const GLJournalType& type)
{
    // The full width of SeqSet is set aside for every mode with a period part. With 15 characters
    // in all, 4 for that part and a code of 2, the counter has 9 left.
    const int periodPart =
        type.numbering() == NumberingMode::Continuous ? 0 : db::col(&GLNumbering::SeqSet).maxLength;
    const int code = int(core::lengthOf(core::clipped(type.JournalType)));
    return db::col(&GLTRHdr::JournalNo).maxLength - periodPart - code;
}

NewNumber takeJournalNumber(db::Database& db, const QString& journalType, int period)
{
    return db.transact([&]() -> NewNumber {
        const auto type = db.find<GLJournalType>(journalType);
        // Tested before the period, since sequenceSetOf() has no answer of its own for these two
        // modes.
        if (!type || type->numbering() == NumberingMode::Manual ||
            type->numbering() == NumberingMode::NotChosen)
            return {{Refusal::NotNumbered, journalType}};
        const auto sequenceSet = sequenceSetOf(db, type->numbering(), period);
        if (!sequenceSet)
            return {{Refusal::NoPeriod, QString::number(period)}};
        return takeFromCounter(db, *type, *sequenceSet);
    });
}

bool hasNumberCounter(db::Database& db, const QString& journalType, int period)
{
    const auto type = db.find<GLJournalType>(journalType);
    const auto sequenceSet = type ? sequenceSetOf(db, type->numbering(), period) : std::nullopt;
    return sequenceSet && db.find<GLNumbering>(journalType, *sequenceSet);
}

bool GL_CheckNumbering(db::Database& db, const QString& journalType, const QString& sequenceSet)
{
    const QString prefix = journalType + sequenceSet;
    const int length = int(prefix.size());
    // The prefix is compared by substr, so a % or _ in a code has no special meaning. For GJ2403,
    // GJ24030007 counts because its tail is all digits; GJ2403A1 does not, nor does GJ2403 alone.
    return db.any<GLTRHdr>(
        db::Sql("JournalType = ? AND substr(JournalNo, 1, ?) = ? AND length(JournalNo) > ? "
                "AND ltrim(substr(JournalNo, ?), '0123456789') = ''",
                journalType, length, prefix, length, length + 1));
}

} // namespace books
