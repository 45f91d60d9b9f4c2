/*
 * Supplies the period, currency and totals controls that the inquiry windows share. The choosers
 * work on a variable of the calling window, and the amount boxes keep a reference to its figures,
 * so they show new amounts once the window has changed them. Both totals layouts are built from
 * the same boxes.
 */
#include "vanto/inquiry/controls.h"

#include "books/records/periods.h"

namespace vanto {
namespace {

template <class Read>
ui::Label& amountBox(ui::Window& window, const QString& name, const Figures& figures, Read read)
{
    // Captures the figures by reference; a copy would freeze the amounts as they stood when the
    // window was built.
    return window.display([&figures, read] { return std::invoke(read, figures); }, amountPicture(window.db()))
        .named(name);
}

/// Stands over the figures of a column of boxes.
Item head(ui::Window& window, const char* title)
{
    return Row{stretch, window.label(title)};
}

} // namespace

Field& periodList(ui::Window& window, int& period)
{
    return window.dropList(
        period, choicesOf(window.db().all<KXPeriod>(), &KXPeriod::PeriodID, &KXPeriod::Description));
}

QString periodTitle(db::Database& db, int period)
{
    // A number without a period record still gives a title: 13 becomes " (13)".
    return db.find<KXPeriod>(period).value_or(KXPeriod{}).Description + " (" + QString::number(period) + ")";
}

QString currencyCode(const Login& login, AmountKind currency)
{
    return currency == AmountKind::First ? login.Ccy1 : login.Ccy2;
}

Field& currencyChoice(ui::Window& window, const Login& login, AmountKind& currency)
{
    return window.radios(currency,
                         {{AmountKind::First, login.Ccy1, true}, {AmountKind::Second, login.Ccy2, true}});
}

Item balanceTotalsRow(ui::Window& window, Item before, const char* beginningTitle, const Figures& totals)
{
    return Row{stretch,
               Grid{Row{Item{}, head(window, beginningTitle), head(window, "Debit"), head(window, "Credit"),
                        head(window, "Ending")},
                    Row{std::move(before), amountBox(window, "Total Beginning", totals, &Figures::beginning),
                        amountBox(window, "Total Debit", totals, &Figures::debit),
                        amountBox(window, "Total Credit", totals, &Figures::credit),
                        amountBox(window, "Total Ending", totals, &Figures::ending)}}};
}

Item ledgerTotalsGrid(ui::Window& window, const LedgerFigures& figures, const QString& unpostedTitle,
                      const Rule& hasPosted, const QString& currency)
{
    // Builds one line of the grid, with eight cells when there is a currency and six when there is
    // none. Both lines must have the same number to stay aligned.
    const auto row = [&](const QString& title, const Figures& part, const Rule& isShown) {
        Row cells{window.heading(title), window.label("Total :")};
        if (!currency.isEmpty())
            cells.add(window.note(currency));
        cells.add(amountBox(window, title + " Debit", part, &Figures::debit));
        cells.add(amountBox(window, title + " Credit", part, &Figures::credit));
        cells.add(window.label("Ending :"));
        if (!currency.isEmpty())
            cells.add(window.note(currency));
        cells.add(amountBox(window, title + " Ending", part, &Figures::ending));
        // The cast is unchecked, so whatever is added to the row above must be a ui::Label.
        for (const Item& cell : cells.children)
            static_cast<ui::Label*>(cell.control)->visibleWhen(isShown);
        return cells;
    };
    // Blank heads stand over the row title, "Total :" and the currency code if there is one.
    // "Debit" therefore falls on the third column, or on the fourth with a currency.
    Row heads{Item{}, Item{}};
    if (!currency.isEmpty())
        heads.add(Item{});
    heads.add(head(window, "Debit"));
    heads.add(head(window, "Credit"));
    return Row{stretch, Grid{std::move(heads), row("Posted", figures.posted, hasPosted),
                             row(unpostedTitle, figures.unposted, [] { return true; })}};
}

} // namespace vanto
