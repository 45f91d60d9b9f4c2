#pragma once

#include "books/journals/gate.h"
#include "books/records/journal_views.h"
#include "vanto/frame/frame.h"

// How a journal's lines and totals are shown, wherever they are.

namespace vanto {

struct ListedLine : GLTRDtl {
    QString LongDesc;
    QString LocalSymbol;
    Decimal DB;
    Decimal CR;
    Decimal DB1;
    Decimal CR1;
    Decimal DB2;
    Decimal CR2;
    Decimal StatDB;
    Decimal StatCR;
    /// The account is split by cost centers.
    bool HasGroups = false;

    static const db::Table& table();
};

/// What a list of lines shows besides the accounts and the amounts.
struct LineColumns {
    /// The line's number comes first. Only the entry forms show it.
    bool numbers = false;
    /// The line's description follows the account's.
    bool descriptions = false;
    /// The heading of the statistical amounts.
    QString statistics = "Statistical";
};

/// A list named "Lines" of the lines of the journal that `journal` gives at each refresh: account, and debit
/// and credit in the line's currency, in the working currencies and as statistics.
List<ListedLine>& addLineList(ui::Window& window, const Login& login, std::function<JournalKey()> journal,
                              const LineColumns& columns = {});

/// Zeros for a journal that does not exist.
VSUMGLTRDTL totalsOf(db::Database& db, const JournalKey& journal);

/// What the totals show when both working currencies are one: the second's totals without their label, or
/// the first's alone.
enum class OneCurrency { KeepsSecondTotals, HidesSecondTotals };

/// Debit, credit and balance for each working currency. `totals` is a member that readState() fills.
Item totalsGrid(ui::Window& window, const Login& login, const VSUMGLTRDTL& totals, OneCurrency oneCurrency);

} // namespace vanto
