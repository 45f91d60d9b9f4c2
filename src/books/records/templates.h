#pragma once

// Journal templates and recurring journals.

#include "books/records/record.h"

namespace books {

struct GLTplHdr {
    QString TemplateID;
    QString Description;
    /// The base: 0 FixedAmt, 1 the accounts from COAID1 to COAID2, 2 the consolidation account COAID1.
    int Option_ = 0;
    Decimal FixedAmt;
    int COAID1 = 0;
    int COAID2 = 0;
    /// The template's amount is Factor per cent of the base, plus Offset.
    Decimal Offset;
    Decimal Factor;
    /// The lines carry their own amounts.
    bool UseAmtDtl_ = false;
    QString CurrencyID;
    /// When set, only this entity's accounts may be used.
    QString EntityID;
    /// The base is that of the cost center CC_No, CC_ID.
    bool Auto_ = false;
    /// The base is the 0 ending, 1 beginning, 2 movement.
    int GetFromBegin_ = 0;
    int CC_No = 0;
    QString CC_ID;
    /// The base comes from the budget journals of the type JournalBudget.
    bool UseBudget_ = false;
    QString JournalBudget;

    static const db::Table& table();
    bool operator==(const GLTplHdr&) const = default;
};

struct GLTplDtl {
    QString TemplateID;
    int LineNo = 0;
    int COAID = 0;
    QString DC = "D";
    Decimal Amount;
    QString CurrencyID;
    /// "IN" input, "FX" fixed, "OF" offset; a factor of: "FA" the amount, "FL" a line, "FS" a statistic.
    QString FType;
    Decimal FFactor;
    int FLineNo = 0;

    static const db::Table& table();
    bool operator==(const GLTplDtl&) const = default;
};

/// A cost center's share of a template line.
struct GLTplCC {
    QString TemplateID;
    int LineNo = 0;
    int CC_No = 0;
    QString CC_ID;
    /// Entered as a percentage, not as an amount.
    bool PCT_ = false;
    double Pct = 0;
    Decimal Amount;

    static const db::Table& table();
    bool operator==(const GLTplCC&) const = default;
};

/// A cost center's share of a template's consolidation account.
struct GLTplCCHdr {
    QString TemplateID;
    int CC_No = 0;
    QString CC_ID;
    bool PCT_ = false;
    Decimal Pct;
    Decimal Amount;

    static const db::Table& table();
    bool operator==(const GLTplCCHdr&) const = default;
};

/// The work rows of one open window that copies an allocation to templates.
struct GLTplCCCopy {
    int SessionID = 0;
    int CC_No = 0;
    QString CC_ID;
    /// Whole per cent.
    int Pct = 0;

    static const db::Table& table();
    bool operator==(const GLTplCCCopy&) const = default;
};

struct GLJournalToRecur {
    int ID = 0;
    /// The first and the last period, stored as typed.
    int RecurFrom = 0;
    int RecurTo = 0;
    bool Active_ = false;
    /// The master journal's.
    QString JournalNo;

    static const db::Table& table();
    bool operator==(const GLJournalToRecur&) const = default;
};

/// A template line's totals in each group in which it has rows.
struct vSumGLTplCC {
    QString TemplateID;
    int LineNo = 0;
    int CC_No = 0;
    Decimal TPct;
    Decimal TAmount;

    static const db::Table& table();
    bool operator==(const vSumGLTplCC&) const = default;
};

struct VSUMGLTPLCCHDR {
    QString TemplateID;
    int CC_No = 0;
    Decimal TPct;

    static const db::Table& table();
    bool operator==(const VSUMGLTPLCCHDR&) const = default;
};

struct vSumGLTplCCCopy {
    int SessionID = 0;
    int CC_No = 0;
    int TPct = 0;

    static const db::Table& table();
    bool operator==(const vSumGLTplCCCopy&) const = default;
};

std::vector<const db::Table*> templateTables();

} // namespace books
