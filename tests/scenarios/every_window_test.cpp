/*
 * Opens the procedures of allProcedures() one after another, and prints the built-in reports,
 * against one set of busy books. A test opens a procedure through user.open, works the window in
 * front, and calls closeEverything, which reports how many windows and which messages were left.
 * That call has to come before the next procedure is opened, as windows stay open between steps.
 * Faults are told by procedure or file name, since one test covers many of them.
 */
#include "books/records/cash_flow.h"
#include "books/records/cost_centers.h"
#include "books/records/segments.h"
#include "books/records/templates.h"
#include "books/vouchers/generated.h"
#include "driver/widgets.h"
#include "driver/window_test.h"
#include "scenarios/busy_books.h"
#include "scenarios/monkey.h"
#include "suite/reports/printing.h"

#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

namespace scenarios {
namespace {

using ui::Request;

// The constructor runs anew for each test, after that of WindowTest has added the users and signed
// SUPER on. A lookup whose list is empty has no row to take, so a new lookup may need a row here.
class EveryWindow : public driver::WindowTest {
protected:
    EveryWindow()
    {
        makeBusy(company);
        // Something for each lookup to offer.
        for (int segment = 1; segment <= 10; ++segment) {
            // One row type serves ten tables; table(segment) gives the one meant, one for each
            // lookup from TGLSEGMENT01 to TGLSEGMENT10.
            const books::GLSegment value{"S" + QString::number(segment), "Segment value"};
            db().insert(books::GLSegment::table(segment), &value);
        }
        for (int group = 1; group <= 12; ++group) {
            // Groups that the busy books already use, such as group 1 with ADM and OPS, keep what
            // they have; group 7, if new, gets the cost center G7.
            if (!db().find<books::GLCostCenterNames>(group))
                db().insert(books::GLCostCenterNames{group, "Group " + QString::number(group)});
            if (!db().any<books::GLCostCenter>(db::Sql("CC_No = ?", group)))
                db().insert(books::GLCostCenter{group, "G" + QString::number(group), "In group"});
        }
        db().insert(books::GLCFGroup1{"OPS", "Operations"});
        db().insert(books::GLCFGroup2{"OPS-IN", "OPS", "Operating receipts"});
        db().insert(books::GLCashFlow{"SALES", "OPS-IN", "I", "Sales"});
        // Needs the journals of makeBusy, as value() throws when there is none. A journal in
        // period 3 gives the periods 3 and 12 below.
        const auto journal = db().first<books::GLTRHdr>().value();
        db().insert(
            books::GLJournalToRecur{1, journal.PeriodID, journal.PeriodID + 9, true, journal.JournalNo});
        books::createVoucherJournal(db(), db().first<books::CATRHdr>().value(), "MAIN");
    }
};

TEST_F(EveryWindow, OpensThroughItsProcedure)
{
    // Without this count, a procedure that dropped out of the exports would go unnoticed. Adding
    // or removing one means changing the number.
    EXPECT_EQ(exportedProcedures().size(), 215U);
    const QStringList withoutWindow{"INIT", "KILL", "VANTOTRANSLATOR", "GLGETNEWTRNO", "SELECTKXCURRENCY1"};
    for (const Procedure& procedure : allProcedures()) {
        // The call stays on the windows' thread while its window is open, so what it refers to
        // must live until closeEverything; the loop's procedure does.
        user.open([&] {
            call(procedure, procedure.isForm ? Request::Insert : Request::None, [](int) { return 0; });
        });
        const Leftovers seen = closeEverything();
        // Works both ways: a procedure listed in withoutWindow fails when it does open one, and
        // any other fails when it opens none.
        EXPECT_EQ(seen.windows > 0, !withoutWindow.contains(procedure.name))
            << qPrintable(procedure.name + ": " + seen.messages.join('\n'));
        EXPECT_THAT(seen.messages, testing::Each(testing::Not(testing::Truly(tellsOfDefect))))
            << qPrintable(procedure.name);
    }
}

/// What a lookup did with its highlighted row: the box that it shows, or the title of the window that it
/// leaves open; nothing when it took the row.
QString outcomeOfTaking(driver::User& user)
{
    // A box comes first, since it stands in front of the window that it refuses for. An empty
    // result means that nothing was left open, so the row was taken.
    const QString box = frontMessage();
    return box.isEmpty() ? user.title() : "the box \"" + box.trimmed() + "\"";
}

// Opened to select, a window takes its highlighted row on Enter, as on a double click and its Select button.
TEST_F(EveryWindow, OpenedToSelectTakesTheHighlightedRowOnEnter)
{
    // Each shows a Select button beside a list that can take the focus, but the entity lookup, which hides
    // its buttons.
    const QStringList everyLookup{"SELECTKXAPPROVALSET",
                                  "TKXXRTYPE",
                                  "SELECTVIEWXRRATE",
                                  "TGLSEGMENT01",
                                  "TGLSEGMENT02",
                                  "TGLSEGMENT03",
                                  "TGLSEGMENT04",
                                  "TGLSEGMENT05",
                                  "TGLSEGMENT06",
                                  "TGLSEGMENT07",
                                  "TGLSEGMENT08",
                                  "TGLSEGMENT09",
                                  "TGLSEGMENT10",
                                  "SELECTGLCOA",
                                  "SELECTGLCOA_ID",
                                  "SELECTGLCOA2",
                                  "SELECTGLCOA5",
                                  "SELECTGLCOA6",
                                  "SELECTGLCOA7",
                                  "SELECTGLCOA8",
                                  "SELECTGLCOA9",
                                  "SELECTGLCOA_KXENTITY",
                                  "SELECTGLCOA2_KXENTITY",
                                  "SELECTGLCOA_LOCATOR",
                                  "TGLCOA",
                                  "BROWSEGLCOACC",
                                  "SELECTGLCASHFLOW",
                                  "BROWSEKXCCTPL",
                                  "SELECTKXCCTPL",
                                  "GLTPLCC",
                                  "GLTPLCC_CCID_LKU",
                                  "GLTPLCC_NO_LKU",
                                  "GLTPLCC_ID",
                                  "SELECTGLTEMPLATES",
                                  "TGLCOSTCENTERNAMES",
                                  "TGLCOSTCENTERID",
                                  "TVGLCC01",
                                  "TVGLCC02",
                                  "TVGLCC03",
                                  "TVGLCC04",
                                  "TVGLCC05",
                                  "TVGLCC06",
                                  "TVGLCC07",
                                  "TVGLCC08",
                                  "TVGLCC09",
                                  "TVGLCC10",
                                  "TVGLCC11",
                                  "TVGLCC12",
                                  "TBALANCESUM",
                                  "TCCSUMMARYDTL",
                                  "TJOURNALHDR",
                                  "TBUDGETJOURNALHDR",
                                  "TSYSTEMJOURNALHDR",
                                  "GLTRCCDTL_CCNO_LKU",
                                  "GLTRCCDTL_CCID_LKU",
                                  "GLTRCCDTL_CCID_PRM",
                                  "TGLTEMPLATES",
                                  "TGLTPLHDR",
                                  "BROWSEGLTPLDTL",
                                  "SELECTTPLGLCOA",
                                  "SELECTTPLGLCOA_ID",
                                  "SELECTTPLGLCOA2",
                                  "SELECT_GLTEMPLATE",
                                  "TJOURNALTORECUR",
                                  "SELECTJOURNALTORECUR",
                                  "TGLTYPE",
                                  "TGLBUDGETTYPE",
                                  "TGLSYSTEMTYPE",
                                  "TGLTYPE_MASTER",
                                  "TGLBATCH",
                                  "TGLNUMBERING",
                                  "TGLNUMBERING1",
                                  "TGLCASHFLOW",
                                  "TGLCFGROUP1",
                                  "SELECTGLCFGROUP1",
                                  "TGLCFGROUP2",
                                  "SELECTGLCFGROUP2",
                                  "TGLRPTLIST",
                                  "TGLRPTCOLS",
                                  "TGLRPTROWS",
                                  "TKXCURRENCY",
                                  "CURRENCIES",
                                  "SELECTKXCURRENCY",
                                  "BROWSEKXSETUP",
                                  "SELECTKXXRATE",
                                  "SELECTKXXRPERIOD",
                                  "SELECTKXXRPERIOD2",
                                  "SELECTVIEWCLOSINGXRRATE",
                                  "SELECTKXENTITY",
                                  "TKXENTITIES",
                                  "TKXENTITY_CHOOSER"};
    const QStringList withoutButton{"SELECTKXENTITY"};
    // The one lookup that may not let its row go: the busy books hold a template without lines, which the
    // template window's closing check stops at.
    const QMap<QString, QString> refusing{
        {"BROWSEKXCCTPL", "the box \"Detail for \"Evenly\" can't be empty\""}};
    // Compared with everyLookup at the end, order included, so a new lookup goes into that list at
    // the place where allProcedures yields it.
    QStringList lookups;
    // Collected and not checked one by one, so that a single run tells of every lookup at fault.
    QStringList faults;
    for (const Procedure& procedure : allProcedures()) {
        if (procedure.isForm)
            continue;
        // Used twice for a lookup with a button: Enter may close the window, so Select is tried on
        // a fresh one.
        const auto open = [&] {
            user.open([&] { call(procedure, Request::Select, [](int) { return 0; }); });
        };
        open();
        // Uses front() and not frontWindow(), which would throw for a message box or when nothing
        // opened; both are ordinary here and lead to the procedure being passed over. Only two
        // flags leave the windows' thread, as the widgets may not be touched from here.
        const auto [hasSelect, hasList] = driver::onWindowThread([] {
            QWidget* window = driver::front();
            const auto* select = window ? window->findChild<QPushButton*>("Select") : nullptr;
            auto* list =
                window && !qobject_cast<QMessageBox*>(window) ? window->findChild<QTableView*>() : nullptr;
            const bool isUsable = list && driver::isUsable(*list);
            // The key goes to whatever has the focus, so the list must have it for Return to mean
            // its highlighted row.
            if (isUsable)
                list->setFocus(Qt::OtherFocusReason);
            return std::pair(select && select->isVisible() && select->isEnabled(), isUsable);
        });
        // Not a lookup to test, yet a window or box may be open and must go before the next
        // procedure.
        if (!hasList || !(hasSelect || withoutButton.contains(procedure.name))) {
            closeEverything();
            continue;
        }
        lookups << procedure.name;
        // Read before Enter, which may close the window.
        const QString title = user.title();
        const QString onEnter = outcomeOfTaking(user.key("Return"));
        closeEverything();
        if (hasSelect) {
            open();
            // Where the row cannot be taken, Enter tells why as the button does.
            const QString onSelect = outcomeOfTaking(user.press("Select"));
            if (onEnter != onSelect)
                faults << procedure.name + ": in \"" + title + "\" Enter leaves " + onEnter + ", Select " +
                              onSelect;
            closeEverything();
        }
        // value() gives an empty text for a procedure not in refusing, so Enter must leave nothing
        // open there. BROWSEKXCCTPL must show its box instead.
        if (onEnter != refusing.value(procedure.name))
            faults << procedure.name + ": in \"" + title + "\" Enter leaves " +
                          (onEnter == title ? "the window open with its row" : onEnter);
    }
    // A lookup that loses its button or its list, or that can no longer be opened to select, drops out.
    EXPECT_EQ(lookups, everyLookup) << qPrintable("Reached: " + lookups.join(' '));
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

TEST_F(EveryWindow, EveryReportIdPrints)
{
    // One set of names serves all the reports. The line's keys come from a journal that exists, PL
    // from makeBusy, and 3 is the period that the fixture signs on in.
    const auto line = db().first<books::GLTRDtl>().value();
    const suite::BoundNames names{{"GLR4:ReportID", QString("PL")},
                                  {"vSub:SiteID", line.SiteID},
                                  {"vSub:GLTRSys", line.GLTRSys},
                                  {"vSub:GLDetSys", line.GLDetSys},
                                  {"PerID", 3}};
    // Without any report the loop would pass having checked nothing.
    ASSERT_THAT(suite::BuiltInReport::all(), testing::Not(testing::IsEmpty()));
    for (const auto& [file, report] : suite::BuiltInReport::all()) {
        SCOPED_TRACE(qPrintable(file));
        const suite::PrintRequest request{
            .reportId = report.id, .names = names, .document = {"GL", line.SiteID, line.GLTRSys}};
        user.open([request](suite::Context& context) { KX_CRPREVIEWPRINT(context, request); });
        // The driver tells of failure by throwing; catching it here lets the preview be closed and
        // the remaining reports be tried.
        EXPECT_NO_THROW(user.savePdf());
        EXPECT_THAT(closeEverything().messages, testing::IsEmpty());
        // Proves that the print wrote a file, and clears it away so that it cannot pass for the
        // next report's.
        EXPECT_TRUE(QFile::remove("report.pdf"));
    }
}

} // namespace
} // namespace scenarios
