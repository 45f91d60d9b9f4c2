/*
 * Shows the account balances of a cost center for a period, with totals, and leads on to the
 * splits behind them or a printed summary. The chosen group filters the cost centers; the
 * highlighted cost center, period, account type and entity range then filter the accounts through
 * chosenRows(). The totals use that same condition. readState() records what the lists were read
 * for, and the highlight handlers compare against it to tell the user's moves from those caused by
 * rereading.
 */
#include "vanto/inquiry/cost_center_summary.h"

#include "books/records/cost_centers.h"
#include "suite/reports/printing.h"
#include "ui/translator.h"
#include "vanto/accounts/account_selector.h"
#include "vanto/costcenters/figures_report.h"
#include "vanto/inquiry/controls.h"
#include "vanto/inquiry/cost_center_details.h"
#include "vanto/periods/range_posting.h"

namespace vanto {
namespace {

void printCostCenter(suite::Report& report)
{
    printCostCenterFigures(report, report.parameter<int>("CurrentPeriod"),
                           {report.parameter<int>("Group"), report.parameter<QString>("CostCenter")});
}

// The names "GLC8:CC_No" and "GLC8:CC_ID" must match the values that printSummary() hands over.
const suite::BuiltInReport
    oneCostCenter({.id = "5510041",
                   .title = "Cost Center Quick Summary",
                   .parameters = {suite::systemParameter("CurrentPeriod"),
                                  suite::boundParameter("Group", "GLC8:CC_No", "Number"),
                                  suite::boundParameter("CostCenter", "GLC8:CC_ID")},
                   .fill = printCostCenter});

QString titleFor(Context& context)
{
    const ShownEntityRange entities = shownEntityRange(context.db(), context.login());
    // The sentence is translated before its placeholders are filled, because the lookup needs the
    // fixed text. Both names go in with one arg call, so a "%2" inside the first name would be
    // left alone.
    return ui::translated("Cost Center Quick Summary (From Entity: %1 To Entity: %2)")
        .arg(entities.first, entities.last);
}

class CostCenterSummary : public Window {
public:
    explicit CostCenterSummary(Context& context)
        : Window(context, "TCCSummary", titleFor(context)), period_(login().CurrentPeriod),
          centers_(list<GLCostCenter>()), accounts_(list<CostCenterBalance>())
    {
        setRights("Access|Print Summary|Detail");
        setCounted();

        centers_.named("Cost Centers").savesLayout("SQL2").height(4);
        // Evaluated when the list is read, not here: group_ gets its first value only in
        // choices(), further down.
        centers_.where([this] { return db::is(&GLCostCenter::CC_No, group_); });
        centers_.column("ID", &GLCostCenter::CC_ID);
        centers_.column("Description", &GLCostCenter::Description);

        accounts_.orderBy(&CostCenterBalance::Code).named("Accounts").savesLayout("SQL3").height(8);
        accounts_.where([this] { return chosenRows(); });
        accounts_.column("Code", &CostCenterBalance::Code);
        accounts_.column("Long Description", &CostCenterBalance::LongDesc);
        // currency_ goes in by reference. All eight columns exist, and the choice merely decides
        // which four are visible.
        addBalanceColumns(accounts_, "Begin", amountPicture(db()), currency_);

        followUser();

        const Row total{label("Total:"), note([this] { return currencyCode(login(), currency_); })};
        setBody(Stack{Row{choices(), Stack{heading("Cost Center Description"), centers_}},
                      Row{heading("Account Summary"), searchBox()}, accounts_,
                      balanceTotalsRow(*this, total, "Begin", totals_)});

        Action& details = action("Cost Center &Details").needs("Detail", WhenMissing::Hide);
        accounts_.opens(details.enabledWhen(accounts_.hasRow()).does([this] { showDetails(); }));
        Action& print = action("&Print").needs("Print Summary", WhenMissing::Hide);
        print.enabledWhen(accounts_.hasRow()).does([this] { printSummary(); });
        setButtons(Row{details, print}, closeButton());
    }

private:
    /// One locator serves both lists: it searches the one that the user was in last, the cost centers until
    /// the user has been in either. Each list keeps its own search, and the box shows the one it is on.
    Item searchBox()
    {
        Field& entry = this->entry(search_).width(200).tip("Enter search data and press tab...");
        entry.onAccept([this] { searchChosenList(); }).onEnter([this] { focus(*searched_); });
        Action& clear = action("Clear Locator").icon("clear").does([this] {
            search_.clear();
            searchChosenList();
        });
        return Fields{{"&Search:", Row{entry, clear}}};
    }

    // Keeps the text with its list before searching, so that coming back to that list brings it up
    // again.
    void searchChosenList()
    {
        searchOf(*searched_) = search_;
        searched_->search(search_);
        focus(*searched_);
    }

    QString& searchOf(const ui::ListBase& list)
    {
        return &list == &centers_ ? centersSearch_ : accountsSearch_;
    }

    /// A click or a move of the user's in a list makes it the searched one. A highlight that moves because
    /// the list was read anew for another group, cost center or choice is not the user's, and does not.
    void followUser()
    {
        centers_.onHighlight([this] {
            // Changing the group from 2 to 5 sets group_ while seenGroup_ is still 2, so a
            // highlight moved by the reread is ignored. Once readState() has run both are 5, and
            // the user's next move counts.
            if (seenGroup_ == group_)
                searchIn(centers_);
        });
        accounts_.onHighlight([this] {
            // The condition covers cost center, period, account type and entities, so a change to
            // one of these makes it differ. Currency is not part of it, as it changes no rows.
            if (seenAccounts_ == chosenRows())
                searchIn(accounts_);
        });
    }

    void searchIn(ui::ListBase& list)
    {
        searched_ = &list;
        search_ = searchOf(list);
    }

    Item choices()
    {
        const auto groups = db().all<GLCostCenterNames>("No_ > 0");
        // The first group in the result is preselected. Group 0 is never offered here, so 0 can
        // stand for having no groups at all.
        group_ = groups.empty() ? 0 : groups.front().No_;
        // A doubled ampersand shows as one, since Qt takes a single one as the mark of a shortcut
        // key.
        const Choices accountTypes{{false, "Revenues && Expenses only"},
                                   {true, "Assets && Liabilities only"}};
        return Fields{{"Cost Center Group", dropList(group_, choicesOf(groups, &GLCostCenterNames::No_,
                                                                       &GLCostCenterNames::Description))},
                      {"Period ID:", periodList(*this, period_)},
                      {"Account Type", radios(showsBalanceSheet_, accountTypes, Direction::Down)},
                      {"Currency", currencyChoice(*this, login(), currency_)}};
    }

    Sql chosenRows() const
    {
        // Null when the group has no cost centers, and then no account may match.
        const GLCostCenter* center = centers_.current();
        if (!center)
            return db::never();
        return CostCenterBalance::of(center->CC_No, center->CC_ID, period_) && inEntityRange(login()) &&
               Sql(showsBalanceSheet_ ? "AccType IN ('A', 'L')" : "AccType IN ('R', 'X')");
    }

    void readState() override
    {
        // Must use the list's own condition, or the totals would not add up to the rows above
        // them.
        totals_ = balanceTotals(db(), CostCenterBalance::table(), chosenRows(), currency_);
        seenGroup_ = group_;
        seenAccounts_ = chosenRows();
    }

    void showDetails()
    {
        const CostCenterBalance row = accounts_.highlighted();
        browseCostCenterDetails(context(), Request::None,
                                {row.PeriodID, row.COAID, row.CC_No, row.CC_ID, row.Code}, currency_);
    }

    void printSummary()
    {
        const GLCostCenter center = centers_.highlighted();
        suite::printReport(
            context(), "5510041", "Cost Center Quick Summary",
            {{"Loc:CCGroupID", group_}, {"GLC8:CC_No", center.CC_No}, {"GLC8:CC_ID", center.CC_ID}});
    }

    int group_ = 0;
    int period_;
    bool showsBalanceSheet_ = false;
    AmountKind currency_ = AmountKind::First;
    List<GLCostCenter>& centers_;
    List<CostCenterBalance>& accounts_;
    // The list that the search box acts on. It is never null, so it can be used without a check.
    ui::ListBase* searched_ = &centers_;
    QString search_;
    QString centersSearch_;
    QString accountsSearch_;
    /// What the lists were read for at the last refresh; nothing before the first.
    std::optional<int> seenGroup_;
    // While this and seenGroup_ are empty neither comparison holds, so highlights set during the
    // first read do not count as the user's.
    std::optional<Sql> seenAccounts_;
    Figures totals_;
};

} // namespace

Response showCostCenterSummary(Context& context)
{
    return CostCenterSummary(context).run();
}

} // namespace vanto
