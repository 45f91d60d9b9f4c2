#pragma once

#include "books/inquiry/figures.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// Offers every period by its name.
Field& periodList(ui::Window& window, int& period);
/// "March 2017 (3)".
QString periodTitle(db::Database& db, int period);

/// The code of a working currency.
QString currencyCode(const Login& login, AmountKind currency);
/// The radio buttons of the two working currencies.
Field& currencyChoice(ui::Window& window, const Login& login, AmountKind& currency);

/// The four amounts of a balance, in whichever working currency the variable holds.
template <class R>
void addBalanceColumns(List<R>& list, const char* beginningTitle, const Picture& picture,
                       const AmountKind& chosen)
{
    for (const AmountKind currency : {AmountKind::First, AmountKind::Second}) {
        const auto [beginning, debit, credit, ending] = balanceMembers(currency);
        for (const auto& [title, member] : {std::pair{beginningTitle, beginning},
                                            {"Debit", debit},
                                            {"Credit", credit},
                                            {"Ending", ending}}) {
            list.column(title, member, picture).noSortChoice().visibleWhen([&chosen, currency] {
                return chosen == currency;
            });
        }
    }
}

// These show a member of the window, which must live as long as it does.

/// The totals under those four columns, on the right of what `before` says.
Item balanceTotalsRow(ui::Window& window, Item before, const char* beginningTitle, const Figures& totals);
/// Debit, credit and ending of what is posted, where `hasPosted` holds, and of what is not. A currency code,
/// when given, follows "Total :" and "Ending :".
Item ledgerTotalsGrid(ui::Window& window, const LedgerFigures& figures, const QString& unpostedTitle,
                      const Rule& hasPosted, const QString& currency = {});

} // namespace vanto
