/*
 * Declares the form of a statement's definition and the list that opens it, and describes the
 * users of a report once for both the form's tab and the exported user form.
 */
#pragma once

#include "books/records/statements.h"
#include "vanto/journals/types/user_list.h"

namespace vanto {

// `owner` is the member holding the id of the report; both uses of this description pass that id
// as their last argument.
inline constexpr UserList<GLRptListUsers> reportUsers{.owner = &GLRptListUsers::ReportID,
                                                      .formName = "fGLRptListUsers",
                                                      .formTitle = "GL Report Formatter Users",
                                                      .columnTitle = "Login ID",
                                                      .listId = "SQL6",
                                                      .withoutRight = WhenMissing::Disable,
                                                      .historyKey = "Ctrl+'"};

class DefinitionForm : public Form<GLRptList> {
public:
    DefinitionForm(Context& context, Request request, const GLRptList& report);

private:
    void check() override;
    void save() override;
};

/// The statements that the login sees, from where they are defined and printed.
std::optional<GLRptList> browseDefinitions(Context& context, Request request);

} // namespace vanto
