/*
 * Builds the list of a journal's lines and the grid of its totals for any window that shows them.
 * ListedLine::table() reads each line with its account, its currency and its amounts already split
 * into debit and credit, and addLineList() lays columns over that. totalsOf() fetches the sums,
 * which the caller keeps in a member for totalsGrid() to display. Both views drop the second
 * working currency when it equals the first, except where the grid is told to keep it.
 */
#include "vanto/journals/entry/line_list.h"

namespace vanto {
namespace {

using Amount = Decimal ListedLine::*;

// Splits one stored amount into two columns by the line's DC. For "Amount", "DB" and "CR", a line
// of 50 with DC 'D' gives DB 50 and CR 0.
QString underItsSide(const QString& amount, const QString& debit, const QString& credit)
{
    return QString(
               "CASE l.DC WHEN 'D' THEN l.%1 ELSE 0 END AS %2, CASE l.DC WHEN 'C' THEN l.%1 ELSE 0 END AS %3")
        .arg(amount, debit, credit);
}

} // namespace

const db::Table& ListedLine::table()
{
    using R = ListedLine;
    // The inner joins leave out a line whose account or currency has no row. Cost centers are
    // tested with EXISTS because joining them would repeat the line, and its amounts, once for
    // each center.
    static const db::Table table = GLTRDtl::table().joined(
        "ListedLine",
        QString("SELECT l.*, a.LongDesc, c.LocalSymbol, %1, %2, %3, %4, CASE WHEN EXISTS "
                "(SELECT 1 FROM GLCOACCDTL g WHERE g.COAID = l.COAID) THEN 1 ELSE 0 END AS HasGroups "
                "FROM GLTRDtl l JOIN GLCOA a ON a.COAID = l.COAID "
                "JOIN KXCurrency c ON c.CurrencyID = l.CurrencyID")
            .arg(underItsSide("Amount", "DB", "CR"), underItsSide("Amount1", "DB1", "CR1"),
                 underItsSide("Amount2", "DB2", "CR2"), underItsSide("STAT", "StatDB", "StatCR")),
        {COLUMN(LongDesc).width(100), COLUMN(LocalSymbol).width(5), COLUMN(DB), COLUMN(CR), COLUMN(DB1),
         COLUMN(CR1), COLUMN(DB2), COLUMN(CR2), COLUMN(StatDB), COLUMN(StatCR), COLUMN(HasGroups)});
    return table;
}

List<ListedLine>& addLineList(ui::Window& window, const Login& login, std::function<JournalKey()> journal,
                              const LineColumns& columns)
{
    const QString& statistics = columns.statistics;
    auto& list = window.list<ListedLine>();
    // The function is called anew whenever the condition is evaluated, so the list follows the
    // window to another journal without being rebuilt.
    list.named("Lines").where([journal = std::move(journal)] { return journal().rows(); });
    if (columns.numbers)
        list.column("No", &ListedLine::GLDetSys, "@n-14");
    list.column("Account Code", &ListedLine::Code);
    list.column("Account Description", &ListedLine::LongDesc);
    if (columns.descriptions)
        list.column("Line Description", &ListedLine::Description);

    const Picture picture = amountPicture(window.db());
    // In the line's own currency and in its statistics each side has the currency's symbol before it, on
    // every row, whether or not that side has an amount.
    const auto addPair = [&](const QString& group, Amount debit, Amount credit, bool withSymbols = false) {
        for (const auto& [side, amount] : {std::pair{"Debit", debit}, {"Credit", credit}}) {
            if (withSymbols)
                list.column("", &ListedLine::LocalSymbol, "@s5").under(group);
            list.column(side, amount, picture).under(group).blankWhenZero();
        }
    };
    addPair("Amount", &ListedLine::DB, &ListedLine::CR, true);
    addPair(login.Ccy1, &ListedLine::DB1, &ListedLine::CR1);
    // With one working currency this pair would only repeat the one before it.
    if (login.Ccy2 != login.Ccy1)
        addPair(login.Ccy2, &ListedLine::DB2, &ListedLine::CR2);
    addPair(statistics, &ListedLine::StatDB, &ListedLine::StatCR, true);
    return list;
}

VSUMGLTRDTL totalsOf(db::Database& db, const JournalKey& journal)
{
    // A journal without a row in the view gives a default record, so callers need not test for
    // absence.
    return db.first<VSUMGLTRDTL>(journal.rows()).value_or(VSUMGLTRDTL{});
}

Item totalsGrid(ui::Window& window, const Login& login, const VSUMGLTRDTL& totals, OneCurrency oneCurrency)
{
    using Total = Decimal VSUMGLTRDTL::*;
    const auto row = [&](const QString& currency, const QString& label, Total debit, Total credit,
                         Total balance) {
        // Alone in its cell, so that the heading above it ends where its amount ends.
        const auto shown = [&](const QString& name, Total total, const Picture& picture) -> Item {
            // Captures the caller's record by reference and reads it at each display, so new
            // totals show without rebuilding the grid. The record must therefore live as long as
            // the window. The member pointer is copied, since it is local to this call.
            return window.display([&totals, total] { return totals.*total; }, picture)
                .named(name + " " + currency);
        };
        const Picture amount = amountPicture(window.db(), "@n-22");
        return Row{label.isEmpty() ? Item{} : window.label(label), shown("Debit", debit, amount),
                   shown("Credit", credit, amount),
                   shown("Balance", balance, amountPicture(window.db(), "@n(22").neverAsZero())};
    };
    const auto head = [&](const char* title) -> Item { return window.label(title); };
    Grid grid{Row{Item{}, head("Debit"), head("Credit"), head("Balance")},
              row(login.Ccy1, login.Ccy1, &VSUMGLTRDTL::TDB1, &VSUMGLTRDTL::TCR1, &VSUMGLTRDTL::Balance1)};
    const bool isOneCurrency = login.Ccy2 == login.Ccy1;
    if (!isOneCurrency || oneCurrency == OneCurrency::KeepsSecondTotals) {
        // With USD as both currencies, the second row's fields are named "Debit USD (2)" and so
        // on, which keeps them distinct from the first row's, and the row carries no label.
        grid.add(row(isOneCurrency ? login.Ccy2 + " (2)" : login.Ccy2, isOneCurrency ? QString() : login.Ccy2,
                     &VSUMGLTRDTL::TDB2, &VSUMGLTRDTL::TCR2, &VSUMGLTRDTL::Balance2));
    }
    return grid;
}

} // namespace vanto
