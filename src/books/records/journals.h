#pragma once

// Journals of all three kinds: headers, lines, cost-center splits and approval rows.

#include "books/records/record.h"

namespace books {

/// A header is stored as soon as its form opens, when it may still lack type, batch, rate period and number.
struct GLTRHdr {
    QString SiteID;
    int GLTRSys = 0;
    QString EntityID;
    int PeriodID = 0;
    QDate TRDate;
    QDate ENTRYDATE;
    QDateTime POSTDATE;
    QString BatchID;
    QString JournalType;
    /// Not unique: a manual number is stored as typed.
    QString JournalNo;
    QString ManualRef;
    int XRPeriod = 0;
    /// Debits less credits of the stored lines, in the first working currency.
    Decimal Balance1;
    Decimal Balance2;
    bool Posted = false;
    /// Units of the first working currency for one of the second.
    double XRStdRate = 0;
    /// Another module's journal has that module's code in characters 2 and 3: "*CA".
    QString Remarks;
    bool Approved = false;
    /// Marked for reversal on REVDATE.
    bool Rev_ = false;
    QDate REVDATE;
    QString ADDED_BY;
    QString CHANGED_BY;
    bool Printed = false;
    bool Void_ = false;
    /// The GLTRSys, in the same site, of the journal that this one reverses.
    int ReversalOf = 0;
    /// The same for the master journal of which it is a recurring copy.
    int RecurrenceOf = 0;

    static const db::Table& table();
    bool operator==(const GLTRHdr&) const = default;
};

struct GLTRDtl {
    QString SiteID;
    int GLTRSys = 0;
    int GLDetSys = 0;
    /// The account's.
    QString EntityID;
    /// The header's.
    int PeriodID = 0;
    int COAID = 0;
    /// The account's.
    QString Code;
    QString CurrencyID;
    /// "D" debit, "C" credit.
    QString DC = "D";
    /// In the line's currency; Amount1 and Amount2 are in the working currencies.
    Decimal Amount;
    Decimal Amount1;
    Decimal Amount2;
    /// A statistical amount, which need not balance.
    Decimal STAT;
    QString Description;
    /// Units of the first working currency for one of the line's.
    double XRRateAcc = 0;
    /// What was entered: "B" Amount, from which both others follow; "1" or "2" that one alone.
    QString Side_ = "B";
    QString Changed_by;
    /// Added by posting to balance the entities, and removed by unposting.
    bool InterEntity_ = false;

    static const db::Table& table();
    bool operator==(const GLTRDtl&) const = default;
};

/// A cost center's share of a line. Each group of the account splits the whole line.
struct GLTRCCDtl {
    QString SiteID;
    int GLTRSys = 0;
    int GLDetSys = 0;
    int CC_No = 0;
    QString CC_ID;
    /// Entered as a percentage, not as an amount. Pct is filled either way.
    bool PCT_ = false;
    Decimal Pct;
    Decimal Amount;
    Decimal Amount1;
    Decimal Amount2;

    static const db::Table& table();
    bool operator==(const GLTRCCDtl&) const = default;
};

struct GLTrHdrApproval {
    QString SiteID;
    int GLTRsys = 0;
    /// The place in the order of approval, from 1.
    int ApproverNo = 0;
    QString ApproverID;
    bool Approved = false;
    int GroupNo = 0;
    QDate ApprovedDate;

    static const db::Table& table();
    bool operator==(const GLTrHdrApproval&) const = default;
};

std::vector<const db::Table*> journalTables();

} // namespace books
