#include "driver/looks.h"
#include "driver/message_icons.h"
#include "driver/user.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "ui/look.h"
#include "ui/message.h"
#include "ui/widgets/metrics.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include "support/matchers.h"

namespace {

using support::Says;
using testing::ElementsAre;
using testing::IsEmpty;

/// A window laid out by hand, with room for every text unless a test takes it away.
struct Sketch {
    QWidget window;
    QLabel* label = new QLabel("&Account Description:", &window);
    QLineEdit* entry = new QLineEdit(&window);
    QPushButton* button = new QPushButton("&OK", &window);

    Sketch()
    {
        window.resize(600, 300);
        label->setGeometry(10, 10, 250, 26);
        label->setBuddy(entry);
        entry->setGeometry(270, 10, 200, 26);
        button->setGeometry(10, 60, 100, 30);
        window.show();
    }
};

QStringList faultsOf(const std::function<void(Sketch&)>& spoil)
{
    return driver::onWindowThread([&] {
        Sketch sketch;
        spoil(sketch);
        return driver::layoutFaults(sketch.window);
    });
}

TEST(Looks, FindWhatAPersonWouldCallBadlyLaidOut)
{
    EXPECT_THAT(faultsOf([](Sketch&) {}), IsEmpty());
    EXPECT_THAT(faultsOf([](Sketch& s) { s.label->resize(60, 26); }),
                ElementsAre(Says("QLabel \"Account Description:\" needs")));
    EXPECT_THAT(faultsOf([](Sketch& s) { s.button->setText("Recalculate &Everything Now"); }),
                ElementsAre(Says("needs")));
    EXPECT_THAT(faultsOf([](Sketch& s) { s.entry->move(200, 10); }), ElementsAre(Says("cover each other")));
    EXPECT_THAT(faultsOf([](Sketch& s) { s.button->move(560, 60); }),
                ElementsAre(Says("lies outside the window")));
    EXPECT_THAT(faultsOf([](Sketch& s) { s.button->setText("&Add"); }),
                ElementsAre("Alt+A is shared by \"Add\", \"Account Description:\""));
    EXPECT_THAT(faultsOf([](Sketch& s) { s.window.resize(1400, 300); }),
                ElementsAre("The window is 1400 by 300"));
    // A list that scrolls across is at fault, even in a window as wide as the screen.
    for (const int columnWidth : {90, 200}) {
        const QStringList faults = faultsOf([columnWidth](Sketch& s) {
            s.window.resize(1366, 300);
            auto* list = new QTableView(&s.window);
            list->setModel(new QStandardItemModel(1, 3, list));
            list->horizontalHeader()->setDefaultSectionSize(columnWidth);
            list->setGeometry(10, 100, 300, 150);
            list->show();
        });
        EXPECT_THAT(faults,
                    testing::Conditional(columnWidth > 90, ElementsAre(Says("scrolls across")), IsEmpty()))
            << columnWidth;
    }
    // What stands on another tab is not shown, and so shares no key with what is.
    EXPECT_THAT(faultsOf([](Sketch& s) {
                    auto* sheet = new QTabWidget(&s.window);
                    sheet->setGeometry(10, 100, 500, 150);
                    sheet->addTab(new QWidget, "First");
                    auto* second = new QWidget;
                    new QPushButton("&Alpha", second);
                    sheet->addTab(second, "Second");
                    sheet->show();
                }),
                IsEmpty());
}

// A title that its bar has no room for is cut off, where a desktop draws it as much as where the program
// reckons what one would show.
TEST(Looks, FindATitleThatItsBarCuts)
{
    for (const int width : {230, 900}) {
        const QStringList faults = driver::onWindowThread([width] {
            QWidget window;
            window.setWindowTitle("Change the Journal Number of Every Line Below");
            window.resize(width, 120);
            window.show();
            return driver::messageFaults(window);
        });
        EXPECT_THAT(faults, testing::Conditional(width < 900, ElementsAre(Says("is cut off")), IsEmpty()))
            << width;
    }
}

// Every box is as wide as its title, and shows the icon that its caller names: a warning has the exclamation
// mark only where no other icon is named. A box that shows another icon than its window names is at fault.
TEST(Looks, OfMessageBoxes)
{
    struct Case {
        ui::Message message;
        QString shown;
        QStringList faults;
    };
    const Case boxes[] = {
        {ui::warning("Maximum Counter Length = 4", ui::Icon::Stop), "stop", {}},
        {ui::warning("Maximum Counter Length = 4"),
         "exclamation",
         {"It shows the icon \"exclamation\" in place of \"stop\""}},
        {ui::warning("Change the template ?", ui::Icon::Question), "question", {}},
        {ui::warning("There is no appropriate Exchange Rate ID for this type.", ui::Icon::Information),
         "information",
         {}},
        {ui::warning("The two passwords are not the same."), "exclamation", {}},
        {{"Process done", "Information - The Books of a Company With a Long Name", ui::Icon::Information},
         "information",
         {}},
        {{"Duplicate number exists", "Change the Journal Number of Every Line Below", ui::Icon::Question},
         "question",
         {}},
        {{"Hapus record yang disorot?", "Konfirmasi Hapus", ui::Icon::Question}, "question", {}},
    };
    driver::User user;
    for (const auto& [message, shown, faults] : boxes) {
        user.open([message] { ui::tell(message); });
        driver::step([&] {
            EXPECT_EQ(driver::messageFaults(*driver::front()), faults) << qPrintable(message.text);
            EXPECT_EQ(driver::iconShown(*driver::front()), shown) << qPrintable(message.text);
            // The title bar names the program after the caption.
            const QString title =
                message.caption + QString::fromUtf8(" \u2014 ") + QApplication::applicationDisplayName();
            EXPECT_GE(driver::front()->width(), ui::titleBarWidth(title)) << qPrintable(message.caption);
        });
        user.key("Return");
    }
    // The icon is told by its picture: another is none of ours, and a box may show none.
    driver::onWindowThread([] {
        QMessageBox box;
        EXPECT_EQ(driver::iconShown(box), "");
        QPixmap other(36, 36);
        other.fill(Qt::red);
        box.setIconPixmap(other);
        EXPECT_EQ(driver::iconShown(box), "unknown");
        box.setIconPixmap(ui::icon("stop").pixmap(QSize(36, 36)));
        EXPECT_EQ(driver::iconShown(box), "stop");
        return 0;
    });
}

} // namespace
