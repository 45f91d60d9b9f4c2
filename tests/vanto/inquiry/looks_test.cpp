#include "books/records/journals.h"
#include "driver/looks.h"
#include "driver/sample_test.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "vanto/inquiry/exports.h"
#include "vanto/inquiry/journal_view.h"
#include "vanto/periods/exports.h"

#include <QPushButton>

namespace {

using namespace vanto;

/// The windows that the inquiries open from their buttons, which no menu reaches by itself, on the sample
/// company in each language.
class InquiryLooks : public driver::LooksTest {
protected:
    /// A posted journal with a line that is split over cost centers, and that line's account.
    std::pair<books::GLTRHdr, int> splitJournal()
    {
        const auto journal = db().first<books::GLTRHdr>(
            "Posted = 1 AND EXISTS (SELECT 1 FROM GLTRCCDtl s WHERE s.SiteID = GLTRHdr.SiteID AND "
            "s.GLTRSys = GLTRHdr.GLTRSys)");
        if (!journal)
            throw std::runtime_error("The sample has no split journal.");
        const auto account = db().value<int>(db::Sql(
            "SELECT min(l.COAID) FROM GLTRDtl l JOIN GLTRCCDtl s ON s.SiteID = l.SiteID AND s.GLTRSys = l.GLTRSys "
            "AND s.GLDetSys = l.GLDetSys WHERE l.SiteID = ? AND l.GLTRSys = ?",
            journal->SiteID, journal->GLTRSys));
        return {*journal, account};
    }
};

LOOKS_IN_BOTH_LANGUAGES(InquiryLooks);

TEST_P(InquiryLooks, WhatTheButtonsOpenIsNeitherCutOffNorCovered)
{
    const auto [journal, account] = splitJournal();

    user.open([account, period = journal.PeriodID] { TSUBLEDGER(account, period); });
    look("TSUBLEDGER");
    user.press("Budget");
    look("TSUBLEDGER-budget");
    user.press("Actual").press("Cost Center");
    look("VIEWGLTRCCDTL");
    user.press("Exit").press("Exit");

    user.open([journal](suite::Context& context) { viewJournal(context, journal); });
    look("BROWSEJOURNAL");
    user.press("Exit");

    user.open(TCCSUMMARY).press("Cost Center Details");
    look("TCCSUMMARYDTL");
    user.press("Exit").press("Exit");

    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// The journal summary's Post button turns to Unpost on a posted journal; what stands beside it stays where it
// was as the highlight passes between posted and unposted journals.
TEST_P(InquiryLooks, ThePostButtonMovesNothingAsItTurns)
{
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"TJOURNALSUMMARY", [] { TJOURNALSUMMARY(); }},
    };
    // Where each button stands and how wide it is, whatever the turning one says.
    const auto places = [] {
        return driver::onWindowThread([] {
            QList<QRect> places;
            for (const QPushButton* button : driver::frontWindow().findChildren<QPushButton*>()) {
                if (button->isVisible())
                    places << QRect(button->mapToGlobal(QPoint()), button->size());
            }
            return places;
        });
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        user.open(open);
        int turns = 0;
        bool posted = user.canSee("Unpost");
        QList<QRect> before = places();
        for (int row = 1; row < int(user.rows().size()); ++row) {
            user.key("Down");
            const QList<QRect> now = places();
            if (user.canSee("Unpost") != posted) {
                EXPECT_EQ(now, before) << "at row " << row;
                posted = !posted;
                ++turns;
            }
            before = now;
        }
        EXPECT_GT(turns, 0) << "The highlight passed no posted and unposted journal.";
        user.press("Exit");
    }
}

} // namespace
