/*
 * Opens the windows that copy a whole report definition, or one row or column of it, into another.
 * Every route ends in `runCopyWindow`, which gets the targets to offer and a callback that does
 * the copying. Rows and columns share the template `copyPart`, which adds a second list for the
 * part to copy to. The callbacks use locals by reference, so these must live until the window
 * closes.
 */
#include "vanto/reports/copying.h"

#include "books/statements/copying.h"
#include "books/statements/definition.h"
#include "ui/translator.h"
#include "vanto/journals/types/copy_window.h"

namespace vanto {
namespace {

// `where` narrows the definitions that the current login may see; it cannot widen them.
Choices visibleReports(Context& context, const Sql& where = {})
{
    db::Database& db = context.db();
    return choicesOf(db.all<GLRptList>(definitionsVisibleTo(db, context.login().CurrentLogin) && where),
                     &GLRptList::ReportID, &GLRptList::ReportID);
}

/// `word` is "Row" or "Column".
template <class Part>
Response copyPart(Context& context, const QString& name, const QString& word, const Part& source,
                  int Part::*id, decltype(&GLCopyRow) copy)
{
    // Shared by the list of parts, the report's handler and the copy callback. It stays 0 until a
    // part is picked, and 0 is then what the copy routine receives.
    int targetId = 0;
    const auto arrange = [&](Window& window, Field& reports, const QString& target) -> Item {
        // The choices are a function so that they follow the chosen report.
        Field& parts = window.dropList(targetId, [&] {
            return choicesOf(context.db().all<Part>(db::is(&Part::ReportID, target)), id, id);
        });
        // A part id belongs to one report, so picking another report drops it.
        reports.onAccept([&] { targetId = 0; });
        return Row{window.group(
                       "FROM", Fields{{"Report ID:", window.display([&] { return source.ReportID; }, "@s10")},
                                      {word + " ID", window.display([&] { return source.*id; })}}),
                   window.group(ui::inSense("TO", "destination"),
                                Fields{{"Report ID:", reports}, {word + " ID:", parts}})};
    };
    return runCopyWindow(context, {.name = name,
                                   .title = "Copy " + word + " Definitions",
                                   .targets = visibleReports(context),
                                   .needsTarget = false,
                                   .arrange = arrange,
                                   .copy = [&](const QString& target) {
                                       copy(context.db(), source.ReportID, source.*id, target, targetId,
                                            context.login().CurrentLogin);
                                   }});
}

} // namespace

Response copyDefinition(Context& context, const QString& fromReport)
{
    // Set by the check box that `addUsersOnly` places and read by the copy callback after the user
    // has decided.
    bool usersOnly = false;
    const auto addUsersOnly = [&](Window& window, Fields& fields) {
        fields.add("", window.checkBox("Copy Users Only", usersOnly));
    };
    // The source is taken out of the targets here. `copyPart` leaves it in, so a row or column can
    // be copied within its own report.
    return runCopyWindow(
        context, {.name = "PreCopyGLRptList",
                  .title = "Copy Report Definitions",
                  .sourceLabel = "Copy Report ID:",
                  .source = fromReport,
                  .targetLabel = "To Report ID:",
                  .targets = visibleReports(context, !db::is(&GLRptList::ReportID, fromReport)),
                  .needsTarget = false,
                  .addFields = addUsersOnly,
                  .copy = [&](const QString& target) {
                      GLCopyRpt(context.db(), fromReport, target, usersOnly, context.login().CurrentLogin);
                  }});
}

Response copyColumn(Context& context, const GLRptCols& source)
{
    // Only the id member and the copy routine differ from `copyRow`; both routines must share one
    // signature.
    return copyPart(context, "PreCopyGLRptCol", "Column", source, &GLRptCols::ColID, GLCopyCol);
}

Response copyRow(Context& context, const GLRptRows& source)
{
    return copyPart(context, "PreCopyGLRptRow", "Row", source, &GLRptRows::RowID, GLCopyRow);
}

} // namespace vanto
