#include "driver/widgets.h"
#include "driver/window_test.h"
#include "scenarios/busy_books.h"
#include "scenarios/monkey.h"
#include "suite/reports/printing.h"

#include <QAbstractButton>
#include <QFile>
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
            const auto* select = window ? window->findChild<QAbstractButton*>("Select") : nullptr;
            auto* list = window ? window->findChild<QTableView*>() : nullptr;
            if (!select || !driver::isUsable(*select) || !list || !driver::isUsable(*list))
                return false;
            list->setFocus(Qt::OtherFocusReason);
            return true;
        });
        if (selects) {
            lookups << procedure.name;
            const QString title = user.title();
            user.key("Return");
            if (!user.title().isEmpty() || !frontMessage().isEmpty())
                faults << procedure.name + ": " + title + " left for " + user.title() + frontMessage();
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
