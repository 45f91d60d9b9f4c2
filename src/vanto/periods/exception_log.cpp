#include "vanto/periods/exception_log.h"

#include "books/logs/logs.h"
#include "books/records/logs.h"
#include "core/clock.h"
#include "suite/reports/printing.h"

namespace vanto {
namespace {

using Entry = KXTempExceptionLog;

void printLog(suite::Report& report)
{
    report.list<Entry>({.columns = {{"User ID", &Entry::UserID},
                                    {"Date", &Entry::EventDate_DATE},
                                    {"Time", &Entry::EventDate_TIME, "@t7"},
                                    {"Menu", &Entry::Menu},
                                    {"Submenu", &Entry::Submenu},
                                    {"Status", &Entry::EventStatus},
                                    {"Event", &Entry::EventStr}},
                        // No window tells the report its rows: it prints those that the open log windows
                        // show, each entry once however many windows show it.
                        .where = db::Sql("SessionID = (SELECT min(o.SessionID) FROM KXTempExceptionLog o "
                                         "WHERE o.Sys = KXTempExceptionLog.Sys)"),
                        .order = db::Sql("EventDate_DATE, EventDate_TIME, Sys")});
}

const suite::BuiltInReport
    logReport({.id = "5510055", .title = "Report Browse Exception Log", .fill = printLog});

} // namespace

Response showExceptionLog(Context& context)
{
    Dialog window(context, "GL_ExceptionLog", "Exception Log");
    QDate from = core::today();
    QDate to = from;
    window.setRights("Access");
    window.setBody(Fields{{"From Date:", window.entry(from)}, {"To Date:", window.entry(to)}});
    window.onOk([&] {
        window.close(Response::Cancelled);
        const int copy = window.longWork("Reading the log...", [&](db::Database& db) {
            return KX_InsertTempExceptionLog(db, from, to, "GL");
        });
        ui::guarded([&] { browseExceptionLog(context, copy); });
        removeTempExceptionLog(context.db(), copy);
    });
    return window.run();
}

Response browseExceptionLog(Context& context, int copy)
{
    Window window(context, "BrowseGL_KXExceptionLog", "Exception Log");
    window.setRights("Access|Print");
    auto& list = window.list<Entry>();
    list.where(db::is(&Entry::SessionID, copy)).savesLayout();
    list.column("User ID", &Entry::UserID);
    list.column("Date", &Entry::EventDate_DATE);
    list.column("Time", &Entry::EventDate_TIME, "@t7");
    list.column("Menu", &Entry::Menu, "@s25");
    list.column("Submenu", &Entry::Submenu, "@s25");
    list.column("Status", &Entry::EventStatus, "@n-7");
    list.column("Event", &Entry::EventStr);

    Action& print = window.action("&Print").needs("Print", WhenMissing::Hide).does([&] {
        suite::printReport(context, "5510055", "Report Browse Exception Log");
    });
    window.setBody(Stack{list.searchBar(), list});
    window.setButtons(print, window.closeButton());
    window.focus(list);
    return window.run();
}

} // namespace vanto
