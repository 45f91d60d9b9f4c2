/*
 * Walks through the report and cash-flow windows once in English and once in Indonesian, and
 * gathers the faults that the driver finds in each look. One lambda checks the front window under
 * a given name and adds to a shared list, which is expected to be empty at the end, so a fault in
 * one window doesn't keep the later ones from being checked. Forms are left by Cancel, and each
 * step relies on the window that the one before it left in front.
 */
#include "driver/desktop.h"
#include "driver/looks.h"
#include "driver/sample_test.h"
#include "ui/translator.h"
#include "vanto/accounts/exports.h"
#include "vanto/reports/cash_flow/exports.h"
#include "vanto/reports/exports.h"

namespace {

class StatementLooks : public driver::SampleCompanyTest, public testing::WithParamInterface<bool> {};

// The parameter becomes the ending of the test's name, as in "/Indonesian".
INSTANTIATE_TEST_SUITE_P(, StatementLooks, testing::Values(false, true),
                         [](const auto& indonesian) { return indonesian.param ? "Indonesian" : "English"; });

// The statement and cash-flow windows of the sample, also as they look behind their buttons, on stored rows
// and columns and with each cost-center rule; the first look of each procedure is checked elsewhere.
TEST_P(StatementLooks, NothingIsCutOffCoveredOrSharesAnAltKey)
{
    const bool indonesian = GetParam();
    if (indonesian)
        speakIndonesian();
    const QString tag = indonesian ? "id-" : "en-";
    QStringList faults;
    // Each step is taken on every screen of a shared-out desktop, and each look on its own share's.
    const auto look = [&](const QString& name) {
        // Skips just the check: the steps around it still run, so that the windows stay in step on
        // every share.
        if (!driver::isFrontInThisShare())
            return;
        for (const QString& fault : driver::faultsOfEveryLook(tag + name))
            faults << name + ": " + fault;
    };
    // Choices in a list are given in the language shown, while captions for press() and turnTo()
    // stay English in both runs.
    const auto T = [](const char* text) { return ui::translated(text); };
    user.open(vanto::TGLRPTLIST);
    look("list");
    user.highlight("IS").press("Change");
    look("form");
    user.turnTo("Users").press("Change");
    look("user-form");
    // The first Cancel leaves the user form, the second the report form beneath it.
    user.press("Cancel").press("Cancel");
    user.press("Copy");
    look("copy-report");
    user.press("Cancel");
    user.press("Rows...");
    look("rows");
    user.highlight("40").press("Change");
    look("row-rt");
    user.turnTo("Row Total").press("Change Row Total");
    look("row-range");
    user.press("Cancel").press("Cancel");
    user.highlight("10").press("Change");
    look("row-ac");
    user.press("Change Account");
    look("account-range");
    user.press("Cancel").press("Cancel");
    user.press("Copy Row");
    look("copy-row");
    user.press("Cancel").press("Exit");
    user.press("Columns...");
    look("cols");
    user.highlight("3").press("Change");
    look("col-cs");
    // The rule is changed several times on the same open form, and the Cancel after "col-constant"
    // drops all of it.
    user.choose("Cost Center:", T("AND Cost Center"));
    look("col-cc-and");
    user.turnTo("ID").choose("Cost Center:", T("Range Cost Center"));
    look("col-cc-range");
    user.turnTo("ID").tick("Constant");
    look("col-constant");
    user.press("Cancel");
    user.highlight("5").press("Change");
    look("col-budget");
    user.press("Cancel");
    user.press("Copy Column");
    look("copy-col");
    user.press("Cancel").press("Exit");
    user.press("Exit");

    const std::pair<void (*)(), const char*> lists[] = {
        {vanto::TGLCASHFLOW, "cf-codes"}, {vanto::TGLCFGROUP2, "cf-sub"}, {vanto::TGLCFGROUP1, "cf-groups"}};
    for (const auto& [list, name] : lists) {
        user.open(list);
        look(name);
        user.press("Change");
        look(QString(name) + "-form");
        user.press("Cancel").press("Exit");
    }
    for (void (*lookup)() : {vanto::SELECTGLCFGROUP1, vanto::SELECTGLCFGROUP2}) {
        user.open(lookup);
        look("cf-select");
        user.press("Close");
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
