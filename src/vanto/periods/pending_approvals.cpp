/*
 * Shows the current period's journals that wait for the login's approval, with the details of the
 * highlighted one, and approves them singly or together. The scope and the open state of the
 * period are fixed when the window is built, and the list and the approvals work from them. The
 * journal panel follows the list's current row through a callback and is read again in
 * readState(). A single approval goes through approveJournal(), whose refusals become messages
 * here, while approving all is one long database step.
 */
#include "vanto/periods/pending_approvals.h"

#include "books/company/calendar.h"
#include "suite/open_windows.h"
#include "ui/translator.h"
#include "vanto/inquiry/journal_panel.h"
#include "vanto/journals/entry/approving.h"

namespace vanto {
namespace {

// Starts from the general approval message and changes two cases: an unbalanced journal gets
// another text, and UserMustApproveFirst keeps its text but gets another caption.
Message refusalMessage(const Outcome& refused)
{
    Message message = approvalRefusal(refused);
    if (refused == Refusal::Unbalanced)
        message = warning("Cannot approve unbalanced journal.");
    if (refused == Refusal::UserMustApproveFirst)
        message.caption = "Error";
    return message;
}

class PendingWindow : public Window {
public:
    // Members are initialised in the order of their declaration: isOpen_ reads scope_.period and
    // journal_ calls back into pending_, so moving those fields would break this. The callback
    // gives an empty header for an empty list, because there is then no current row to
    // dereference.
    explicit PendingWindow(Context& context)
        : Window(context, "TApproval",
                 ui::translated("GL Pending Approval for User") + " : " + context.login().CurrentLogin +
                     " / " + context.login().CurrentName),
          scope_{login().SiteID1, login().SiteID2,       login().Entity1,
                 login().Entity2, login().CurrentPeriod, login().CurrentLogin},
          isOpen_(!isPeriodClosed(db(), scope_.period)), pending_(list<PendingApproval>()),
          journal_(*this, [this] { return pending_.isEmpty() ? GLTRHdr{} : GLTRHdr(*pending_.current()); })
    {
        setRights("Access|Approve|ApproveAll|Cost Center");
        setCounted();

        pending_.named("Journals").where(scope_.condition()).savesLayout("SQL3").height(5);
        pending_.column("Date", &PendingApproval::TRDate);
        pending_.column("Journal No", &PendingApproval::JournalNo);
        pending_.column("Manual Ref", &PendingApproval::ManualRef);

        // A closed period blocks general journals, but a budget journal can still be approved in
        // it. The rule depends on the highlighted journal, so it can change as the user moves
        // through the list.
        const Rule canApprove = [this] {
            return !pending_.isEmpty() && (isOpen_ || journal_.type().Budget_);
        };
        Action& one = action("Appro&ve").needs("Approve", WhenMissing::Hide).enabledWhen(canApprove);
        one.failsAs(FailureStyle::plain()).does([this] { approve(); });
        Action& all = action("Approve &All").needs("ApproveAll", WhenMissing::Hide).enabledWhen(canApprove);
        all.does([this] { approveAll(); });

        auto& kind =
            heading([this] { return journal_.type().Budget_ ? "Budget Journal" : "General Journal"; });
        setBody(Stack{Row{Stack{pending_.searchBox(), pending_}, Stack{kind, journal_.heading("XRate ID:")}},
                      journal_.lines().savesLayout().height(7),
                      journal_.footing(OneCurrency::KeepsSecondTotals)});
        setButtons(Row{one, all, journal_.costCenterButton().needs("Cost Center", WhenMissing::Hide)},
                   closeButton());
        focus(pending_);
    }

private:
    // The notice is made on opening, not in the constructor, and is released with the window.
    void opening() override { notice_.emplace(suite::SETCOUNTPENDAPPROVAL); }
    void readState() override { journal_.read(); }

    /// A journal or an approval row that has gone meanwhile simply leaves the list.
    void approve()
    {
        const JournalKey journal = pending_.highlighted();
        // The list may be older than the database, so the journal is looked up again before it is
        // approved.
        if (!db().any<GLTRHdr>(journal.rows()))
            return;
        const Outcome approved = approveJournal(db(), journal, scope_.login, OrderCheck::AlwaysByUser);
        // NotApprover is passed over without a message, since it is the answer when the approval
        // row has gone; the other refusals are shown.
        if (!approved && approved != Refusal::NotApprover)
            refuse(refusalMessage(approved));
    }

    void approveAll()
    {
        if (isOpen_) {
            // The list's condition is taken before the work starts and handed over by value, so
            // the step does not read the list itself.
            longWork("Approving journals...", [this, listed = pending_.condition()](db::Database& db) {
                GL_ApproveAll(db, scope_, listed);
            });
        }
    }

    // Constant, so the list, single approvals and approving all keep to the login and period that
    // the window opened with.
    const PendingScope scope_;
    /// The period's status when the window opened.
    const bool isOpen_;
    List<PendingApproval>& pending_;
    JournalPanel journal_;
    std::optional<suite::OpenNotice> notice_;
};

} // namespace

Response browsePendingApprovals(Context& context)
{
    return PendingWindow(context).run();
}

} // namespace vanto
