/*
 * Browses account balances by entity, period and currency, with totals below and the subsidiary
 * ledger one step away. The three choices are members that the filter and the totals read afresh,
 * so a change reaches both. checkTotals() runs on opening, after each choice and after a visit to
 * the ledger.
 */
#include "vanto/inquiry/summary_balance.h"

#include "books/records/company.h"
#include "suite/reports/printing.h"
#include "vanto/inquiry/controls.h"
#include "vanto/inquiry/subsidiary_ledger.h"

namespace vanto {
namespace {

class SummaryBalance : public Browse<AccountBalance> {
public:
    // Entity and period start from the login's current ones; changing them here alters only this
    // window's copies.
    SummaryBalance(Context& context, Request request)
        : Browse(context, "TBalanceSum", "Account Summary Balance", request),
          entity_(login().CurrentEntityID), period_(login().CurrentPeriod)
    {
        setRights("Access|SubLedger|Print |Period ID|Entity ID");
        setCounted();

        rows().orderBy(&AccountBalance::Code).where([this] { return chosenRows(); }).height(14);
        rows().column("Code", &AccountBalance::Code);
        rows().column("Description", &AccountBalance::LongDesc);
        addBalanceColumns(rows(), "Beginning", amountPicture(db()), currency_);
        // Keeps the totals row in step with the list, as both come from chosenRows().
        onReread([this] { totals_ = storedTotals(); });

        // Every entity, whatever range the login works in.
        const auto entities = choicesOf(db().all<KXEntity>(), &KXEntity::EntityID, &KXEntity::Description);
        // Adds the check to a field and hands the same field back, so that needs() can still be
        // chained to it.
        const auto choice = [this](Field& field) -> Field& {
            return field.onAccept([this] { checkTotals(); });
        };
        setBody(Stack{
            Row{Fields{{"Entity ID:",
                        choice(dropList(entity_, entities)).needs("Entity ID", WhenMissing::Disable)}},
                Fields{{"Period ID:",
                        choice(periodList(*this, period_)).needs("Period ID", WhenMissing::Disable)}},
                Fields{{"Currency", choice(currencyChoice(*this, login(), currency_))}}},
            rows().searchBar(), rows(), balanceTotalsRow(*this, label("Total :"), "Beginning", totals_)});

        Action& ledger = action("&Subsidiary Ledger").needs("SubLedger", WhenMissing::Hide);
        ledger.enabledWhen(rows().hasRow()).does([this] {
            // The period is taken from the row, as the account is, so the ledger matches the
            // balance that was highlighted.
            const AccountBalance balance = rows().highlighted();
            showSubsidiaryLedger(this->context(), balance.COAID, balance.PeriodID);
            checkTotals();
        });
        rows().opens(ledger);
        setCommands(Row{ledger, suite::printButton(*this, "5510057", "Account Summary Balance")
                                    .needs("Print", WhenMissing::Hide)});
    }

private:
    Sql chosenRows() const { return AccountBalance::of(entity_, period_); }
    Figures storedTotals() const
    {
        return balanceTotals(db(), AccountBalance::table(), chosenRows(), currency_);
    }

    void opening() override { checkTotals(); }

    // Works on freshly summed figures, not on totals_. A beginning total of 0 with an ending total
    // of 500 brings the warning, while 0 with 0, or any beginning other than 0, passes silently.
    // The list is refreshed before the message is shown.
    void checkTotals()
    {
        const Figures totals = storedTotals();
        if (totals.beginning.isZero() && !totals.ending().isZero()) {
            refresh();
            tell(warning("GL Balance must be reset !"));
        }
    }

    QString entity_;
    int period_;
    AmountKind currency_ = AmountKind::First;
    Figures totals_;
};

} // namespace

std::optional<GLBalance> browseSummaryBalance(Context& context, Request request)
{
    const auto selected = SummaryBalance(context, request).run();
    // The browse returns a row of AccountBalance, but callers want the GLBalance record, found by
    // account and period. The result is empty both when nothing was chosen and when that record is
    // not found.
    return selected ? context.db().find<GLBalance>(selected->COAID, selected->PeriodID) : std::nullopt;
}

} // namespace vanto
