#pragma once

// What lists and inquiries read of the journals. Read a view of totals by its key: joined to another table,
// it is computed whole.

#include "books/records/record.h"

namespace books {

/// A line's amounts, each under its side.
struct vGLTRDtl {
    QString SiteID;
    int GLTRSys = 0;
    int GLDetSys = 0;
    Decimal DB;
    Decimal CR;
    Decimal DB1;
    Decimal CR1;
    Decimal DB2;
    Decimal CR2;
    Decimal StatDB;
    Decimal StatCR;

    static const db::Table& table();
    bool operator==(const vGLTRDtl&) const = default;
};

/// A journal's totals; zeros when it has no lines.
struct VSUMGLTRDTL {
    QString SiteID;
    int GLTRSys = 0;
    Decimal TDB;
    Decimal TCR;
    Decimal TDB1;
    Decimal TCR1;
    Decimal TDB2;
    Decimal TCR2;
    Decimal Balance1;
    Decimal Balance2;

    static const db::Table& table();
    bool operator==(const VSUMGLTRDTL&) const = default;
};

/// A split's amounts, each under its line's side.
struct vGLTRCCDtl {
    QString SiteID;
    int GLTRSys = 0;
    int GLDetSys = 0;
    int cc_no = 0;
    QString cc_id;
    Decimal DB1;
    Decimal CR1;
    Decimal DB2;
    Decimal CR2;

    static const db::Table& table();
    bool operator==(const vGLTRCCDtl&) const = default;
};

/// A line's totals in each group in which it has splits.
struct VSUMGLTRCCDTL {
    QString SiteID;
    int GLTRSys = 0;
    int GLDetSys = 0;
    int CC_No = 0;
    Decimal TPct;
    Decimal TAmount;
    Decimal TAmount1;
    Decimal TAmount2;

    static const db::Table& table();
    bool operator==(const VSUMGLTRCCDTL&) const = default;
};

/// The lines of all journals that are not void, each with its header.
struct vGLSubsidiary {
    QString SiteID;
    int GLTRSys = 0;
    int GLDetSys = 0;
    int COAID = 0;
    int PeriodID = 0;
    QDate TRDate;
    bool posted = false;
    QString BatchID;
    QString JournalType;
    QString JournalNo;
    QString Remarks;
    bool Approved = false;
    bool BUDGET_ = false;
    QString Description;
    Decimal DB;
    Decimal CR;
    Decimal DB1;
    Decimal CR1;
    Decimal DB2;
    Decimal CR2;
    Decimal DBStat;
    Decimal CRStat;

    static const db::Table& table();
    bool operator==(const vGLSubsidiary&) const = default;
};

/// The totals of vGLSubsidiary for an account and a period: a row of any of three views.
struct vGLSumSubs {
    int PeriodID = 0;
    int COAID = 0;
    Decimal DB;
    Decimal CR;
    Decimal DB1;
    Decimal CR1;
    Decimal DB2;
    Decimal CR2;
    Decimal DBStat;
    Decimal CRStat;

    static const db::Table& posted();
    static const db::Table& unposted();
    static const db::Table& budget();
    /// Describes the columns, which are the same in all three; as a table it is posted().
    static const db::Table& table();
    bool operator==(const vGLSumSubs&) const = default;
};

std::vector<const db::Table*> journalViews();

} // namespace books
