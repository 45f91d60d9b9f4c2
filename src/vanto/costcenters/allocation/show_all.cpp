/*
 * Spreads one line over the cost centers of a group in a single list, working on a WorkSet instead
 * of the stored allocation. The constructor fills the set, toggling, prorating and saving a row
 * change it, and readState copies the highlighted row into the members that the entry fields edit.
 * The final check looks at the set as a whole, and the store is changed only in complete. A
 * percentage that was typed but not saved to its row is therefore neither checked nor stored.
 */
#include "books/allocation/work_set.h"
#include "ui/translator.h"
#include "vanto/costcenters/allocation/line_allocation.h"
#include "vanto/costcenters/allocation/split_controls.h"

namespace vanto {
namespace {

class ShowAll : public Dialog {
public:
    ShowAll(Context& context, const SplitStore& store, const SplitLine& line, int group)
        : Dialog(context, "fShowAllCCID",
                 ui::translated("Choose CC ID for CC No") + QString(" '%1'").arg(group)),
          store_(store), set_(failingAs(FailureStyle::prefixed("KX_InsCCIDTemp : "),
                                        [&] { return KX_InsCCIDTemp(db(), line.allocation, group); })),
          list_(listOf<Entry>([this] { return set_.rows(); }))
    {
        addColumns(line);
        Action& toggle = action("Select or Deselect").enabledWhen(list_.hasRow()).does([this] {
            set_.toggle(shown_.share.costCenter);
            // Toggling stays on the same cost center, and readState reloads the two figures only
            // when the cost center changes. Without this, the fields would keep the figures from
            // before the toggle.
            percent_ = amount_ = 0;
        });
        list_.height(10).opens(toggle).onKey("Space", toggle);

        const Rule isSelected = [this] { return shown_.selected; };
        Action& save = action("&Save changes and go to the next row").enabledWhen(list_.hasRow());
        save.does([this] { saveAndGoOn(); });
        Action& prorate = action("&Prorate").does([this] {
            set_.KX_ProrateCCID();
            // Emptying the shown row makes readState find a different cost center, so that it
            // loads the prorated figures into the entry fields.
            shown_ = {};
        });

        const Fields current{
            {"CC ID", Row{display([this] { return shown_.share.costCenter; }, "@s10"),
                          note([this] { return shown_.description; })}},
            {"Pct", entry(percent_, splitPercent)
                        .enabledWhen(isSelected)
                        .onAccept([this] { amount_ = set_.amountOf(percent_); })
                        .onEnter([&save] { save.trigger(); })},
            {"Amount", Row{display(amount_, "@n-25.4"), save}},
        };
        const Fields total{
            {"TOTAL", Row{display([this] { return set_.total().percent; }, splitPercent), label("%"),
                          display([this] { return set_.total().amount; }, "@n-24.4").named("Total Amount")}}};
        setBody(Stack{list_.searchBox(), list_,
                      Row{label("*Double click to select or deselect each CC ID"), stretch, total}, current});
        setButtons(prorate, Row{okButton().text("&OK"), cancelButton()});
        focus(list_);
    }

private:
    using Entry = WorkSet::Row;

    void addColumns(const SplitLine& line)
    {
        list_.markColumn("S", &Entry::selected);
        list_.column(
            "CC ID", [](const Entry& row) { return row.share.costCenter; }, "@s10");
        list_.column("Description", &Entry::description, "@s40");
        list_.column(
            "Pct", [](const Entry& row) { return row.share.percent; }, splitPercent);
        // The side is copied into the callback, so the column does not depend on the line after
        // construction.
        list_.column(
            currencyOn(login(), line.currency, line.side()),
            [side = line.side()](const Entry& row) { return row.share.amounts.entered(side); }, "@n-24.4");
    }

    void saveAndGoOn()
    {
        // The share has to be written before the highlight moves, while shown_ is still the edited
        // row. The test after the refresh concerns the next row: if it is not selected, its
        // percentage is disabled, so the focus returns to the list, where Space can select it.
        set_.setShare(shown_.share.costCenter, percent_, amount_);
        list_.highlightNext();
        focus(percent_);
        refresh();
        if (!shown_.selected)
            focus(list_);
    }

    void readState() override
    {
        const Entry current = list_.isEmpty() ? Entry{} : *list_.current();
        // A refresh on the same row must not overwrite a percentage being typed, so the figures
        // are loaded only for another cost center. shown_ itself is renewed each time, because a
        // toggle changes the row's selected mark.
        if (current.share.costCenter != shown_.share.costCenter) {
            percent_ = current.share.percent;
            amount_ = current.share.amounts.entered(set_.whole().side);
        }
        shown_ = current;
    }

    void check() override
    {
        const Outcome checked = set_.check();
        // Only a zero share has its own message. Any other refusal by the set is reported as a
        // total that differs from the line.
        if (checked == Refusal::ZeroShare)
            refuse(warning("There are CC ID with zero percent"));
        if (!checked)
            refuse(splitsDifferFromLine());
    }

    void complete() override
    {
        // A failed copy throws here, so the dialog is not completed as if the split had been
        // stored.
        failingAs({"KX_CopyCCID= ", "File Error", Icon::Stop}, [this] {
            return store_.change([this](Allocation& allocation) { return KX_CopyCCID(set_, allocation); });
        }).orThrow();
        Dialog::complete();
    }

    const SplitStore& store_;
    // Must stay declared before list_: members are initialised in this order, and the list's
    // callback reads the rows of the set.
    WorkSet set_;
    List<Entry>& list_;
    /// The highlighted row, and its percentage and amount as they are being edited. The amount is the row's
    /// own until a percentage is typed.
    Entry shown_;
    Decimal percent_;
    Decimal amount_;
};

} // namespace

Response showAllCostCenters(Context& context, const SplitStore& store, int group)
{
    return ShowAll(context, store, store.read(), group).run();
}

} // namespace vanto
