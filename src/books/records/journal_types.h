#pragma once

// Journal types and batches, with the logins that may use them and the number counters.

#include "books/records/record.h"

namespace books {

enum class NumberingMode { NotChosen = 0, Manual = 1, Continuous = 2, Periodic = 3, YYMM = 4, YYYY = 5 };

/// The digit under which a journal type stores a mode: "1" to "5", and the blank when none was chosen.
QString digitOf(NumberingMode mode);

/// A system type, a budget type, or with neither flag a general one.
struct GLJournalType {
    QString JournalType;
    QString AppSetID;
    QString Description;
    /// "1" when it may be used for reversals.
    QString Role_;
    bool System_ = false;
    /// The module that makes its journals: "GL", "CA" and so on; "NS" general, "BU" budget.
    QString SystemType;
    /// Lines may be added to and removed from an existing journal.
    bool EDIT_ = false;
    /// The numbering mode's digit; see numbering().
    QString Numbering;
    bool Budget_ = false;
    QString XRType;
    /// Used for unrealized forex gain and loss.
    bool UFX_ = false;
    /// The digits of the counter in a journal number.
    int CL = 0;
    /// At most one type has it.
    bool OpeningBalance_ = false;

    /// The mode that the digit names; a digit that names none counts as not chosen.
    NumberingMode numbering() const;

    static const db::Table& table();
    bool operator==(const GLJournalType&) const = default;
};

struct GLJournalTypeUsers {
    QString JournalType;
    QString LoginID;

    static const db::Table& table();
    bool operator==(const GLJournalTypeUsers&) const = default;
};

struct GLNumbering {
    QString JournalType;
    /// The period part of the numbers counted here; empty for continuous numbering.
    QString SeqSet;
    int NextNo = 0;

    static const db::Table& table();
    bool operator==(const GLNumbering&) const = default;
};

struct GLBatch {
    QString BatchID;
    QString Description;

    static const db::Table& table();
    bool operator==(const GLBatch&) const = default;
};

struct GLBatchUsers {
    QString BatchID;
    QString LoginID;

    static const db::Table& table();
    bool operator==(const GLBatchUsers&) const = default;
};

std::vector<const db::Table*> journalTypeTables();

} // namespace books
