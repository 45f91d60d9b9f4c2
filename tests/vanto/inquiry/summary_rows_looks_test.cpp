#include "driver/looks.h"
#include "driver/sample_test.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "vanto/inquiry/exports.h"

#include <QTableView>

namespace {

using SummaryRowsLooks = driver::LooksTest;

LOOKS_IN_BOTH_LANGUAGES(SummaryRowsLooks);

// The journal summary keeps the size and place of its window and of both its lists as the highlight goes
// down its journals, whatever lines each journal shows below.
TEST_P(SummaryRowsLooks, TheJournalSummaryKeepsItsShapeAsTheHighlightGoesDown)
{
    const auto shape = [] {
        return driver::onWindowThread([] {
            const QWidget& window = driver::frontWindow();
            QList<QRect> shape{window.geometry()};
            for (const QTableView* list : driver::widgetsOf<QTableView>(window))
                shape << QRect(list->mapToGlobal(QPoint()), list->size());
            return shape;
        });
    };
    user.open([] { vanto::TJOURNALSUMMARY(); });
    const QList<QRect> first = shape();
    const int rows = int(user.rows("Journals").size());
    ASSERT_GT(rows, 8);
    for (int row = 1; row < rows; ++row) {
        user.key("Down");
        EXPECT_EQ(shape(), first) << "at row " << row;
    }
    user.press("Exit");
}

} // namespace
