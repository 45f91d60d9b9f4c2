/*
 * Looks up, lists, edits and prints the values that an account segment may have. The segments
 * share the record type GLSegment but not a table, so the table is chosen by segment number and
 * passed along explicitly. Segments count from 1, while segmentNames and segmentLengths are
 * indexed from 0. The list takes the segment's name and length from the stored segmentation and
 * hands them to editSegmentValue() for the row being edited.
 */
#include "vanto/accounts/segment_values.h"

#include "books/accounts/segmentation.h"
#include "core/text.h"
#include "suite/reports/printing.h"
#include "ui/translator.h"
#include "vanto/accounts/segmentation_form.h"

namespace vanto {
namespace {

QString reportId(int segment)
{
    // Segments 1 to 10 get 5510025 to 5510034. The report definition and the list's print button
    // must agree on this ID, so both take it from here.
    return QString::number(5510024 + segment);
}

QString reportTitle(int segment)
{
    return "Master GL Segment " + segmentNumber(segment);
}

GLTableNames layoutOf(db::Database& db)
{
    return findSegmentation(db).value_or(GLTableNames{});
}

suite::ReportDefinition defineReport(int segment)
{
    // segment is captured by value because fill outlives this call. The subtitle is read when fill
    // runs, so it shows the segment's name as it is then.
    const auto fill = [segment](suite::Report& report) {
        report.subtitle(layoutOf(report.db).*segmentNames[segment - 1]);
        report.list(segmentValues(report.db, segment),
                    {.columns = {{"ID", &GLSegment::ID}, {"Description", &GLSegment::Description}}});
    };
    return {.id = reportId(segment), .title = reportTitle(segment), .fill = fill};
}

// Set up at program start, without a database; fill gets one from the report.
const suite::BuiltInReport reports(maxSegments, defineReport);

} // namespace

std::optional<GLSegment> findSegmentValue(db::Database& db, int segment, const QString& id)
{
    GLSegment value;
    if (!db.readFirst(GLSegment::table(segment), {.where = db::is(&GLSegment::ID, id), .limit = 1}, &value))
        return std::nullopt;
    return value;
}

std::vector<GLSegment> segmentValues(db::Database& db, int segment)
{
    const db::Table& table = GLSegment::table(segment);
    std::vector<GLSegment> values;
    for (db::Cursor rows = db.query(table, {}); rows.next();)
        rows.read(table, &values.emplace_back());
    return values;
}

std::optional<GLSegment> browseSegmentValues(Context& context, int segment, Request request,
                                             const QString& highlightedId)
{
    // Read once: a segmentation changed while the list is open shows only when the list is opened
    // again.
    const GLTableNames layout = layoutOf(context.db());
    const QString name = layout.*segmentNames[segment - 1];
    const int length = layout.*segmentLengths[segment - 1];

    Browse<GLSegment> window(context, "TGLSegment" + segmentNumber(segment),
                             name.isEmpty() ? "Segment" + segmentNumber(segment) : name, request,
                             GLSegment::table(segment));
    window.setRights("Access|Insert|Change|Delete|Print");
    window.rows().column("ID", &GLSegment::ID);
    window.rows().column("Description", &GLSegment::Description);
    window.rows().savesLayout();
    if (segment == 1)
        window.rows().keepsColumnOrder();
    if (segment == 7)
        window.exitButton().text("Exit");
    if (const auto value = findSegmentValue(context.db(), segment, highlightedId))
        window.rows().highlight(*value);
    const Edits edits = window.editedBy([&](Request edit, const GLSegment& value) {
        return editSegmentValue(context, segment, edit, value, name, length);
    });
    window.setCommands(
        Row{edits.needRights(WhenMissing::Disable),
            printButton(window, reportId(segment), reportTitle(segment)).needs("Print", WhenMissing::Hide)});
    return window.run();
}

std::optional<GLSegment> editSegmentValue(Context& context, int segment, Request request,
                                          const GLSegment& value, const QString& segmentName, int length)
{
    // A new value starts empty, whatever record was passed in.
    Form<GLSegment> form(context, "fSegment" + segmentNumber(segment), request,
                         request == Request::Insert ? GLSegment{} : value, GLSegment::table(segment));
    form.setTitle(ui::translated("Update") + ' ' + segmentName);
    QString& id = form.record().ID;
    // The picture sets the upper limit and this check the lower one, which makes the length exact:
    // for length 4, "123" is refused and the picture takes no fifth character. With length 0
    // nothing is too short, and the picture allows up to maxSegmentLength.
    const auto checkLength = [&] {
        if (core::lengthOf(id) < length)
            form.refuse(id, Message{"Full length entry required"});
    };
    form.setBody(Fields{
        {"ID:", form.entry(id, segmentPicture(length)).check(checkLength)},
        {"Description:", form.entry(form.record().Description)},
    });
    return form.run();
}

} // namespace vanto
