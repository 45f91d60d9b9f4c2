/*
 * Lists the cost-center splits behind one row of the summary. browseCostCenterDetails finds the
 * account and builds the ledger, from which the window takes its rows, heading and figures. The
 * figures are read at opening, in the currency the caller chose, while readState() decides anew
 * whether the highlighted split has a source to open. Both buttons reduce that split to its
 * journal key and open documents from it.
 */
#include "vanto/inquiry/cost_center_details.h"

#include "books/company/calendar.h"
#include "books/records/cost_centers.h"
#include "vanto/accounts/account_selector.h"
#include "vanto/inquiry/controls.h"
#include "vanto/inquiry/source_documents.h"
#include "vanto/journals/entry/journal_form.h"

namespace vanto {
namespace {

JournalKey journalOf(const ListedSplit& split)
{
    return {split.SiteID, split.GLTRSys};
}

class CostCenterDetails : public Browse<ListedSplit> {
public:
    // The ledger is moved into ledger_, so the body must read the member and not the parameter.
    CostCenterDetails(Context& context, Request request, CostCenterLedger ledger, AmountKind currency)
        : Browse(context, "TCCSummaryDtl", "Cost Center Details", request), ledger_(std::move(ledger)),
          currency_(currency)
    {
        setRights("Access|Journal|Source", "TCCSUmmaryDetail");
        addColumns();
        const QString code = currencyCode(login(), currency);
        const Fields beginning{
            {"Beginning:",
             Row{note(code), display(figures_.posted.beginning, amountPicture(db())).named("Beginning")}}};
        // Keeps the posted line visible even when nothing has been posted.
        const auto always = [] { return true; };
        setBody(Stack{subject(), Row{stretch, beginning}, rows(),
                      ledgerTotalsGrid(*this, figures_, "Unposted", always, code)});

        Action& journal =
            action("&Journal").needs("Journal", WhenMissing::Disable).enabledWhen(rows().hasRow());
        // Opening a row in the list runs the same action as the button.
        rows().opens(journal.does([this] { openJournal(this->context(), journalOf(rows().highlighted())); }));
        Action& source =
            action("S&ource").needs("Source", WhenMissing::Disable).failsAs(FailureStyle::plain());
        // hasSource_ is read at each check, so the button follows what readState() last found.
        source.enabledWhen([this] { return hasSource_; }).does([this] {
            openSourceDocument(this->context(), journalOf(rows().highlighted()));
        });
        setCommands(Row{journal, source});
    }

private:
    void addColumns()
    {
        using R = ListedSplit;
        rows().where(ledger_.splits()).savesLayout().height(12);
        rows().markColumn("P", &R::Posted);
        rows().column("Journal No", &R::JournalNo);
        rows().column("Date", &R::TRDate);
        rows().column("Manual Ref.", &R::ManualRef);
        rows().column("Remarks", &R::Remarks);
        rows().column("Line Description", &R::Description);
        // The currency is fixed for the life of the window, so only one pair of columns is added,
        // such as DB2 and CR2 for the second.
        const bool isFirst = currency_ == AmountKind::First;
        rows().column("Debit", isFirst ? &R::DB1 : &R::DB2, amountPicture(db())).blankWhenZero();
        rows().column("Credit", isFirst ? &R::CR1 : &R::CR2, amountPicture(db())).blankWhenZero();
    }

    Item subject()
    {
        // Holds the text by value, because group and center below are locals that are gone by the
        // time the control is drawn.
        const auto shown = [this](const QString& text) -> Item { return display([text] { return text; }); };
        const auto group = db().find<GLCostCenterNames>(ledger_.group).value_or(GLCostCenterNames{});
        const auto center =
            db().find<GLCostCenter>(ledger_.group, ledger_.costCenter).value_or(GLCostCenter{});
        return Row{
            Fields{{"Account Code:", shown(ledger_.account.Code)}, {"", shown(ledger_.account.LongDesc)}},
            Fields{{"Cost Center Name:", shown(group.Description)},
                   {"Cost Center Description:", shown(center.Description)}}};
    }

    void opening() override { figures_ = ledger_.figures(db(), currency_, inEntityRange(login())); }

    /// From here no document of a closed period is opened, and none of the fixed assets.
    void readState() override
    {
        // Cleared first, so that an early return leaves the source button disabled and not as the
        // previous row had it.
        hasSource_ = false;
        if (rows().isEmpty() || isPeriodClosed(db(), ledger_.period))
            return;
        // The current row may be dereferenced here because an empty list has already returned.
        const QString module = sourceModule(db(), journalOf(*rows().current()));
        hasSource_ = !module.isEmpty() && module != "FA";
    }

    CostCenterLedger ledger_;
    AmountKind currency_;
    LedgerFigures figures_;
    bool hasSource_ = false;
};

} // namespace

std::optional<vGLTRCCDtl> browseCostCenterDetails(Context& context, Request request,
                                                  const vGLCCAccountSummary& row, AmountKind currency)
{
    const auto account = context.db().first<GLCOA>(db::is(&GLCOA::Code, row.Code));
    if (!account)
        return {};
    return CostCenterDetails(context, request, {*account, row.PeriodID, row.CC_No, row.CC_ID}, currency)
        .run();
}

} // namespace vanto
