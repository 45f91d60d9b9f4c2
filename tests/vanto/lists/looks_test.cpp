/*
 * Walks through list windows and two forms on the sample company's data, has each one looked at
 * under a name of its own, and expects at the end that no fault was gathered. Each window is
 * closed before the next is opened, except where a form is reached from its list.
 */
#include "books/records/accounts.h"
#include "driver/looks.h"
#include "driver/sample_test.h"
#include "suite/calling.h"
#include "vanto/accounts/exports.h"
#include "vanto/costcenters/allocation/exports.h"
#include "vanto/inquiry/exports.h"
#include "vanto/periods/exports.h"
#include "vanto/reports/exports.h"

namespace {

using namespace books;

using ListLooks = driver::LooksTest;
LOOKS_IN_BOTH_LANGUAGES(ListLooks);

// The sample's own rows in the lists whose columns and ranges follow their windows, and the forms of a
// cost-center template line and a report row.
TEST_P(ListLooks, ListsRangesAndTheirFormsShowInFull)
{
    user.open(vanto::GL_EXCEPTIONLOG).type("From Date:", "01-01-2000").press("OK");
    look("exception log");
    user.press("Exit");

    // The history is opened for an account that has one, taken from the first history record in
    // the sample.
    user.open([account = db().first<GLCOAHist>()->COAID] { vanto::BROWSECOAHISTORY(account); });
    look("code history");
    user.closeWindow();

    user.open(vanto::TPOSTJOURNALS);
    look("post journals");
    user.press("Cancel").open(vanto::TCCSUMMARY);
    look("cost center summary");
    user.closeWindow().open(vanto::TBALANCESUM);
    look("summary balance");
    user.closeWindow();

    // Picks an account that has a cost-center template, as the list would have no line to change
    // otherwise.
    const GLCOA salaries = db().first<GLCOA>(db::Sql("COAID IN (SELECT COAID FROM KXCCTpl)")).value();
    for (const char* formType : {"1", "2"}) {
        // The form type belongs to the login, so it is changed before the window opens, and the
        // line's form is looked at once for each type.
        user.changeLogin([formType](suite::Login& login) { login.defaults.CCFormType = formType; });
        user.open([salaries] {
            suite::buffer<GLCOA>() = salaries;
            vanto::BROWSEKXCCTPL();
        });
        look("cost center templates");
        user.press("Change Line");
        look(QString("cost center template line ") + formType);
        user.press("Cancel").closeWindow();
    }

    user.open(vanto::TGLRPTLIST).press("Rows...").press("Change");
    look("report row");
    user.press("Cancel").closeWindow().closeWindow();
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
