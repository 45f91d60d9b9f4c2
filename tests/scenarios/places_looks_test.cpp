#include "app/main_window.h"
#include "driver/desktop.h"
#include "driver/looks.h"
#include "driver/sample_test.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "suite/context.h"

#include <QAction>
#include <QCoreApplication>

namespace scenarios {
namespace {

/// The program's main window over the sample company, from whose menus the windows are opened.
class PlacesLooks : public driver::LooksTest {
protected:
    PlacesLooks()
    {
        driver::step([this] {
            main_ = std::make_unique<app::MainWindow>(suite::contextInForce());
            main_->show();
            driver::settleOn(*main_);
        });
    }

    ~PlacesLooks() override
    {
        driver::step([this] { main_.reset(); });
    }

    /// Chooses the menu entry of this name, as the user does.
    driver::User& menu(const QString& entry)
    {
        return user.open([this, entry] {
            auto* action = main_->findChild<QAction*>(entry);
            if (!action)
                driver::fail("No menu has \"" + entry + '"');
            action->trigger();
            // The menu runs its command once the click is over; here, within this step, so that the step
            // ends with the window that it opens.
            QCoreApplication::sendPostedEvents(main_.get(), QEvent::MetaCall);
        });
    }

    std::unique_ptr<app::MainWindow> main_;
};

LOOKS_IN_BOTH_LANGUAGES(PlacesLooks);

// A window opened again for the same work, from the main menu, opens where it was, with its buttons where
// they were: the journal list, and the window of its rights, each four times.
TEST_P(PlacesLooks, AWindowOpenedForTheSameWorkKeepsItsPlace)
{
    QList<QStringList> lists;
    QList<QStringList> rights;
    for (int time = 0; time < 4; ++time) {
        menu("Journals");
        look("journal list");
        lists << driver::placesOfTheButtons();
        user.key("Ctrl+F8");
        look("rights");
        rights << driver::placesOfTheButtons();
        user.press("Cancel").press("Exit");
    }
    for (const auto& [name, places] : {std::pair{"the journal list", lists}, {"its rights", rights}}) {
        for (const QStringList& place : places)
            EXPECT_EQ(place, places.front()) << name;
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
} // namespace scenarios
