// The journal form's lines: their list and commands, the totals, and templates.

#include "vanto/journals/entry/corrections.h"
#include "vanto/journals/entry/form_window.h"
#include "vanto/journals/lines/line_form.h"
#include "vanto/journals/templates/use_template.h"

namespace vanto {

Item JournalForm::linesArea()
{
    lines_.height(9).enabledWhen([this] { return areLinesReady(); });
    const Edits edits =
        lines_.editedBy([this](Request request, const GLTRDtl& line) { return editLine(request, line); });
    // An existing system journal keeps its set of lines: they can be opened, but neither added nor
    // deleted.
    const Rule takesLines = [this] {
        return isEditable() && state_.type.EDIT_ && (isNew() || !isKind(JournalKind::System));
    };
    edits.needRights(WhenMissing::Hide);
    // The tabs and "Cost Center" have the usual keys of these two.
    edits.change.text("Chan&ge").evenInView();
    edits.remove.text("De&lete").enabledWhen(takesLines);
    // The key works from the header too, where a new journal has the focus.
    edits.insert.key("Ins").enabledWhen(takesLines);

    Row commands{edits.insert, edits.change, edits.remove};
    if (isKind(JournalKind::System)) {
        commands.add(
            action("&Change Description")
                .visibleWhen([this] { return login().isSupervisor() || !has("Restrict Change Desc"); })
                .enabledWhen([this] { return !lines_.isEmpty() && !state_.header.Posted; })
                .does([this] { editLineDescription(context(), lines_.highlighted()); }));
    }
    commands.add(action("&Cost Center")
                     .needs("Cost Center", WhenMissing::Hide)
                     .evenInView()
                     .enabledWhen([this] {
                         // current() is tested first, since an empty list has no line to ask for
                         // its HasGroups.
                         return areLinesReady() && lines_.current() && lines_.current()->HasGroups;
                     })
                     .does([this] {
                         storeWhatLinesNeed();
                         // A system journal's splits are only shown, which is what a view needs.
                         const JournalKind kind = isViewing() ? JournalKind::System : style_.kind;
                         allocateJournalLine(context(), lines_.highlighted(), kind);
                     }));
    commands.add(stretch);

    const auto description = [this] { return lines_.current() ? lines_.current()->Description : QString(); };
    return Stack{lines_,
                 Row{Stack{commands, Fields{{"Line Description", display(description, "@s1000").lines(2)}}},
                     totalsGrid(*this, login(), totals_, style_.form.oneCurrency)}};
}

// A new journal needs a type, a date, a rate period and, unless it is a system journal, a batch.
// An existing one without lines may have its period changed from 5 to 7 and stay ready, because
// storeWhatLinesNeed() stores the header first; if the change was to 0, the lines stay closed
// until a period is given.
bool JournalForm::areLinesReady() const
{
    if (!isNew())
        return !linesAwaitNewRates() && (!hasOtherRatePeriod() || record().XRPeriod != 0);
    return !record().JournalType.isEmpty() && record().TRDate.isValid() && record().XRPeriod != 0 &&
           (!record().BatchID.isEmpty() || isKind(JournalKind::System)) && !linesAwaitNewRates();
}

/// Lines are converted at the stored header's rates. A changed journal's other edits can still be cancelled.
void JournalForm::storeWhatLinesNeed()
{
    if (isNew() || hasOtherRates())
        storeNow();
}

std::optional<GLTRDtl> JournalForm::editLine(Request request, const GLTRDtl& line)
{
    if (request != Request::Change) {
        // Read again from the database, because state_ may be older than an approval made by
        // somebody else. Opening a line for change skips this test.
        const JournalState now = journalState(db(), key());
        if (now.header.Approved || now.underApproval) {
            refuse(Message{request == Request::Insert ? "Cannot insert detail to approved transaction."
                                                      : "Cannot delete detail from approved transaction."});
        }
    }
    // The header goes first, since the line is edited against the stored journal's key and rates.
    storeWhatLinesNeed();
    return editJournalLine(context(), isViewing() ? Request::View : request, key(), line, style_.kind);
}

void JournalForm::expandTemplate()
{
    // Reads the mark and clears it, so that a later id typed by hand does not count as picked.
    const bool wasPicked = std::exchange(templateWasPicked_, false);
    // A system journal gets the simple formulas and a general one all of them. On the budget form
    // it depends on how the id came: from the lookup the simple ones, typed by hand all.
    const bool isSimple = isKind(JournalKind::System) || (isKind(JournalKind::Budget) && wasPicked);
    storeWhatLinesNeed();
    useTemplate(context(), key(), templateId_, templateAmount_,
                isSimple ? Formulas::FixedAndFactor : Formulas::All);
}

} // namespace vanto
