#include "vanto/journals/entry/journal_form.h"

#include "books/allocation/split_check.h"
#include "books/company/calendar.h"
#include "books/journals/header.h"
#include "books/journals/lines.h"
#include "vanto/journals/entry/approving.h"
#include "vanto/journals/entry/form_window.h"
#include "vanto/journals/lines/line_form.h"

namespace vanto {
namespace {

/// As failingAs(), but for the routine's last step alone.
Outcome lastStepFailingAs(const FailureStyle& style, const std::function<Outcome()>& routine)
{
    try {
        return routine();
    } catch (const LastStepError& error) {
        throw ui::Refusal{style.messageFor(error), true};
    }
}

} // namespace

JournalForm::JournalForm(Context& context, Request request, const GLTRHdr& journal, const JournalStyle& style)
    : Form(context, style.form.name, request, request == Request::Insert ? GLTRHdr{} : journal),
      style_(style), lines_(addLineList(*this, login(), [this] { return key(); }, {.numbers = true})),
      approval_(*this, login(),
                {.document = [this] { return documentOf(stored()); },
                 .isApproved = [this] { return state_.header.Approved; },
                 .toggle = [this](const ApprovalRow& row) { toggleApproval(row); },
                 .namesGrouping = style.kind == JournalKind::Budget})
{
    const JournalFormStyle& form = style.form;
    setRights(form.rights);
    setTitles(form.title + " - Record Will Be Added", form.title + " - Record Will Be Changed");
    setHistoryKey(form.historyKey);
    setQuickReentry(!form.quickEntry.isEmpty() && suite::configNumber(db(), form.quickEntry) == 1);
    if (form.savesLayouts) {
        lines_.savesLayout("SQL6");
        approval_.rows().savesLayout("SQL12");
    }
    approval_.button().failsAs(FailureStyle::plain()).enabledWhen([this] {
        return !isKind(JournalKind::System) && !isLoginPeriodClosed_ &&
               state_.whyNotApprovable() == Refusal::None;
    });

    setBody(Stack{tabs({tab("&Date && No", dateAndNumber()), tab("&Status", status()), approval_.pane()}),
                  linesArea()});
    // Among the lines Enter opens one, so OK needs a key of its own.
    setButtons(immediateApproval(), Row{okButton().text("&OK"), cancelButton(), helpButton()});
    onOkInView([this] { checkViewed(); });
    if (!isNew())
        focus(lines_);
}

Item JournalForm::immediateApproval()
{
    if (isKind(JournalKind::System))
        return {};
    approvesAtOnce_ = isNew() && login().defaults.GLImmediateApprove;
    return checkBox("Immediate Approve", approvesAtOnce_)
        .needs("Immediate", WhenMissing::Hide)
        .enabledWhen([this] {
            return isNew() &&
                   (login().defaults.GLImmediateApprove || (isRepeating_ && isKind(JournalKind::General)));
        });
}

void JournalForm::prime()
{
    record().SiteID = login().CurrentSiteID;
    record().EntityID = login().CurrentEntityID;
    record().PeriodID = login().CurrentPeriod;
    if (db().find<GLBatchUsers>(login().defaults.DefaultBatchID, login().CurrentLogin))
        record().BatchID = login().defaults.DefaultBatchID;
    usesTemplate_ = hasLines_ = ratePeriodTakenWithLines_ = false;
    templateId_.clear();
    templateAmount_ = 0;

    if (!isRepeating_)
        proposeType();
    proposeDate();
    storeNow();
}

void JournalForm::readState()
{
    // The gate explains a journal that has gone better than the row can.
    state_ = journalState(db(), key());
    rereadKeepingEdits();
    state_.type = db().find<GLJournalType>(record().JournalType)
                      .value_or(GLJournalType{.Budget_ = isKind(JournalKind::Budget)});
    isLoginPeriodClosed_ = !isKind(JournalKind::Budget) && isPeriodClosed(db(), login().CurrentPeriod);
    totals_ = totalsOf(db(), key());
    hasLines_ = db().any<GLTRDtl>(key().rows());
    ratePeriod_ = db().find<KXXRPeriod>(record().XRPeriod).value_or(KXXRPeriod{});
    isUserOfBatch_ = db().find<GLBatchUsers>(stored().BatchID, login().CurrentLogin).has_value();
}

bool JournalForm::hasOtherRates() const
{
    return record().XRPeriod != stored().XRPeriod || record().XRStdRate != stored().XRStdRate;
}

/// Ends the action unless the books have agreed. What is merely missing is only pointed at.
void JournalForm::require(const Outcome& outcome)
{
    switch (outcome.refusal) {
    case Refusal::None: return;
    case Refusal::NoType: refuse(record().JournalType);
    case Refusal::NoRatePeriod: refuse(record().XRPeriod);
    case Refusal::NoBatch: refuse(record().BatchID);
    case Refusal::DateOutsidePeriod: refuse(record().TRDate, whyDateIsWrong());
    case Refusal::OpeningJournalExists: refuse(record().JournalType, openingJournalExists());
    case Refusal::NoLines: refuse(warning("Journal cannot be empty", Icon::Stop));
    case Refusal::NumberTooLong: refuse(Message{outcome.sentence()});
    case Refusal::SplitsIncomplete: highlightMisallocatedLine(); refuse(approvalRefusal(outcome));
    default: refuse(warning(outcome.sentence(), Icon::Stop));
    }
}

void JournalForm::highlightMisallocatedLine()
{
    const JournalKey journal = key();
    const int line = GLTRHdr_CheckCC(db(), journal.SiteID, journal.GLTRSys);
    lines_.highlight(GLTRDtl{journal.SiteID, journal.GLTRSys, line});
    focus(lines_);
}

/// OK stamps a changed journal and its lines with the login first, whatever its state, so the stamp stays
/// also when a check below, a field or the books refuse OK. A failing stamp is told, and OK goes on.
void JournalForm::check()
{
    if (!isNew())
        ui::guarded([this] { stampChangedJournal(db(), key(), login().CurrentLogin); });
    checkStillEditable();
}

/// Somebody else may have approved or voided the journal meanwhile. The edits can then never be saved.
void JournalForm::checkStillEditable()
{
    readState();
    if (isNew() || isEditable() || record() == stored() ||
        (!isLoginPeriodClosed_ && state_.differsOnlyInFixes(record())))
        return;
    reread();
    require(state_.editable() ? Refusal::PeriodClosed : state_.whyReadOnly());
}

void JournalForm::store()
{
    if (isStored())
        require(saveHeader(db(), stored(), record()));
    else
        record() = beginJournal(db(), record(), login().CurrentLogin);
}

void JournalForm::save()
{
    // The login's period is closed: the journal takes nothing but the stamps, which check() has written.
    if (isLoginPeriodClosed_ && !isNew())
        return;
    const auto what = isNew() ? Completing::NewJournal : Completing::ChangedJournal;
    require(lastStepFailingAs(style_.form.approvalFailure, [&] {
        return completeJournal(db(), stored(), record(), what, login().CurrentLogin);
    }));
}

void JournalForm::saved()
{
    forgetLastLineDescription();
    isRepeating_ = isNew();
    // A journal without lines has no totals to be balanced, so it waits for its approvers.
    const bool isBalanced = record().Balance1.isZero() && record().Balance2.isZero() &&
                            db().any<GLTRDtl>(JournalKey(record()).rows());
    if (approvesAtOnce_ && has("Immediate") && isBalanced &&
        approvalRowOf(db(), documentOf(record()), login().CurrentLogin)) {
        approveOrRefuse(context(), record());
        reread();
    }
}

/// OK has its own test of the splits. A system journal's cannot be corrected here.
void JournalForm::checkClose(Response response)
{
    if (response == Response::Completed || isKind(JournalKind::System))
        return;
    readState();
    if (isEditable())
        require(checkSplits(db(), key()));
}

/// OK in a view writes nothing of the journal itself. A general journal is checked as on a change, and a
/// general or system journal is given the approval rows that its type asks for; a budget journal's view only
/// closes.
void JournalForm::checkViewed()
{
    if (isKind(JournalKind::Budget))
        return;
    if (isKind(JournalKind::General))
        require(checkViewedJournal(db(), key()));
    // A failure to make them is told, and the window closes all the same.
    ui::guarded([this] {
        ui::failingAs(style_.form.approvalFailure, [this] { GLCreate_GLTRHdr_Approval(db(), key()); });
    });
}

void JournalForm::discard()
{
    if (const Outcome discarded = discardJournal(db(), key()); !discarded)
        refuse(warning("The journal is kept.|" + discarded.sentence()));
}

void JournalForm::checkDelete()
{
    requireDeletable(journalState(db(), key()).whyNotDeletable());
}

void JournalForm::erase()
{
    requireDeletable(lastStepFailingAs(FailureStyle::prefixed("KX_EditDeleteLog : "),
                                       [this] { return deleteJournal(db(), key(), login().CurrentLogin); }));
}

void JournalForm::requireDeletable(const Outcome& outcome)
{
    if (outcome == Refusal::Posted || outcome == Refusal::Approved || outcome == Refusal::UnderApproval)
        refuse(warning("Cannot delete approved journal.", Icon::Stop));
    require(outcome);
}

void JournalForm::toggleApproval(const ApprovalRow& row)
{
    check();
    if (record().XRPeriod == 0)
        refuse(record().XRPeriod);
    if (record() != stored() && !record().TRDate.isValid())
        refuse(record().TRDate);
    storeNow();
    if (!row.Approved)
        return approveOrRefuse(context(), key());
    db().transact([&] {
        const Outcome withdrawn = unapproveJournal(db(), key(), row.ApproverNo, actorOf(login()));
        if (!withdrawn)
            refuse(approvalRefusal(withdrawn));
        if (isKind(JournalKind::General))
            suite::SETCONFIG(db(), "GL_UnapprovedTransaction", "1");
    });
}

std::optional<GLTRHdr> editJournal(Context& context, Request request, const GLTRHdr& journal,
                                   JournalKind kind)
{
    return JournalForm(context, request, journal, styleOf(kind)).run();
}

void openJournal(Context& context, const JournalKey& journal)
{
    if (!context.db().any<GLTRHdr>(journal.rows()))
        return;
    const JournalState state = journalState(context.db(), journal);
    if (!state.type.JournalType.isEmpty() && !(state.type.System_ && state.type.Budget_))
        editJournal(context, Request::Change, state.header, state.kind());
}

} // namespace vanto
