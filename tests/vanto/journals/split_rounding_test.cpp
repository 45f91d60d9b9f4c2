/*
 * Checks that a line's cost-center shares add up exactly to the line in three amounts once their
 * percentages reach 100, whichever way the user enters them. The fixture prepares a template and a
 * balanced journal. Its one test adds a fresh line for each way, saves it, compares the stored
 * splits with the stored line, and removes the line again, so that every way starts from the same
 * journal.
 */
#include "books/records/cost_centers.h"
#include "driver/window_test.h"
#include "suite/settings.h"
#include "vanto/journals/lines/line_form.h"

namespace {

using namespace driver;
using namespace books;

/// A line of 100.0001 USD, which is 1,000,001 IDR: no percentage but 100 divides any of its three amounts
/// evenly, so shares of 33.333, 33.333 and 33.334 % each round by themselves and miss it by a step.
class SplitRounding : public WindowTest {
protected:
    SplitRounding()
    {
        suite::SETCONFIG(db(), "CCShowAll", "1");
        const int travel = company.account("Travel").COAID;
        db().insert(KXCCTpl{"THIRDS", "In thirds", travel});
        for (int row = 0; row < 3; ++row)
            db().insert(
                KXCCTplDtl{"THIRDS", travel, row + 1, 1, centers[row], true, Decimal::of(percents[row])});
    }

    User& newTravelLine()
    {
        // Opens the line form directly, without the journal window in front, so no window is left
        // once the form closes.
        user.open([this](suite::Context& context) {
            vanto::editJournalLine(context, ui::Request::Insert, journal, {}, JournalKind::General);
        });
        return user.type("Account Code:", "01.5100").choose("Currency", "USD").type("Amount:", "100.0001");
    }

    static constexpr const char* centers[] = {"ADM", "OPS", "SLS"};
    static constexpr const char* percents[] = {"33.333", "33.333", "33.334"};
    GLTRHdr journal = company.journal({{"Rent", "500"}, {"Bank", "-500"}});
};

TEST_F(SplitRounding, PercentagesThatReachAHundredCompleteTheGroupInEveryWayOfFillingIt)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"typed on the sheet",
         [this] {
             for (int row = 0; row < 3; ++row) {
                 user.type("Cost Center ID:", centers[row]).tick("Percentage?").type("Pct:", percents[row]);
                 user.focus("Pct:").key("Return");
             }
         }},
        {"from a template", [this] { user.tick("Use Template").type("Template ID:", "thirds"); }},
        {"typed in Show All",
         [this] {
             user.press("Show All");
             for (int row = 0; row < 3; ++row) {
                 user.doubleClick(centers[row]).highlight(centers[row]).type("Pct", percents[row]);
                 user.press("Save changes and go to the next row");
             }
             user.press("OK");
         }},
    };
    for (const auto& [way, fill] : ways) {
        newTravelLine();
        fill();
        user.press("OK");
        // An empty title means that OK was accepted and the form closed; otherwise Cancel clears
        // the way for the next round.
        EXPECT_EQ(user.title(), "") << way;
        if (!user.title().isEmpty())
            user.press("Cancel");

        const GLTRDtl line = company.lines(journal).back();
        ASSERT_EQ(amountsOf(line), (Amounts{Decimal::of("100.0001"), 1'000'001, Decimal::of("100.0001")}));
        QStringList percentages;
        Amounts total;
        for (const GLTRCCDtl& split : company.splits(journal)) {
            percentages << split.Pct.toString();
            total += amountsOf(split);
        }
        EXPECT_THAT(percentages, ElementsAre("33.333", "33.333", "33.334")) << way;
        // Rounded to whole rupiah, the shares of 1,000,001 are 333,330, 333,330 and 333,340,
        // together 1,000,000: the missing 1 must have gone to one of the splits.
        EXPECT_EQ(total, amountsOf(line)) << way;
        db().remove(line);
    }
}

} // namespace
