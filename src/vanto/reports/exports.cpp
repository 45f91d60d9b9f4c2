/*
 * Gives the windows of the formatter entry points without parameters. What a window needs comes
 * from the record buffers, so these must hold the right definition, column, row or range before
 * the call. Lists and part forms work under the buffered definition, and range forms under the
 * buffered row.
 */
#include "vanto/reports/exports.h"

#include "suite/calling.h"
#include "vanto/reports/columns.h"
#include "vanto/reports/copying.h"
#include "vanto/reports/definitions.h"
#include "vanto/reports/rows.h"

namespace vanto {

using namespace suite::calling;

namespace {

const GLRptList& bufferedReport()
{
    return buffer<GLRptList>();
}

template <class Browser>
void exportParts(Browser browse)
{
    exportBrowse(
        [&](Context& context, Request request) { return browse(context, request, bufferedReport()); });
}

// The id is taken from the definition's buffer and not from the part's, since a part about to be
// inserted need not carry one yet.
template <class Part, class Editor>
void exportPartForm(Editor edit)
{
    exportRecord([&](Context& context, Request request) {
        return edit(context, request, buffer<Part>(), bufferedReport().ReportID);
    });
}

// The type of the buffered range picks the overload of editRange: GLRptRowDtl for accounts,
// GLRptRowTotalDtl for rows.
template <class Range>
void exportRangeForm()
{
    exportRecord([](Context& context, Request request) {
        return editRange(context, request, buffer<Range>(), buffer<GLRptRows>());
    });
}

// `source` is a copy made before the window opens, while the helpers above read their buffers
// inside the callback.
template <class Copier, class Source>
void exportCopy(Copier copy, Source source)
{
    exportWindow([&](Context& context, Request) { return copy(context, source); });
}

} // namespace

// clang-format off
void TGLRPTLIST() { exportBrowse(browseDefinitions); }
void FGLRPTLIST() { exportForm<DefinitionForm>(); }
void PRECOPYGLRPTLIST() { exportCopy(copyDefinition, bufferedReport().ReportID); }

void TGLRPTCOLS() { exportParts(browseColumns); }
void FGLRPTCOLS() { exportPartForm<GLRptCols>(editColumn); }
void PRECOPYGLRPTCOL() { exportCopy(copyColumn, buffer<GLRptCols>()); }
void FGLRPTCCDTL() { exportForm<CostCenterRangeForm>(); }

void TGLRPTROWS() { exportParts(browseRows); }
void FGLRPTROWS() { exportPartForm<GLRptRows>(editRow); }
void FROWDETAILS() { exportRangeForm<GLRptRowDtl>(); }
void FROWTOTALDETAILS() { exportRangeForm<GLRptRowTotalDtl>(); }
void PRECOPYGLRPTROW() { exportCopy(copyRow, buffer<GLRptRows>()); }
// clang-format on

void FGLRPTLISTUSERS()
{
    exportRecord([](Context& context, Request request) {
        return editUser(context, request, buffer<GLRptListUsers>(), reportUsers, bufferedReport().ReportID);
    });
}

} // namespace vanto
