/*
 * Lets the user split a document's line among cost centers, group by group, writing to a
 * SplitStore as each split is accepted. LineAllocation shows groups, shares and totals, and opens
 * SplitForm through editSplit() for a single split. Both windows keep a SplitLine read from the
 * store and read it again in readState(), so amounts, totals and the read-only state follow what
 * is stored. Closing is refused while a line that must be complete has an incomplete group. The
 * store is held by reference and must outlive the window.
 */
#include "vanto/costcenters/allocation/line_allocation.h"

#include "books/records/accounts.h"
#include "vanto/costcenters/allocation/share_form.h"
#include "vanto/costcenters/allocation/share_list.h"
#include "vanto/costcenters/allocation/split_controls.h"

namespace vanto {
namespace {

class SplitForm : public ShareForm<StoredSplit> {
public:
    // The base class is given the store's own table, and line_ is declared ahead of figures_
    // because the figures are built from it.
    SplitForm(Context& context, Request request, const SplitStore& store, const StoredSplit& split,
              ChosenBy chosenBy)
        : ShareForm(context, {"fGLTRCCDtl_ID", "fGLTRCCDtl_Desc", splitRules(lookups::splitRow)}, chosenBy,
                    request, split, store.rows()),
          store_(store), line_(store.read()),
          figures_(context, *this, line_, record(), stored().CC_ID, Derivation::ByRates, "&Percentage")
    {
        setTitle("Cost Center Detail");
        figures_.box().onAccept([this] { figures_.takeTheRest(); });
        Fields fields{{"CC No:", shownGroup()}, {"CC ID:", costCenter()}};
        figures_.addTo(fields);
        // Only the fields are disabled on a read-only line. The reason stands outside this pane,
        // and its presence is settled once, when the form is built.
        ui::Pane& shown = pane(fields).enabledWhen([this] { return !line_.readOnly; });
        setBody(line_.whyReadOnly.isEmpty() ? Item{shown} : Stack{paragraph(line_.whyReadOnly), shown});
        // OK stays enabled while viewing, so that a split of a read-only line can be looked at and
        // the form left in the usual way.
        okButton().enabledWhen([this] { return isViewing() || !line_.readOnly; });
    }

private:
    void readState() override
    {
        ShareForm::readState();
        line_ = store_.read();
    }

    // The group needs no check here, since this form displays it without letting the user change
    // it.
    void check() override
    {
        checkCostCenter();
        figures_.check();
    }

    void checkDelete() override
    {
        if (line_.readOnly)
            refuse(warning("It cannot be deleted."));
    }

    // The user may have changed CC_ID, so the id under which the split was stored goes along with
    // the new share.
    void store() override { store_.save(record().share(), stored().CC_ID).orThrow(); }
    // Deletes by the stored key, not by the record on screen, which may have been edited.
    void erase() override { store_.remove(stored().CC_No, stored().CC_ID).orThrow(); }

    const SplitStore& store_;
    SplitLine line_;
    SplitFigures figures_;
};

class LineAllocation : public AllocationEditor<StoredSplit> {
public:
    // line_ is read before bulk_ is built on it. The group is handed over as a closure, because
    // the highlighted group changes while the window is open.
    LineAllocation(Context& context, const SplitStore& store, const QString& name)
        : AllocationEditor(context, name, "Cost Center Allocation", {}, store.rows()), store_(store),
          line_(store.read()), bulk_(context, *this, store, line_, {[this] { return group(); }})
    {
        setRights("Access|Insert|Change|Delete|ShowAll");
        keepToGroupsOf(line_.account);
        addSplitColumns(shares(), login(), line_);
        shares().where(line_.splits());
        edits().needRights(WhenMissing::Hide);
        // Change stays, for looking at a split.
        for (Action* action : {&edits().insert, &edits().remove})
            action->enabledWhen([this] { return !line_.readOnly; });

        // If the account is not found, a blank record stands in and the window opens all the same.
        const GLCOA account = db().find<GLCOA>(line_.account).value_or(GLCOA{});
        auto& totalAmount = display([this] { return line_.allocation.total(group()).amount; }, "@n-24.4");
        setBody(Stack{
            Fields{{"Account Code:", note(account.Code)},
                   {"Description:", note(account.LongDesc)},
                   {"Amount:", lineAmounts()}},
            bulk_.templateFields(),
            lists(splitPercent, totalAmount.named("Total Amount")),
        });
        setButtons(bulk_.showAllButton().needs("ShowAll", WhenMissing::Disable), closeButton());
        focus(shares());
    }

private:
    // Builds one row with an amount and its currency for each side that the login shows; sides
    // that are not shown leave no gap.
    Item lineAmounts()
    {
        Row amounts;
        for (const Side side : allSides) {
            if (!isShown(login(), side))
                continue;
            amounts.add(
                display([this, side] { return line_.allocation.whole.amounts.entered(side); }, "@n-24.4"));
            amounts.add(note(currencyOn(login(), line_.currency, side)));
        }
        return amounts;
    }

    std::optional<StoredSplit> edit(Request request, StoredSplit split) override
    {
        return editSplit(context(), request, store_, split);
    }

    // Runs from AllocationEditor::readState(). Besides returning the percentage it renews line_,
    // on which the total amount, the line's amounts and the Insert and Delete commands depend.
    Decimal readTotalPercent() override
    {
        line_ = store_.read();
        return line_.allocation.total(group()).percent;
    }

    // Reads the store afresh instead of relying on line_. incompleteGroup() answers 0 when no
    // group is short or over, and a line that need not be complete may close regardless. The
    // faulty group is highlighted before the refusal, so the user sees which one the message
    // concerns.
    void checkClose(Response) override
    {
        const SplitLine line = store_.read();
        const int group = line.allocation.incompleteGroup();
        if (group == 0 || !line.mustBeComplete())
            return;
        turnToGroup(group);
        refuse(splitsDifferFromLine());
    }

    const SplitStore& store_;
    SplitLine line_;
    BulkAllocation bulk_;
};

} // namespace

Response allocateLine(Context& context, const SplitStore& store, const QString& name)
{
    return LineAllocation(context, store, name).run();
}

std::optional<StoredSplit> editSplit(Context& context, Request request, const SplitStore& store,
                                     const StoredSplit& split, ChosenBy chosenBy)
{
    // The line is read at this moment, so the proposed split takes account of the splits stored so
    // far.
    const StoredSplit edited = request == Request::Insert ? store.read().splitOn(split.CC_No) : split;
    return SplitForm(context, request, store, edited, chosenBy).run();
}

} // namespace vanto
