#pragma once

#include "core/decimal.h"

#include <array>
#include <map>
#include <set>
#include <vector>

/// The ledger once more, in memory and as plainly as possible. It shares nothing with the books but Decimal,
/// keeps every figure debit-positive, and adds movements up from the posted journals whenever it needs them.
/// Accounts go by their code, of which the first two characters are the entity and the fourth is the class.
namespace model {

using core::Decimal;

inline constexpr int firstPeriod = 11;
inline constexpr int yearEnd = 12;
inline constexpr int lastPeriod = 14;
inline const QStringList entities{"01", "02", "03"};

/// Thrown when the books are to refuse. The model may be half changed then.
struct Refused {};

/// In the line's currency, in rupiah, in dollars, and statistical.
using Amounts = std::array<Decimal, 4>;

struct Line {
    QString account;
    QString currency;
    Amounts amounts;
    /// Percentages by department.
    std::map<QString, int> departments;
};

struct Journal {
    int period = 0;
    QString entity;
    std::vector<Line> lines;
    bool approved = false;
    bool posted = false;
    bool isVoid = false;
    bool forex = false;
    int reverses = 0;
};

/// An account, and a department or none.
using Holder = std::pair<QString, QString>;
using Figures = std::map<Holder, Amounts>;

struct Ledger {
    /// By ids of the model's own, which rise.
    std::map<int, Journal> journals;
    int lastId = 0;
    std::map<int, int> status;
    bool yearClosed = false;
    std::map<int, Figures> beginnings;
    /// The periods and entities whose forex has been computed, and whether it has gone out of date.
    std::map<std::pair<int, QString>, bool> staleForex;

    Figures movements(int period) const;
    std::vector<int> journalsOf(int period) const;

    int enter(Journal journal);
    /// The journal, provided that it may be changed.
    Journal& edit(int id);
    void remove(int id);
    void approve(int id);
    void unapprove(int id);
    void post(int id);
    void unpost(int id);
    /// Returns how many changed.
    int postAll(int period, const QString& lastEntity, bool posting, bool thenTransfer);
    /// Returns the reversal's id.
    int reverse(int id, int period);

    void transfer(int period);
    void revalue(int period, double dollar, double euro);
    void close(int period, int newStatus);
    void reopen(int period);
    void reset(int period);
    void closeYear(int period);

private:
    bool isOpen(int period) const { return !status.contains(period) || status.at(period) == 0; }
    void setPosted(Journal& journal, bool posted);
};

} // namespace model
