#include "driver/looks.h"
#include "driver/sample_test.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "vanto/journals/entry/exports.h"

#include <QPushButton>

namespace scenarios {
namespace {

class TurningLooks : public driver::LooksTest {
protected:
    /// Where each visible control of the front window stands, and how large it is.
    static QList<QRect> places()
    {
        return driver::onWindowThread([] {
            QList<QRect> places;
            const QWidget& window = driver::frontWindow();
            for (const QWidget* control : window.findChildren<QWidget*>()) {
                if (control->isVisible() && control->focusPolicy() != Qt::NoFocus)
                    places << QRect(control->mapToGlobal(QPoint()), control->size());
            }
            return places;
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
    const QList<QRect> first = places();
    int turns = 0;
    bool posted = user.canSee("Unpost");
    const int rows = int(user.rows().size());
    for (int row = 1; row < rows; ++row) {
        user.key("Down");
        EXPECT_EQ(places(), first) << "at row " << row;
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
    const QList<QRect> before = places();
    const QStringList types = user.choices("Journal Type:");
    ASSERT_FALSE(types.isEmpty());
    user.choose("Journal Type:", types.back());
    look("new budget journal with its type");
    EXPECT_EQ(places(), before);
    user.press("Cancel").press("Exit");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
} // namespace scenarios
