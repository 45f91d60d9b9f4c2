/*
 * Runs the browse window for one kind of journal in the login's current period. The constructor
 * lays out the columns and command rows by the flags of the kind's style. readState() then loads
 * what the buttons test: the state of the highlighted journal, whether this login still has to
 * approve it, and whether the period is open. Commands made by command() work only while a journal
 * is loaded, and hand a copy of its header to the functions that approve, post, print, void or
 * reverse.
 */
#include "vanto/journals/entry/journal_list.h"

#include "books/company/calendar.h"
#include "books/journals/header.h"
#include "books/journals/kinds.h"
#include "books/posting/batch.h"
#include "suite/open_windows.h"
#include "suite/reports/printing.h"
#include "vanto/journals/entry/approving.h"
#include "vanto/journals/entry/corrections.h"
#include "vanto/journals/entry/journal_form.h"
#include "vanto/journals/entry/kinds.h"
#include "vanto/journals/entry/posting.h"
#include "vanto/journals/entry/reversing.h"
#include "vanto/journals/templates/creation.h"

namespace vanto {
namespace {

class JournalList : public Browse<GLTRHdr> {
public:
    // The base takes its name and title from the argument because style_ is not yet set when it is
    // constructed. The two labels read style_, so style_ must stay declared before them. The
    // reprint label is looked up under the voucher's id with an R, as in 5500001R.
    JournalList(Context& context, Request request, const JournalStyle& style)
        : Browse(context, style.list.name, style.list.title, request), kind_(style.kind), style_(style.list),
          printLabel_(suite::KX_LabelReportID(db(), style_.voucherId)),
          reprintLabel_(suite::KX_LabelReportID(db(), style_.voucherId + "R"))
    {
        setRights(style_.rights);
        setCounted();
        addColumns();
        rows().orderBy(&GLTRHdr::JournalNo).where(listed(style.types));

        // The flags give general journals edit, approve, post and print here, budgets edit,
        // approve, print, void and change number, and system journals edit, post and print.
        Row daily{edits()};
        if (style_.isKeptByUsers)
            daily.add(approveButton());
        if (style_.posts)
            daily.add(postButton());
        daily.add(printButtons());

        Row occasional;
        // This assigns the whole row, so it has to come before the reversal buttons are added to
        // it.
        if (style_.isKeptByUsers)
            occasional = {voidButton(), changeNumberButton()};
        if (style_.generates) {
            occasional.add(reversalButtons());
            setBody(Stack{rows().searchBar("S&earch:"), rows(), Row{occasional, stretch, creationButtons()}});
        } else {
            daily.add(occasional);
        }
        setCommands(daily);
    }

private:
    void opening() override
    {
        // The callback holds its own copy of the name and does not use the window. It reports 1
        // for opening and 2 otherwise.
        notice_.emplace([name = name()](int opens) { suite::MYACCESSECURITY(opens ? 1 : 2, name); });
    }

    void readState() override
    {
        // Budget journals skip the calendar, so their period counts as open even when it is closed
        // for the others.
        isPeriodOpen_ = kind_ == JournalKind::Budget || !isPeriodClosed(db(), login().CurrentPeriod);
        journal_.reset();
        // The highlighted row may have been deleted since the list was read. journal_ then stays
        // empty, which disables every button made by command().
        if (!rows().current() || !db().any<GLTRHdr>(JournalKey(*rows().current()).rows()))
            return;
        journal_ = journalState(db(), *rows().current());
        // True only when this login has an approval row of its own that is not yet approved. The
        // early return above leaves the old value standing, but the approve button tests journal_
        // first.
        const auto own = approvalRowOf(db(), documentOf(journal_->header), login().CurrentLogin);
        awaitsMyApproval_ = own && !own->Approved;
    }

    Sql listed(const QString& types) const
    {
        // Given a BETWEEN, SQLite would read the whole period by site and sort it. Given an expression of the
        // site, PostgreSQL would expect few rows and do the same.
        const Sql inScope = Sql("NOT (SiteID < ? OR SiteID > ?)", login().SiteID1, login().SiteID2) &&
                            db::between(&GLTRHdr::EntityID, login().Entity1, login().Entity2) &&
                            db::is(&GLTRHdr::PeriodID, login().CurrentPeriod) && hasJournalType(types);
        const QString& user = login().CurrentLogin;
        // Lists kept by users also drop journals whose batch or type is not open to the login. The
        // system list shows everything in scope.
        return style_.isKeptByUsers ? inScope && KX_CheckBatch(user) && KX_CheckTrType(user) : inScope;
    }

    void addColumns()
    {
        auto& list = rows();
        // These three marks follow the buttons: general journals show R, V and P, budgets only V,
        // and system journals only P.
        if (style_.generates)
            list.markColumn("R", &GLTRHdr::Rev_).tip("Revers Status");
        if (style_.isKeptByUsers)
            list.markColumn("V", &GLTRHdr::Void_, Mark::Cross).tip("Void Status");
        if (style_.posts)
            list.markColumn("P", &GLTRHdr::Posted).tip("Post Status");
        list.markColumn("Pr", &GLTRHdr::Printed, Mark::Printer).tip("Print Status");
        list.markColumn("A", &GLTRHdr::Approved).tip("Approve Status");
        list.column("Entity ID", &GLTRHdr::EntityID);
        list.column("Site ID", &GLTRHdr::SiteID);
        list.column("Date", &GLTRHdr::TRDate);
        list.column("Journal No", &GLTRHdr::JournalNo);
        list.column("Manual Ref.", &GLTRHdr::ManualRef).sortTitle("Manual Ref");
        list.column("Remarks", &GLTRHdr::Remarks);
        const Picture balance = amountPicture(db()).neverAsZero();
        list.column("Balance 1", &GLTRHdr::Balance1, balance);
        list.column("Balance 2", &GLTRHdr::Balance2, balance);
        list.column("Batch ID", &GLTRHdr::BatchID);
    }

    /// A command on the highlighted journal, enabled while `allows` holds for it.
    Action& command(ui::Text text, std::function<bool(const JournalState&)> allows,
                    std::function<void(const GLTRHdr&)> run)
    {
        // The header is copied before `run` starts, so a readState() that resets or replaces
        // journal_ in the meantime, while a dialog is open for instance, cannot pull it away from
        // the command.
        return action(std::move(text))
            .enabledWhen([this, allows] { return journal_ && allows(*journal_); })
            .does([this, run] { run(GLTRHdr(journal_.value().header)); });
    }

    Item edits()
    {
        const Edits edits = editedBy([this](Request request, const GLTRHdr& journal) {
            // The stamp has to come before editJournal(), which may remove the row it is written
            // to.
            if (request == Request::Delete)
                stampBeforeDelete(db(), journal, login().CurrentLogin);
            return editJournal(context(), request, journal, kind_);
        });
        // System journals never meet this rule, since users do not keep them. Change gets no such
        // rule, so the closing of the period does not disable it here.
        const Rule isOpenToUsers = [this] { return style_.isKeptByUsers && isPeriodOpen_; };
        edits.insert.enabledWhen(isOpenToUsers);
        edits.remove.enabledWhen(isOpenToUsers);
        // "Create Recur" has the usual key.
        if (style_.generates)
            edits.change.text("Chan&ge");
        // A missing right greys these buttons out, whereas the other commands disappear.
        return edits.needRights(WhenMissing::Disable);
    }

    Item approveButton()
    {
        const auto order = kind_ == JournalKind::General ? OrderCheck::FirstGroupPasses : OrderCheck::AsRuled;
        return command(
                   "&Approve",
                   [this](const JournalState& state) {
                       // A journal can be approvable in itself and still not be waiting for this
                       // login, so both are tested.
                       return awaitsMyApproval_ && state.whyNotApprovable() == Refusal::None;
                   },
                   [this, order](const GLTRHdr& journal) { approveOrRefuse(context(), journal, order); })
            .needs("Approve", WhenMissing::Hide);
    }

    Item postButton()
    {
        // The caption is also asked for when no journal is highlighted, and then reads as for an
        // unposted one. One button serves both directions: the Posted flag passed on below tells
        // which is meant, and approval and an open period are required for either.
        return command([this] { return postCaption(journal_ && journal_->header.Posted); },
                       [this](const JournalState& state) { return isPeriodOpen_ && state.header.Approved; },
                       [this](const GLTRHdr& journal) {
                           // Only the general list stores the switch back.
                           postOrUnpost(context(), journal, journal.Posted, CostCenterFaults::Told,
                                        kind_ == JournalKind::General ? TransferSwitch::StoredBack
                                                                      : TransferSwitch::Read);
                       })
            .roomFor({postCaption(false), postCaption(true)})
            .needs("Post/Unpost", WhenMissing::Hide);
    }

    // Supervisors need no right. For others a first print and a reprint are separate rights, and
    // neither implies the other.
    bool mayPrint(bool again) const { return login().isSupervisor() || has(again ? "Reprint" : "Print"); }

    Item printButtons()
    {
        // Captured by value in both actions, which run after this function has returned.
        const auto keyOf = [](const GLTRHdr& journal) {
            return suite::DocumentKey{"GL", journal.SiteID, journal.GLTRSys};
        };
        Action& preview = command(
            "Pre&view", [](const JournalState&) { return true; },
            [=, this](const GLTRHdr& journal) {
                suite::previewDocument(context(), style_.voucherId, style_.voucherTitle, keyOf(journal));
            });
        Action& print = command(
            [this] { return journal_ && journal_->header.Printed ? reprintLabel_ : printLabel_; },
            [this](const JournalState& state) {
                // A voided journal that users keep cannot be printed while its period is open. A
                // general one becomes printable once the period is closed; a budget one never
                // does, as its period always counts as open.
                return !state.header.Void_ || !style_.isKeptByUsers || !isPeriodOpen_;
            },
            [=, this](const GLTRHdr& journal) {
                // Somebody else may have printed it since the list was read.
                if (mayPrint(db().reread(journal).Printed))
                    suite::printDocument(context(), style_.voucherId, style_.voucherTitle, keyOf(journal));
            });
        // With a journal highlighted, the right that fits its Printed flag decides: someone with
        // only "Print" loses the button on a printed journal. With none, either right keeps it in
        // view.
        print.visibleWhen([this] {
            return journal_ ? mayPrint(journal_->header.Printed) : mayPrint(false) || mayPrint(true);
        });
        return Row{preview.needs("Preview", WhenMissing::Hide), print};
    }

    Item voidButton()
    {
        return command("Void", &JournalState::editable,
                       [this](const GLTRHdr& journal) { confirmAndVoid(journal); })
            .failsAs(FailureStyle::plain())
            .needs("Void", WhenMissing::Hide);
    }

    void confirmAndVoid(const JournalKey& journal)
    {
        // The button's state dates from the last refresh, so the journal is read again. If it can
        // no longer be edited, nothing is asked and nothing happens.
        if (!journalState(db(), journal).editable() ||
            !ask({"Are you sure you want to void this record ?|Voided records can not be restored.", "Void",
                  Icon::Question}))
            return;
        // Only a failure is reported; success shows no message.
        if (const Outcome voided = voidJournal(db(), journal, login().CurrentLogin); !voided)
            refuse(warning(voided.sentence(), Icon::Stop));
    }

    /// The right of the same name grants the button for general journals, and withholds it for budgets.
    Item changeNumberButton()
    {
        return command("Change No", &JournalState::editable,
                       [this](const GLTRHdr& journal) { changeJournalNumber(context(), journal); })
            .visibleWhen([this] {
                const bool inGroup = login().CurrentUserGroup.toUpper() == "CHANGENO";
                const bool holdsRight = has("Restrict ChangeNo");
                // Someone in the group who also holds the right sees the button for general
                // journals but not for budgets. In the group without the right, both lists show
                // it; with the right alone, only the general list does.
                return login().isSupervisor() ||
                       (kind_ == JournalKind::General ? inGroup || holdsRight : inGroup && !holdsRight);
            });
    }

    Item reversalButtons()
    {
        Action& mark = command(
            "&Mark for Rvrs",
            [this](const JournalState& state) {
                // While the period is open a voided journal cannot be marked; after closing, being
                // void no longer prevents it.
                return state.canMarkForReversal() && (!state.header.Void_ || !isPeriodOpen_);
            },
            [this](const GLTRHdr& journal) { editReversalMark(context(), journal); });
        Action& reverse = command("&Reverse", &JournalState::canReverse,
                                  [this](const GLTRHdr& journal) { reverseJournal(context(), journal); });
        return Row{mark.tip("Mark For Reverse").needs("RevMark", WhenMissing::Hide),
                   reverse.tip("Create reversal for next period").needs("Reverse", WhenMissing::Hide)};
    }

    Item creationButtons()
    {
        // These are plain actions, not command() ones, so they need no highlighted journal. The
        // third text names the right as the style's rights string spells it, which can differ from
        // the tip. `open` is a bare function pointer, and its response is ignored.
        const auto creates = [this](const char* text, const char* tip, const char* right,
                                    Response (*open)(Context&)) -> Action& {
            return action(text).tip(tip).needs(right, WhenMissing::Hide).does([this, open] {
                open(context());
            });
        };
        const Rule isOpen = [this] { return isPeriodOpen_; };
        // Creating reversals is the one command of the three that stays enabled in a closed
        // period.
        return Row{creates("Create Rvr&s", "Create Reversing", "Create Reversing", reverseMarkedJournals),
                   creates("Create Re&cur", "Create Recurring", "Create Recuring", createRecurringJournals)
                       .enabledWhen(isOpen),
                   creates("Create Fr Tmplt", "Create From Template", "Create Fr Tmplt", createFromTemplates)
                       .enabledWhen(isOpen)};
    }

    const JournalKind kind_;
    // A reference, so the style must outlive the window. styleOf() returns static objects, which
    // do.
    const JournalListStyle& style_;
    const QString printLabel_;
    const QString reprintLabel_;
    std::optional<suite::OpenNotice> notice_;

    /// The highlighted one.
    std::optional<JournalState> journal_;
    bool awaitsMyApproval_ = false;
    // False until the first readState(), so commands that need an open period start disabled.
    bool isPeriodOpen_ = false;
};

} // namespace

std::optional<GLTRHdr> browseJournals(Context& context, Request request, JournalKind kind)
{
    return JournalList(context, request, styleOf(kind)).run();
}

} // namespace vanto
