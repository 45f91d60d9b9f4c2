#pragma once

#include "books/journals/gate.h"
#include "books/records/accounts.h"

namespace support {

using core::Decimal;

/// A percentage of a line on one cost center.
struct Split {
    int group = 0;
    QString costCenter;
    QString percent;
};

/// A journal line, by the account's name. A negative amount is a credit.
///
///     {"Rent", "500"}    {"Bank USD", "-100"}    {"Rent", "20", "EUR"}
///     {.account = "Travel", .amount = "90", .splits = {{1, "ADM", "60"}, {1, "OPS", "40"}}}
struct Line {
    QString account;
    QString amount;
    /// Empty for the account's own.
    QString currency;
    /// A group that has none gets 100 % on the account's default cost center, or on "0".
    std::vector<Split> splits;
    /// "B", or "1" or "2" for an amount in that working currency alone.
    QString side = "B";
    QString statistical = "0";
    QString description;
};

/// How a journal differs from the usual one: `{.period = 4, .type = "GS"}`.
struct Entry {
    int period = 3;
    /// Empty for the 15th of the period.
    QDate date;
    QString type = "GJ";
    QString entity = "01";
    QString site = "HQ";
    QString batch = "MAIN";
    /// Empty for the type's next.
    QString number;
    QString manualRef;
    QString remarks;
    QString login = "CLERK";
    /// False leaves the groups without splits unallocated.
    bool defaultSplits = true;
};

/// A small company in an empty database.
///
/// Sites       HQ, BR
/// Entities    01, 02, 03, each with its own special accounts; inter-entity rows between all of them
/// Currencies  IDR (first working), USD (second working), EUR
/// Periods     1 to 24 are January 2017 to December 2018, all open; 12 and 24 end a year
/// Rates       type STD; rate period n covers and closes period n, with USD at 10,000 and EUR at 12,500
/// Groups      1 Department: ADM, OPS, SLS, and OLD (closed);  2 Project: P1, P2
/// Logins      SUPER, ANI, BUDI and CLERK may use the batches MAIN and AUX and every type
///
/// Accounts, in IDR unless said; the code is the entity, a point and the number ("01.1100"). Those of 02 and
/// 03 are named "Bank 02", "Rent 03" and so on.
///
///     A  1000 Cash   1100 Bank   1110 Bank USD, 1120 Bank EUR (in those currencies, adjusted by forex)
///        1200 Receivable   1900 Due From (inter-entity)
///     L  2000 Payable   2900 Due To (inter-entity)   3000 Capital
///        3100 Retained Earnings (last year's)   3200 Current Earnings
///     R  4000 Sales   4900 Forex
///     X  5000 Rent   5100 Travel (by department, default ADM)
///        5200 Salaries (by department, default ADM, and by project, no default)
///
/// 1900, 2900, 3100, 3200 and 4900 are the entity's special accounts, which a user cannot enter on a line.
///
/// Types, numbered YYMM with five digits unless said:
///
///     GJ  general; SUPER approves          GS  general; ANI, then BUDI approves
///     GM  general, numbered by hand        RV  general, for reversals       OB  opening balance
///     BJ  budget                           SJ  system                       FX  system, for forex
///
/// All but GS use the approval set ONE; GS uses TWO.
class Company {
public:
    static constexpr int march2017 = 3;

    /// Writes all of the above.
    explicit Company(db::Database& db);

    db::Database& db() const { return db_; }

    // Master data

    /// An unknown name is an error.
    books::GLCOA account(const QString& name) const;
    /// An account of this type ("A", "L", "R" or "X") in IDR.
    books::GLCOA addAccount(const QString& name, const QString& number, const QString& type,
                            const QString& entity = "01");
    books::KXPeriod period(int id) const;
    /// Only sets the status (0 open, 1 closed, 2 for good); nothing is checked or transferred.
    void setPeriodStatus(int period, int status);
    /// In the rate period that covers this period.
    void setRate(int period, const QString& currency, double rate);
    void removeRate(int period, const QString& currency);

    struct Approver {
        QString login;
        int group = 1;
    };
    struct Rule {
        bool sequential = false;
        bool byGroup = false;
        /// Above 0 the rule is partial, and so many approvals are enough.
        int minimal = 0;
    };
    /// Gives the journal type an approval set of its own, for the journals that are entered from now on.
    void setApprovers(const QString& type, const std::vector<Approver>& approvers, Rule rule);

    /// Changes a stored row directly: `company.change(company.account("Rent"), [](auto& a) { a.Blocked = 1;
    /// })`.
    template <db::Record R, class Edit>
    R change(const R& record, Edit edit)
    {
        const R before = db_.reread(record);
        R after = before;
        edit(after);
        db_.update(before, after);
        return after;
    }

    // Journals

    /// The header that such a journal would have, with the rates of its date. Nothing is stored.
    books::GLTRHdr header(const Entry& entry = {}) const;
    /// A finished journal, with its number and pending approval rows.
    books::GLTRHdr journal(const std::vector<Line>& lines, const Entry& entry = {});
    /// The same, approved.
    books::GLTRHdr approved(const std::vector<Line>& lines, const Entry& entry = {});
    /// Every approver approves in turn, or only this one. A refusal is thrown. Returns the stored header.
    books::GLTRHdr approve(const books::JournalKey& journal);
    books::GLTRHdr approve(const books::JournalKey& journal, const QString& login);

    template <db::Record R>
    R reread(const R& record) const
    {
        return db_.reread(record);
    }
    std::vector<books::GLTRDtl> lines(const books::JournalKey& journal) const;
    std::vector<books::GLTRCCDtl> splits(const books::JournalKey& journal) const;
    std::vector<books::GLTrHdrApproval> approvals(const books::JournalKey& journal) const;

    /// Every row of the journals, their counters, logs and balances as text. Equal texts before and after
    /// show that an action changed nothing.
    QString snapshot() const;

private:
    db::Database& db_;
};

/// Every row of the table, for a snapshot.
QString textOf(db::Database& db, const db::Table& table);

} // namespace support
