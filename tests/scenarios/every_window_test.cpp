#include "driver/window_test.h"
#include "scenarios/busy_books.h"
#include "scenarios/monkey.h"
#include "suite/reports/printing.h"

#include <QFile>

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
