#include "driver/looks.h"
#include "driver/sample_test.h"
#include "vanto/journals/entry/exports.h"
#include "vanto/journals/templates/exports.h"

namespace {

class SteadyLooks : public driver::LooksTest {};

LOOKS_IN_BOTH_LANGUAGES(SteadyLooks);

// What a choice brings into a window comes into room kept for it, so that the buttons stay under the
// pointer and the window keeps its size: the template's consolidation and its cost center, the date of a
// reversal, and the percentage of a line's split, whose list then still shows every column.
TEST_P(SteadyLooks, WhatAChoiceBringsMovesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> choose;
        std::function<void()> close;
    };
    driver::User& user = this->user;
    const Case cases[] = {
        {"template", [&] { user.open(vanto::TGLTEMPLATES).highlight("RENT").press("Change"); },
         [&] { user.tick("Consolidation").tick("Use Amount From Cost Center"); },
         [&] { user.press("Cancel").closeWindow(); }},
        {"reversal mark", [&] { user.open([] { vanto::TJOURNALHDR(); }).press("Mark for Rvrs"); },
         [&] { user.tick("Mark for Reverse"); }, [&] { user.press("Cancel").press("Exit"); }},
        {"line split",
         [&] {
             user.open([] { vanto::TJOURNALHDR(); }).press("Insert").press("Insert");
             user.type("Account Code:", "01.6200").type("Amount:", "1,000.00");
         },
         [&] { user.tick("Percentage?"); }, [&] { user.press("Cancel").press("Cancel").press("Exit"); }},
    };
    for (const auto& [name, open, choose, close] : cases) {
        SCOPED_TRACE(name);
        open();
        look(name);
        const QStringList buttons = driver::placesOfTheButtons();
        const QRect place = driver::placeOfTheFrontWindow();
        choose();
        look(QString(name) + " chosen");
        EXPECT_EQ(driver::placesOfTheButtons(), buttons);
        EXPECT_EQ(driver::placeOfTheFrontWindow(), place);
        close();
    }
    // The dates of the rate period, which come with the journal type, have their room while it is empty.
    user.open([] { vanto::TBUDGETJOURNALHDR(); }).press("Insert");
    look("new budget journal");
    user.press("Cancel").press("Exit");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
