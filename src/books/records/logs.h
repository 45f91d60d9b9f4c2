#pragma once

// The logs, and what the forex run remembers.

#include "books/records/record.h"

namespace books {

/// Rows are only ever added.
struct KXExceptionLog {
    int Sys = 0;
    QDateTime EventDate;
    int EventStatus = 0;
    QString EventStr;
    QString Module;
    QString Menu;
    QString Submenu;
    QString UserID;

    static const db::Table& table();
    bool operator==(const KXExceptionLog&) const = default;
};

/// The entries that one open log window shows.
struct KXTempExceptionLog {
    int SessionID = 0;
    int Sys = 0;
    QDate EventDate_DATE;
    QTime EventDate_TIME;
    int EventStatus = 0;
    QString EventStr;
    QString Menu;
    QString Submenu;
    QString UserID;

    static const db::Table& table();
    bool operator==(const KXTempExceptionLog&) const = default;
};

/// Who deleted which document. Rows are only ever added.
struct KXDeleteLog {
    int Sys = 0;
    QDateTime EventDate;
    QString Module;
    QString TrType;
    QString TrNo;
    QString UserID;

    static const db::Table& table();
    bool operator==(const KXDeleteLog&) const = default;
};

/// The unrealized forex gain or loss of this entity and period has been computed.
struct KXCalculateUFXLog {
    /// "GL" for the ledger.
    QString AppID;
    int PeriodID = 0;
    QString EntityID;
    /// The books have changed since, so it must be computed again.
    bool Reprocess_ = false;

    static const db::Table& table();
    bool operator==(const KXCalculateUFXLog&) const = default;
};

/// What must be unposted in TransPeriod before the forex of PeriodID can be computed again.
struct GLUFXPostList {
    int PeriodID = 0;
    /// Counts the period's rows, since transaction numbers need not differ.
    int No_ = 0;
    int TransPeriod = 0;
    QString Transaction;
    QString TRNo;
    QString CurrencyID;
    int RelatedPeriod = 0;
    QString RelatedTRNo;

    static const db::Table& table();
    bool operator==(const GLUFXPostList&) const = default;
};

std::vector<const db::Table*> logTables();

} // namespace books
