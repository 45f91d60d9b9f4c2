/*
 * Shows the splits of one cost center group in a list and edits one split at a time beside it.
 * Loading a row copies it into split_ and keeps its stored cost center in replacing_, which tells
 * a save whether to change that split or add a new one. Writes go through store_, after which
 * startOver() empties the edit area and refreshes the window. The buttons and totals consult
 * line_, so the form must call readState() whenever it reads its own state.
 */
#include "vanto/journals/lines/split_sheet.h"

#include "vanto/costcenters/allocation/line_allocation.h"

namespace vanto {

// A journal whose approval is only under way counts as much as one fully approved.
bool approvalHasBegun(db::Database& db, const JournalKey& journal)
{
    const JournalState state = journalState(db, journal);
    return state.header.Approved || state.underApproval;
}

// The members are built in the order the header declares them: table_ reads from store_, list_
// from table_, and the controls are handed split_, line_ and replacing_. `stored` is kept by
// reference and has to outlive the sheet.
SplitSheet::SplitSheet(Context& context, ui::Window& window, const GLTRDtl& stored, LineAccess access,
                       QString saveRefusal)
    : context_(context), window_(window), stored_(stored), saveRefusal_(std::move(saveRefusal)),
      store_(context.db(), stored, access), table_(Named<StoredSplit>::over(store_.rows())),
      list_(window.list<Named<StoredSplit>>(table_)),
      costCenter_(context, window, splitRules(lookups::splitSheet), ChosenBy::Id, split_.CC_No, split_.CC_ID),
      figures_(context, window, line_, split_, replacing_, Derivation::ByColumn, "&Percentage?"),
      bulk_(context, window, store_, line_,
            {.group = [this] { return split_.CC_No; },
             .before = [this] { refuseIfApproved("Cannot change detail from approved transaction."); },
             .after = [this] { startOver(); }})
{
    declareList();
    bulk_.showAllButton().needs("Show All", WhenMissing::Hide);
    Field& group =
        window.dropList(split_.CC_No, [this] { return groupChoices(window_.db(), line_.account); });
    // Another group starts its edit area afresh, over the template fields, at its cost center.
    group.evenInView().onAccept([this] {
        startOver();
        window_.focusAhead(costCenter_.field());
    });

    const auto total = [this] { return line_.allocation.total(split_.CC_No); };
    const Row totals{window.display([total] { return total().percent; }, splitPercent),
                     window.display([total] { return total().amount; }, "@n-24.4").named("Total Amount")};
    const Stack splits{list_, Row{stretch, Fields{{"TOTAL:", totals}}}};
    // The two ways of filling a whole group stand together, which leaves the row under the edit area short
    // enough for the list beside it.
    pane_ = &window.group("Cost Center",
                          Stack{Row{Fields{{"Cost Center &Group :", group}},
                                    Fields{{"Cost Center No:", window.display(split_.CC_No, "@n_3")}},
                                    stretch, bulk_.templateFields(), bulk_.showAllButton()},
                                Row{editArea(), splits}});
}

void SplitSheet::declareList()
{
    list_.column("CC ID", &StoredSplit::CC_ID);
    list_.column("CC Description", &Named<StoredSplit>::CenterName, "@s20");
    addSplitColumns(list_, context_.login(), line_);
    list_.height(5).savesLayout().where([this] { return line_.splits() && Sql("CC_No = ?", split_.CC_No); });
    list_.onHighlight([this] {
        if (followsHighlight_)
            load();
    });
    // After startOver() a row may be highlighted while the edit area is empty, so Change loads it
    // explicitly.
    list_.opens(window_.action("Change").evenInView().enabledWhen(list_.hasRow()).does([this] {
        load();
        window_.focus(costCenter_.field());
    }));
}

Item SplitSheet::editArea()
{
    Action& save = window_.action([this] { return QString(replacing_.isEmpty() ? "Save" : "Change"); });
    // A full group takes no new split, but those it has can still be changed.
    save.does([this] { this->save(); }).enabledWhen([this] {
        return !replacing_.isEmpty() || !line_.allocation.isFull(split_.CC_No);
    });
    Action& clear = window_.action("Clear").does([this] {
        this->clear();
        window_.focus(costCenter_.field());
    });
    Action& remove = window_.action("Delete").needs("Delete", WhenMissing::Hide).enabledWhen(list_.hasRow());
    list_.onKey("Del", remove.does([this] { this->remove(); }));
    figures_.onEnter([&save] { save.trigger(); });
    // With no cost center entered, or with Save unusable, Enter goes to OK; otherwise it saves the
    // split.
    costCenter_.field().onEnter([this, &save] {
        (split_.CC_ID.isEmpty() || !save.isUsable() ? window_.okButton() : save).trigger();
    });

    Fields fields{
        {"Cost Center &ID:", costCenter_.field()},
        // A note, which leaves the spare width to the list beside it.
        {"Description:", window_.note([this] { return costCenter_.description(); })},
    };
    figures_.addTo(fields);
    return window_.pane(Stack{fields, Row{save, clear, remove}}).enabledWhen([this] {
        return !line_.readOnly;
    });
}

void SplitSheet::readState()
{
    line_ = store_.read();
    const std::vector<int>& groups = line_.allocation.groups;
    // The shown group stays if the line still has it. With groups 2 and 5, a CC_No of 3 turns to
    // 2; with no groups it becomes 0.
    if (std::ranges::count(groups, split_.CC_No) == 0)
        split_.CC_No = groups.empty() ? 0 : groups.front();
    costCenter_.readState();
}

void SplitSheet::startOver()
{
    clear();
    followsHighlight_ = false;
    window_.refresh();
    followsHighlight_ = true;
}

void SplitSheet::turnTo(int group)
{
    // Turning to the group already shown keeps a half-entered split.
    if (std::exchange(split_.CC_No, group) != group)
        startOver();
    // A full group takes no further split, so one of its own has to change.
    if (replacing_.isEmpty() && line_.allocation.isFull(group))
        window_.focus(list_);
    else
        window_.focus(costCenter_.field());
}

void SplitSheet::load()
{
    if (list_.isEmpty())
        return;
    split_ = *list_.current();
    // The user may overwrite split_.CC_ID, so the row to replace is remembered apart from it.
    replacing_ = split_.CC_ID;
}

void SplitSheet::clear()
{
    split_ = {.CC_No = split_.CC_No};
    replacing_.clear();
}

void SplitSheet::save()
{
    refuseIfApproved(saveRefusal_);
    if (split_.CC_ID.isEmpty())
        window_.refuse(costCenter_.field());
    // The check has to see the splits as stored now, not as of the last refresh.
    line_ = store_.read();
    figures_.check();
    // A failed save throws here and leaves the entry in the edit area.
    store_.save(split_.share(), replacing_).orThrow();
    // This comes before startOver(), which empties the cost center it looks for.
    list_.highlight(line_.splitOn(split_.CC_No, split_.CC_ID));
    startOver();
    window_.focus(costCenter_.field());
}

void SplitSheet::remove()
{
    refuseIfApproved("Cannot delete detail from approved transaction.");
    editSplit(context_, Request::Delete, store_, list_.highlighted());
    startOver();
}

void SplitSheet::refuseIfApproved(const QString& text)
{
    // Callers rely on refuse() not returning, since the write follows.
    if (approvalHasBegun(window_.db(), stored_))
        window_.refuse(Message{text});
}

} // namespace vanto
