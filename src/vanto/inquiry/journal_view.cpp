/*
 * Shows one journal in read-only tabs over its lines and totals. The window keeps its own copy of
 * the header, which the panel and the approval tab reach through functions, and readState() has
 * the panel look up the rest.
 */
#include "vanto/inquiry/journal_view.h"

#include "books/approval/journal_approval.h"
#include "vanto/inquiry/journal_panel.h"
#include "vanto/journals/entry/approval_tab.h"

namespace vanto {
namespace {

class JournalView : public Window {
public:
    // header_ has to stay declared before journal_ and approval_, whose functions read it. The
    // approval tab is given no toggle, so its Approve button is not placed and approvals can only
    // be looked at.
    JournalView(Context& context, const GLTRHdr& journal)
        : Window(context, "BrowseJournal", "G/L Journal"), header_(journal),
          journal_(*this, [this] { return header_; }),
          approval_(*this, login(),
                    {.document = [this] { return documentOf(header_); },
                     .isApproved = [this] { return header_.Approved; },
                     .brief = true})
    {
        const Row status{Fields{{"Site ID:", display(header_.SiteID, "@s10")},
                                {"Entity ID:", display(header_.EntityID, "@s10")},
                                {"", checkBox("Posted", header_.Posted).readOnly()}},
                         Fields{{"Entry Date:", display(header_.ENTRYDATE, "@d17")},
                                {"Post Date:", display([this] { return header_.POSTDATE.date(); }, "@d17")}}};
        // The doubled ampersand shows as a single one; alone it would mark a shortcut key.
        setBody(Stack{tabs({tab("Date && No", journal_.heading("XR Rate ID:")), tab("Status", status),
                            approval_.pane()}),
                      journal_.lines().height(7), journal_.footing(OneCurrency::HidesSecondTotals)});
        setButtons(journal_.costCenterButton(), closeButton());
        focus(journal_.lines());
    }

private:
    void readState() override { journal_.read(); }

    GLTRHdr header_;
    JournalPanel journal_;
    ApprovalTab approval_;
};

} // namespace

Response viewJournal(Context& context, const GLTRHdr& journal)
{
    return JournalView(context, journal).run();
}

} // namespace vanto
