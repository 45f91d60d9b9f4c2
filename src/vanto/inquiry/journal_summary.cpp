/*
 * Shows a batch's journals above the lines of the highlighted one, and opens or posts a journal
 * from there. The chosen batch_ feeds the journal list's filter, and the list's current row gives
 * the line list its key. Posting depends on that row's Approved flag and on isClosed_, which
 * readState() refreshes.
 */
#include "vanto/inquiry/journal_summary.h"

#include "books/company/calendar.h"
#include "books/inquiry/journals.h"
#include "books/posting/batch.h"
#include "ui/translator.h"
#include "vanto/inquiry/controls.h"
#include "vanto/journals/entry/journal_form.h"
#include "vanto/journals/entry/line_list.h"
#include "vanto/journals/entry/posting.h"

namespace vanto {
namespace {

class JournalSummary : public Window {
public:
    // The title names the period as it is when the window opens, and the batch starts at the
    // login's default.
    explicit JournalSummary(Context& context)
        : Window(context, "TJournalSummary",
                 ui::translated("Journal Summary") + " - " +
                     periodTitle(context.db(), context.login().CurrentPeriod)),
          batch_(login().defaults.DefaultBatchID), journals_(list<GLTRHdr>())
    {
        setRights("Access|Journal|Post");
        setCounted();

        // The filter is a function, so it is built anew from whatever batch_ holds when the list
        // asks for it.
        journals_.orderBy(&GLTRHdr::JournalNo).named("Journals").where([this] { return listed(); }).height(9);
        journals_.markColumn("P", &GLTRHdr::Posted);
        journals_.markColumn("A", &GLTRHdr::Approved);
        journals_.column("Entity ID", &GLTRHdr::EntityID);
        journals_.column("Site ID", &GLTRHdr::SiteID);
        journals_.column("Date", &GLTRHdr::TRDate);
        journals_.column("Batch ID", &GLTRHdr::BatchID);
        journals_.column("Journal No", &GLTRHdr::JournalNo);
        journals_.column("Manual Ref", &GLTRHdr::ManualRef);
        journals_.column("Remarks", &GLTRHdr::Remarks);
        // An empty journal list has no current row to dereference, so the lines then get an empty
        // key.
        auto& lines = addLineList(
            *this, login(),
            [this] { return journals_.isEmpty() ? JournalKey() : JournalKey(*journals_.current()); },
            {.descriptions = true, .statistics = "Statistical Amount"});

        // Only batches that pass the login's check are offered, by description, while batch_
        // receives the BatchID.
        const auto batches = db().all<GLBatch>(KX_CheckBatch(login().CurrentLogin));
        Field& batch = dropList(batch_, choicesOf(batches, &GLBatch::BatchID, &GLBatch::Description));
        setBody(Stack{Row{Fields{{"Batch ID:", batch}}, journals_.searchBar()}, journals_, lines.height(6)});

        Action& open =
            action("&Journal").needs("Journal", WhenMissing::Disable).enabledWhen(journals_.hasRow());
        // Double use of one action: it is a button and also what opening a row does. The
        // constructor's context parameter hides the member function of that name, hence
        // this->context().
        journals_.opens(open.does([this] { openJournal(this->context(), journals_.highlighted()); }));
        setButtons(Row{open, postButton()}, closeButton());
        focus(journals_);
    }

private:
    Sql listed() const
    {
        const Login& user = login();
        return journalsOfBatch(batch_, {user.SiteID1, user.SiteID2, user.Entity1, user.Entity2,
                                        user.CurrentPeriod, user.CurrentLogin});
    }

    void readState() override { isClosed_ = isPeriodClosed(db(), login().CurrentPeriod); }

    Action& postButton()
    {
        // Takes the flag as a member pointer, so one test serves both Posted and Approved, and
        // answers false for an empty list. The functions below hold it by value, because they
        // outlive this call.
        const auto holds = [this](bool GLTRHdr::*flag) {
            return !journals_.isEmpty() && journals_.current()->*flag;
        };
        // The caption follows the current row's Posted flag, and roomFor() is given both texts it
        // can take.
        return action([holds] { return postCaption(holds(&GLTRHdr::Posted)); })
            .roomFor({postCaption(false), postCaption(true)})
            .needs("Post", WhenMissing::Disable)
            .enabledWhen([this, holds] { return holds(&GLTRHdr::Approved) && !isClosed_; })
            .does([this] {
                // A copy, so the journal and the Posted flag passed with it stay those of the same
                // row while the posting runs.
                const GLTRHdr journal = journals_.highlighted();
                postOrUnpost(context(), journal, journal.Posted, CostCenterFaults::NotTold,
                             TransferSwitch::StoredBack);
            });
    }

    QString batch_;
    List<GLTRHdr>& journals_;
    bool isClosed_ = false;
};

} // namespace

Response showJournalSummary(Context& context)
{
    return JournalSummary(context).run();
}

} // namespace vanto
