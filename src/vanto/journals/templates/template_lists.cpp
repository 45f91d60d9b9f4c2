/*
 * Three windows over the template headers, sharing their first two columns. The two browsing
 * windows also share their edit buttons, which lead to editTemplate; the selection window sets up
 * no editing and narrows its rows to usable templates. Each returns what its window's run yields.
 */
#include "vanto/journals/templates/template_lists.h"

#include "books/templates/upkeep.h"
#include "suite/reports/printing.h"
#include "vanto/costcenters/allocation/template_allocation.h"
#include "vanto/journals/templates/template_form.h"

namespace vanto {
namespace {

void addNameColumns(List<GLTplHdr>& list)
{
    list.column("Template ID", &GLTplHdr::TemplateID);
    list.column("Description", &GLTplHdr::Description);
}

// The callback keeps a reference to the window, so the returned edits are for use within that
// window's lifetime. Without the right, an edit button is disabled, not hidden.
Edits addEdits(Browse<GLTplHdr>& window)
{
    return window
        .editedBy([&window](Request request, const GLTplHdr& header) {
            return editTemplate(window.context(), request, header);
        })
        .needRights(WhenMissing::Disable);
}

} // namespace

std::optional<GLTplHdr> browseTemplates(Context& context, Request request)
{
    Browse<GLTplHdr> window(context, "TGLTemplates", "Journal Templates", request);
    window.setRights("Access|Insert|Change|Delete|Print|Update Cost Center");
    addNameColumns(window.rows());
    // Unlike the edit buttons, this one disappears without its right. The copying gets only the
    // context, so the highlighted template plays no part in the call.
    Action& copy = window.action("Update Cost Center").needs("Update Cost Center", WhenMissing::Hide);
    copy.does([&] { copyAllocationToTemplates(context); });
    window.setCommands(
        Row{addEdits(window), copy,
            printButton(window, "5510023", "Master Journal Template").needs("Print", WhenMissing::Hide)});
    return window.run();
}

std::optional<GLTplHdr> browseTemplatesWithLines(Context& context, Request request)
{
    Browse<GLTplHdr> window(context, "TGLTplHdr", "Journal Templates", request);
    window.setRights("Access|Insert|Change|Delete");
    List<GLTplHdr>& templates = window.rows();
    addNameColumns(templates);
    auto& lines = window.list<GLTplDtl>();
    lines.column("Line No", &GLTplDtl::LineNo, "@n-7");
    lines.column("COAID", &GLTplDtl::COAID, "@n-14");
    // The condition is a function because the current template changes while the window is open.
    // With no current template it must be never(): leaving the condition out would list the lines
    // of all templates.
    lines.where([&] {
        return templates.current() ? db::is(&GLTplDtl::TemplateID, templates.current()->TemplateID)
                                   : db::never();
    });
    // This list is sorted by its headers only. Like any action, the button reads both lists again.
    int sortChoice = 0;
    const Row sorting{window.dropList(sortChoice, Choices{{0, "Template ID"}, {1, "Description"}}),
                      window.action("Sort").icon("sort").does([] {})};
    window.setBody(Stack{Row{templates.searchBox(), Fields{{"Sort By:", sorting}}}, Row{templates, lines}});
    window.exitButton().text("Exit");
    window.setCommands(addEdits(window));
    return window.run();
}

std::optional<GLTplHdr> selectUsableTemplate(Context& context)
{
    Browse<GLTplHdr> window(context, "Select_GLTemplate", "Journal Template", Request::Select);
    addNameColumns(window.rows());
    window.rows().column("Offset", &GLTplHdr::Offset, "@n-25.2");
    window.rows().column("Factor (%)", &GLTplHdr::Factor, "@n-9.2");
    window.rows().where(isUsableTemplate());
    return window.run();
}

} // namespace vanto
