#include "driver/looks.h"
#include "driver/sample_test.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "ui/translator.h"
#include "vanto/accounts/exports.h"
#include "vanto/journals/entry/exports.h"
#include "vanto/reports/exports.h"

#include <QPushButton>
#include <QTabBar>

namespace scenarios {
namespace {

class TurningLooks : public driver::LooksTest {
protected:
    /// Where each visible control of the front window stands, and how large it is.
    static QHash<const QWidget*, QRect> places()
    {
        return driver::onWindowThread([] {
            QHash<const QWidget*, QRect> places;
            const QWidget& window = driver::frontWindow();
            for (const QWidget* control : window.findChildren<QWidget*>()) {
                if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
                    continue;
                QRect place(control->mapToGlobal(QPoint()), control->size());
                // A sheet's tabs end where their captions do, with nothing beside them: a tab whose caption
                // turns, as Approval does to Approved, moves no other.
                if (const auto* bar = qobject_cast<const QTabBar*>(control); bar && bar->count() > 0)
                    place.setWidth(bar->tabRect(bar->count() - 1).left());
                places.insert(control, place);
            }
            return places;
        });
    }

    /// The controls shown both times that have moved or changed their size in between, as "OK from 10,20 80
    /// by 26 to 10,40 80 by 26".
    static QStringList moved(const QHash<const QWidget*, QRect>& before,
                             const QHash<const QWidget*, QRect>& after)
    {
        const auto describe = [](const QRect& place) {
            return QString("%1,%2 %3 by %4")
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height());
        };
        return driver::onWindowThread([&] {
            QStringList moved;
            for (auto [control, place] : before.asKeyValueRange()) {
                if (after.contains(control) && after[control] != place)
                    moved << control->objectName() + ' ' + control->metaObject()->className() + " from " +
                                 describe(place) + " to " + describe(after[control]);
            }
            return moved;
        });
    }
};

LOOKS_IN_BOTH_LANGUAGES(TurningLooks);

// The journal list's Post turns to Unpost as the highlight passes between unposted and posted journals, in
// words of different lengths in Indonesian; nothing moves or changes its size as it does.
TEST_P(TurningLooks, TheJournalListsButtonsKeepTheirPlacesAsPostTurns)
{
    user.open([] { vanto::TJOURNALHDR(); });
    look("journal list");
    const auto first = places();
    int turns = 0;
    bool posted = user.canSee("Unpost");
    const int rows = int(user.rows().size());
    for (int row = 1; row < rows; ++row) {
        user.key("Down");
        EXPECT_THAT(moved(first, places()), testing::IsEmpty()) << "at row " << row;
        turns += std::exchange(posted, user.canSee("Unpost")) != posted;
    }
    EXPECT_GT(turns, 1) << "The highlight passed no posted and unposted journals.";
    user.press("Exit");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// Choosing the type of a new budget journal brings its rate note; the fields beside it stay where they were.
TEST_P(TurningLooks, ANewBudgetJournalKeepsItsFieldsInPlaceAsItsTypeIsChosen)
{
    user.open([] { vanto::TBUDGETJOURNALHDR(); }).press("Insert");
    look("new budget journal");
    const auto before = places();
    const QStringList types = user.choices("Journal Type:");
    ASSERT_FALSE(types.isEmpty());
    user.choose("Journal Type:", types.back());
    look("new budget journal with its type");
    EXPECT_THAT(moved(before, places()), testing::IsEmpty());
    user.press("Cancel").press("Exit");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// The budget journal's line form is built as the general one: cut down to its line sheet while the account
// needs no cost centers, it grows downwards for their sheet, no wider, and gets its size back when the
// account needs none again.
TEST_P(TurningLooks, ABudgetLineFormGrowsDownForItsCostCenterSheet)
{
    user.open([] { vanto::TBUDGETJOURNALHDR(); }).press("Insert");
    user.choose("Journal Type:", user.choices("Journal Type:").back()).press("Insert");
    user.type("Account Code:", "01.5000");
    look("new budget line");
    const QRect cut = driver::placeOfTheFrontWindow();
    user.type("Account Code:", "01.6200").type("Amount:", "1,000.00");
    look("new budget line with cost centers");
    const QRect full = driver::placeOfTheFrontWindow();
    // Up only where the screen lacks room below, as here, where the form opens low.
    EXPECT_EQ(full.left(), cut.left());
    EXPECT_LE(full.top(), cut.top());
    EXPECT_EQ(full.width(), cut.width());
    EXPECT_GT(full.height(), cut.height());
    user.type("Account Code:", "01.5000");
    EXPECT_EQ(driver::placeOfTheFrontWindow(), QRect(full.topLeft(), cut.size()));
    user.press("Cancel").press("Cancel").press("Exit");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// Ticking Auto Adjust on an account brings the forex account's controls into room kept for them.
TEST_P(TurningLooks, AnAccountKeepsItsControlsInPlaceAsAutoAdjustIsTicked)
{
    const QString autoAdjust = "Auto Adjust Unrealized Foreign Exchange Gain/Loss";
    user.open([] { vanto::TGLCOA(); }).highlight("01.6100").press("Change");
    look("account");
    // On its tab, where the user ticks it.
    user.tick(autoAdjust).tick(autoAdjust, false);
    const auto before = places();
    user.tick(autoAdjust);
    EXPECT_THAT(moved(before, places()), testing::IsEmpty());
    look("account auto adjusted");
    user.press("Cancel").closeWindow();
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// The Default Cost Center box offers the open cost centers of the group chosen above it, and keeps room for
// the longest of any group, so that neither it nor the window's buttons move as the group changes.
TEST_P(TurningLooks, AnAccountsCostCenterFormKeepsItsSizeAsTheGroupIsChosen)
{
    user.open([] { vanto::TGLCOA(); }).highlight("01.1000").press("Insert#2");
    look("account's new cost center");
    const auto before = places();
    const QRect window = driver::placeOfTheFrontWindow();
    const QStringList groups = user.choices("Cost Center Group:");
    ASSERT_GT(groups.size(), 1);
    for (const QString& group : groups) {
        user.choose("Cost Center Group:", group);
        EXPECT_THAT(moved(before, places()), testing::IsEmpty()) << qPrintable(group);
        EXPECT_EQ(driver::placeOfTheFrontWindow(), window) << qPrintable(group);
    }
    look("account's new cost center with a group");
    user.press("Cancel").closeWindow();
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// On a journal's approval tab Unapprove turns to Approve as the supervisor, its approver, unapproves, and
// back; nothing beside the button moves or changes its size as its caption turns.
TEST_P(TurningLooks, AJournalsApprovalTabKeepsItsPlacesAsApproveTurns)
{
    user.open([] { vanto::TJOURNALHDR(); });
    while (user.canSee("Unpost"))
        user.key("Down");
    user.press("Change").turnTo("Approved");
    look("journal's approval");
    const auto before = places();
    user.press("Unapprove");
    ASSERT_TRUE(user.canUse("Approve"));
    EXPECT_THAT(moved(before, places()), testing::IsEmpty());
    user.press("Approve");
    ASSERT_TRUE(user.canUse("Unapprove"));
    EXPECT_THAT(moved(before, places()), testing::IsEmpty());
    user.press("Cancel").press("Exit");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// A column's cost-center prompts turn between "Cost Center Group:" and "From Group:" as its rule changes
// between AND and a range; the form keeps its size and place as they do.
TEST_P(TurningLooks, AColumnFormKeepsItsPlaceAsItsCostCenterPromptsTurn)
{
    const auto T = [](const char* text) { return ui::translated(text); };
    user.open([] { vanto::TGLRPTLIST(); }).highlight("IS").press("Columns...").highlight("3").press("Change");
    user.choose("Cost Center:", T("AND Cost Center")).turnTo("Cost Center Parameters");
    look("column with its cost centers joined");
    const QRect window = driver::placeOfTheFrontWindow();
    for (const char* rule : {"Range Cost Center", "AND Cost Center", "Range Cost Center"}) {
        user.turnTo("ID").choose("Cost Center:", T(rule)).turnTo("Cost Center Parameters");
        EXPECT_EQ(driver::placeOfTheFrontWindow(), window) << rule;
    }
    look("column with a range of cost centers");
    user.press("Cancel").press("Exit").press("Exit");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
} // namespace scenarios
