#include "driver/widgets.h"
#include "driver/window_test.h"
#include "scenarios/busy_books.h"
#include "scenarios/monkey.h"
#include "suite/reports/printing.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

namespace scenarios {
namespace {

using ui::Request;

class EveryWindow : public driver::WindowTest {
protected:
    EveryWindow() { makeBusy(company); }
};

TEST_F(EveryWindow, OpensThroughItsProcedure)
{
    EXPECT_EQ(exportedProcedures().size(), 215U);
    const QStringList withoutWindow{"INIT", "KILL", "VANTOTRANSLATOR", "GLGETNEWTRNO", "SELECTKXCURRENCY1"};
    for (const Procedure& procedure : allProcedures()) {
        user.open([&] {
            call(procedure, procedure.isForm ? Request::Insert : Request::None, [](int) { return 0; });
        });
        const Leftovers seen = closeEverything();
        EXPECT_EQ(seen.windows > 0, !withoutWindow.contains(procedure.name))
            << qPrintable(procedure.name + ": " + seen.messages.join('\n'));
        EXPECT_THAT(seen.messages, testing::Each(testing::Not(testing::Truly(tellsOfDefect))))
            << qPrintable(procedure.name);
    }
}

// Opened to select, a window takes its highlighted row on Enter, as on a double click and its Select button.
TEST_F(EveryWindow, OpenedToSelectTakesTheHighlightedRowOnEnter)
{
    QStringList lookups;
    QStringList faults;
    for (const Procedure& procedure : allProcedures()) {
        if (procedure.isForm)
            continue;
        user.open([&] { call(procedure, Request::Select, [](int) { return 0; }); });
        const bool selects = driver::onWindowThread([] {
            QWidget* window = driver::front();
            // A window opened to select shows its Select button.
            const auto* select = window ? window->findChild<QPushButton*>("Select") : nullptr;
            auto* list = window ? window->findChild<QTableView*>() : nullptr;
            if (!select || !select->isVisible() || !select->isEnabled() || !list || !driver::isUsable(*list))
                return false;
            list->setFocus(Qt::OtherFocusReason);
            return true;
        });
        if (selects) {
            lookups << procedure.name;
            const QString title = user.title();
            user.key("Return");
            // A box tells why the row cannot be selected.
            const QString open = driver::onWindowThread([] {
                const QWidget* window = driver::front();
                return window && !qobject_cast<const QMessageBox*>(window) ? window->windowTitle()
                                                                           : QString();
            });
            if (!open.isEmpty())
                faults << procedure.name + ": Enter in \"" + title + "\" leaves \"" + open + "\" open";
        }
        closeEverything();
    }
    EXPECT_THAT(lookups, testing::Contains("TGLBUDGETTYPE"));
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

TEST_F(EveryWindow, EveryReportIdPrints)
{
    const auto line = db().first<books::GLTRDtl>().value();
    const suite::BoundNames names{{"GLR4:ReportID", QString("PL")},
                                  {"vSub:SiteID", line.SiteID},
                                  {"vSub:GLTRSys", line.GLTRSys},
                                  {"vSub:GLDetSys", line.GLDetSys},
                                  {"PerID", 3}};
    ASSERT_THAT(suite::BuiltInReport::all(), testing::Not(testing::IsEmpty()));
    for (const auto& [file, report] : suite::BuiltInReport::all()) {
        SCOPED_TRACE(qPrintable(file));
        const suite::PrintRequest request{
            .reportId = report.id, .names = names, .document = {"GL", line.SiteID, line.GLTRSys}};
        user.open([request](suite::Context& context) { KX_CRPREVIEWPRINT(context, request); });
        EXPECT_NO_THROW(user.savePdf());
        EXPECT_THAT(closeEverything().messages, testing::IsEmpty());
        EXPECT_TRUE(QFile::remove("report.pdf"));
    }
}

} // namespace
} // namespace scenarios
