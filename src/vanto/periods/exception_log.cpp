/*
 * Lists exception log entries for a range of days and prints what is listed. The entries are first
 * copied into a work table under an id, which the browse window then filters on and which is
 * removed when that window has closed. While a browse window runs it keeps its id registered in
 * OpenCopies, and the report builds its filter from those ids. The report therefore needs no
 * parameter, but it finds rows only while such a window is open.
 */
#include "vanto/periods/exception_log.h"

#include "books/logs/logs.h"
#include "books/records/logs.h"
#include "core/clock.h"
#include "core/text.h"
#include "suite/reports/printing.h"

#include <mutex>
#include <set>

namespace vanto {
namespace {

using Entry = KXTempExceptionLog;

/// The work rows that the log windows open in this program show. The work table is shared by every
/// workstation, and may keep the rows of a program that stopped before it could remove them: the report
/// prints only what this program's own windows show, without any window telling it which.
class OpenCopies {
public:
    // Registers the id for the lifetime of the object.
    explicit OpenCopies(int copy) : copy_(copy)
    {
        const std::scoped_lock lock(mutex());
        copies().insert(copy_);
    }
    ~OpenCopies()
    {
        const std::scoped_lock lock(mutex());
        // Erases through an iterator to drop a single registration. Erasing by value would remove
        // every equal id from the multiset, and a second window on the same copy would lose its
        // rows in the report.
        copies().erase(copies().find(copy_));
    }
    // A copied object would erase the same registration twice.
    OpenCopies(const OpenCopies&) = delete;
    OpenCopies& operator=(const OpenCopies&) = delete;

    /// Those rows, each entry once however many windows show it. No window open, no row.
    static db::Sql shown()
    {
        std::vector<Value> open;
        {
            // The lock covers only the snapshot of the ids, not the building of the condition.
            const std::scoped_lock lock(mutex());
            open.assign(copies().begin(), copies().end());
        }
        // If open copies 4 and 7 both hold the entry with Sys 12, the minimum is 4, so the row of
        // copy 4 is printed and that of copy 7 is left out.
        return db::Sql("SessionID = (SELECT min(o.SessionID) FROM KXTempExceptionLog o "
                       "WHERE o.Sys = KXTempExceptionLog.Sys AND o.SessionID IN (?))",
                       db::Sql::list(open));
    }

private:
    static std::multiset<int>& copies()
    {
        // A function-local static is created on first use, so it does not depend on the
        // initialisation order of other files.
        static std::multiset<int> open;
        return open;
    }
    static std::mutex& mutex()
    {
        static std::mutex guard;
        return guard;
    }

    int copy_;
};

void printLog(suite::Report& report)
{
    report.list<Entry>({.columns = {{"User ID", &Entry::UserID},
                                    {"Date", &Entry::EventDate_DATE},
                                    {"Time", &Entry::EventDate_TIME, "@t7"},
                                    {"Menu", &Entry::Menu},
                                    {"Submenu", &Entry::Submenu},
                                    {"Status", &Entry::EventStatus},
                                    {"Event", &Entry::EventStr}},
                        .where = OpenCopies::shown(),
                        .order = db::Sql("EventDate_DATE, EventDate_TIME, Sys")});
}

// The id must match the one that the Print action passes to printReport().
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
        // The answer is set before the work starts, so it stands however the rest of the action
        // ends.
        window.close(Response::Cancelled);
        const int copy = window.longWork("Reading the log...", [&](db::Database& db) {
            return KX_InsertTempExceptionLog(db, from, to, core::clipped(context.login().CurrentLogin), "GL");
        });
        ui::guarded([&] { browseExceptionLog(context, copy); });
        // Runs only after the browse window has returned, since that window and its report still
        // read these rows.
        removeTempExceptionLog(context.db(), copy);
    });
    return window.run();
}

Response browseExceptionLog(Context& context, int copy)
{
    // Must live until run() has returned: the Print action relies on this registration.
    const OpenCopies shown(copy);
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
