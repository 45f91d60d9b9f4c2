#include "driver/ledger_test.h"
#include "driver/window_thread.h"
#include "vanto/periods/exports.h"

class QWidget;

// From the driver's widgets, whose header needs the widgets' own, which this program does not see.
namespace driver {
QWidget& find(const QString& label);
void clickRightAfter(const QWidget& widget);
} // namespace driver

namespace {

using namespace driver;
using namespace vanto;

using PendingClicks = LedgerTest;

// A double click on Approve, with two journals pending and the first highlighted, approves the first alone:
// the second click would take the journal that the list highlights once the first has gone, which the user
// never saw. A click after the double-click interval approves the second.
TEST_F(PendingClicks, ADoubleClickOnApproveApprovesOnlyTheHighlightedJournal)
{
    const auto first = company.journal(transfer("Rent", "Payable", "500"));
    const auto second = company.journal(transfer("Payable", "Bank", "200"));
    const auto approved = [&] {
        std::vector<bool> both;
        for (const auto& journal : {first, second})
            both.push_back(company.reread(journal).Approved);
        return both;
    };

    user.open(TAPPROVAL).highlight(first.JournalNo, "Journals");
    step([] {
        clickRightAfter(find("Approve"));
        clickRightAfter(find("Approve"));
    });
    EXPECT_EQ(approved(), std::vector<bool>({true, false}));
    user.press("Approve");
    EXPECT_EQ(approved(), std::vector<bool>({true, true}));
    user.press("Exit");
}

} // namespace
