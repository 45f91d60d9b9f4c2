#pragma once

#include "books/records/accounts.h"
#include "books/records/balances.h"
#include "books/records/journal_views.h"
#include "db/database.h"

// What the inquiries list and add up. Every balance here is debit-positive.

namespace books {

/// The two working currencies, the lines' own currencies, and the statistical amount.
enum class AmountKind { First, Second, Original, Statistical };

struct Figures {
    Decimal beginning;
    Decimal debit;
    Decimal credit;

    Decimal ending() const { return beginning + debit - credit; }
    void add(Decimal debited, Decimal credited)
    {
        debit += debited;
        credit += credited;
    }
};

/// The unposted figures begin where the posted ones end.
struct LedgerFigures {
    Figures posted;
    Figures unposted;
};

// Balances

/// A summary balance with its account.
struct AccountBalance : vGLBalanceSummary {
    QString Code;
    QString LongDesc;
    QString EntityID;
    QString AccType;

    /// The rows of one entity in one period.
    static db::Sql of(const QString& entity, int period);
    static const db::Table& table();
};

/// The part of it that belongs to one cost center.
struct CostCenterBalance : AccountBalance {
    int CC_No = 0;
    QString CC_ID;

    /// The rows of one cost center in one period.
    static db::Sql of(int group, const QString& costCenter, int period);
    static const db::Table& table();
};

/// The members that hold a balance in one working currency.
struct BalanceMembers {
    Decimal vGLBalanceSummary::*beginning;
    Decimal vGLBalanceSummary::*debit;
    Decimal vGLBalanceSummary::*credit;
    Decimal vGLBalanceSummary::*ending;
};
BalanceMembers balanceMembers(AmountKind currency);

/// The totals of the rows of either table above that meet the condition.
Figures balanceTotals(db::Database& db, const db::Table& balances, const db::Sql& where, AmountKind currency);

// The lines of an account

struct AccountLedger {
    GLCOA account;
    int period = 0;
    /// The budget journals in place of the actual ones. A budget has no beginning and is never posted.
    bool budget = false;

    /// Selects its rows of vGLSubsidiary.
    db::Sql lines() const;
    LedgerFigures figures(db::Database& db, AmountKind kind) const;
};

struct LineMembers {
    Decimal vGLSubsidiary::*debit;
    Decimal vGLSubsidiary::*credit;
};
LineMembers lineMembers(AmountKind kind);

// The splits of an account on one cost center

/// A split with its line and its journal, which may be void or a budget.
struct ListedSplit : vGLTRCCDtl {
    int COAID = 0;
    int PeriodID = 0;
    bool Posted = false;
    QString JournalNo;
    QDate TRDate;
    QString ManualRef;
    QString Remarks;
    QString Description;

    static const db::Table& table();
};

struct CostCenterLedger {
    GLCOA account;
    int period = 0;
    int group = 0;
    QString costCenter;

    /// Selects its rows of ListedSplit.
    db::Sql splits() const;
    /// The beginning is 0 unless the balance meets `permitted`, a condition on CostCenterBalance.
    LedgerFigures figures(db::Database& db, AmountKind currency, const db::Sql& permitted) const;
};

} // namespace books
