/*
 * Lays out the menu bar as constant data: menus of commands, where a command runs something, opens
 * a submenu or, left empty, separates its neighbors. Plain exported procedures are wrapped so that
 * they start with no request pending, while functions of the context are stored as they are. The
 * menus are built while the program loads, before there are any books, so a text that depends on
 * the books is kept as a function and read later. menus() hands out one shared list of them, from
 * File to Help.
 */
#include "app/menus.h"

#include "app/session_commands.h"
#include "books/records/cost_centers.h"
#include "suite/calling.h"
#include "suite/masters/masters.h"
#include "vanto/accounts/exports.h"
#include "vanto/costcenters/exports.h"
#include "vanto/frame/exports.h"
#include "vanto/inquiry/exports.h"
#include "vanto/inquiry/journal_lookup.h"
#include "vanto/journals/entry/exports.h"
#include "vanto/journals/templates/exports.h"
#include "vanto/journals/types/exports.h"
#include "vanto/periods/exports.h"
#include "vanto/reports/cash_flow/exports.h"
#include "vanto/reports/exports.h"
#include "vanto/setup/exports.h"

#include <QApplication>

namespace app {
namespace {

using suite::Context;
using namespace vanto;

// Stands above the menus because they copy it while they are being built, and the objects of a
// file are built from top to bottom.
const Command separator;

/// Asks which journal, and shows it.
void showChosenJournal(Context&)
{
    // Exported procedures get this reset from their Command constructor. This function takes the
    // context and bypasses that constructor, so it clears the request itself.
    suite::GLOBALREQUEST = ui::Request::None;
    SELECTGLTRHDR();
    if (suite::GLOBALRESPONSE != ui::Response::Completed)
        return;
    // Cleared again, since the lookup may have left a request of its own. Leaving the lookup
    // without a choice never gets this far.
    suite::GLOBALREQUEST = ui::Request::None;
    BROWSEJOURNAL();
}

/// The cost centers of each group, under the group's name.
std::vector<Command> groupCommands()
{
    // Groups count from 1 and the array from 0: group 1 opens browses[0], group 12 browses[11].
    // The loop's limit must match the length of the array.
    void (*const browses[])() = {TVGLCC01, TVGLCC02, TVGLCC03, TVGLCC04, TVGLCC05, TVGLCC06,
                                 TVGLCC07, TVGLCC08, TVGLCC09, TVGLCC10, TVGLCC11, TVGLCC12};
    std::vector<Command> commands;
    for (int group = 1; group <= 12; ++group) {
        // An Alt key is a single character, so groups 1 to 9 take their digit and 10 to 12 go
        // without: "Group &10" would claim the 1 a second time.
        const QString text = QString(group < 10 ? "Group &%1" : "Group %1").arg(group);
        // The function runs long after this loop has ended, so it keeps its own copy of the group
        // number.
        commands.push_back(Command(text, browses[group - 1]).namedBy([group](db::Database& db) {
            const auto names = db.find<books::GLCostCenterNames>(group);
            // A missing row and a blank description both give an empty text, which leaves the
            // entry with its own, such as "Group 3". In a real name an ampersand is doubled so
            // that it shows as one: "R&D" becomes "&R&&D".
            const QString name = names ? names->Description.trimmed() : QString();
            // Its first letter is its Alt key, unless an entry above has taken that letter already.
            return name.isEmpty() ? name : '&' + QString(name).replace('&', "&&");
        }));
    }
    return commands;
}

// clang-format off
const Menu file{"&File", {
    Command("&Change Period", changePeriod).onKey("F5"),
    {"Change &Entity", changeEntity},
    {"Change &Site ID", changeSite},
    separator,
    {"Change &Login", askSignOn},
    {"Change &Password", changePassword},
    separator,
    Command("E&xit", [](Context&) { QApplication::closeAllWindows(); }).onKey("Ctrl+Q"),
}};

// The submenus name their vector type outright, so that the braces are taken for a list of
// commands and not for something to run.
const Menu masters{"&Masters", {
    Command("&Chart Of Accounts", TGLCOA).everyday("The accounts and their cost-center groups"),
    {"Segments", std::vector<Command>{
        {"Segment &1", TGLSEGMENT01},
        {"Segment &2", TGLSEGMENT02},
        {"Segment &3", TGLSEGMENT03},
        {"Segment &4", TGLSEGMENT04},
        {"Segment &5", TGLSEGMENT05},
        {"Segment &6", TGLSEGMENT06},
        {"Segment &7", TGLSEGMENT07},
        {"Segment &8", TGLSEGMENT08},
        {"Segment &9", TGLSEGMENT09},
        {"Segment 1&0", TGLSEGMENT10},
    }},
    separator,
    {"Cost &Center Group", TGLCOSTCENTERNAMES},
    {"C&ost Centers", groupCommands()},
    separator,
    {"Journal T&ype", std::vector<Command>{
        {"&All Kinds", TGLTYPE_MASTER},
        separator,
        {"&Journal Types", TGLTYPE},
        {"&System Journal Types", TGLSYSTEMTYPE},
        {"&Budget Journal Types", TGLBUDGETTYPE},
    }},
    {"&Journal Batch", TGLBATCH},
    separator,
    {"Cash Flow &Group", TGLCFGROUP1},
    {"Cash Flow Su&bgroup", TGLCFGROUP2},
    {"Cash Flow &ID", TGLCASHFLOW},
    separator,
    {"Currencies", CURRENCIES},
    {"Fin&d Currency", TKXCURRENCY},
    {"E&xchange Rate Type", [](Context& context) { suite::TKXXRTYPE(context); }},
    Command("Exchange &Rate", suite::browseExchangeRates).everyday("The rates of each month"),
    Command("&Accounting Periods", suite::browsePeriods).everyday("The months of the books"),
}};

const Menu transactions{"&Transactions", {
    Command("&Journals", TJOURNALHDR).everyday("Enter, approve and post").onKey("Ctrl+J"),
    {"&Budget Journals", TBUDGETJOURNALHDR},
    {"&System Generated Journals", TSYSTEMJOURNALHDR},
    separator,
    {"Journal &Template", TGLTEMPLATES},
    {"&Recurring Journals", TJOURNALTORECUR},
    separator,
    Command("Pen&ding Approval", TAPPROVAL).everyday("The journals that wait for you"),
}};

// Each Alt letter serves once in this menu: Post has the P, so UnPost takes N, and Closing has the
// C, so Year-End takes Y. A new entry needs a letter that is still free.
const Menu process{"&Process", {
    Command("&Post Journals", TPOSTJOURNALS).everyday("Bring approved journals into the balances"),
    {"U&nPost Journals", TUNPOSTJOURNALS},
    {"&Transfer Balance", CREATE_TRANSFERBALANCE},
    {"Reset &GL Balance", TRESETGLBALANCE},
    separator,
    {"&Set Closing Rate", SETCLOSINGRATE},
    {"Calculate &Unrealized Forex Gain/Loss", FUFX},
    {"&Year-End Closing", GL_YEARENDCLOSING},
    Command("&Closing Accounting Period", CREATE_CLOSEPERIOD).everyday("Check the month and lock it"),
    {"&Reopen Accounting Period", CREATE_REOPENPERIOD},
}};

const Menu reports{"&Reports", {
    Command("Su&mmary Balance", TBALANCESUM).everyday("The trial balance, and the lines behind it"),
    {"&Journal Summary", TJOURNALSUMMARY},
    {"G/L J&ournal", showChosenJournal},
    {"&Cost Center Quick Summary", TCCSUMMARY},
    separator,
    Command("&Financial Report Formatter", TGLRPTLIST).everyday("Define and print the statements"),
    separator,
    {"Exception &Log", GL_EXCEPTIONLOG},
}};

const Menu setup{"&Setup", {
    {"&Entity Accounts", TKXENTITIES},
    {"Segment Parameters", FGLTABLENAMES},
    {"&Working Currencies", UPDATEKXSETUP},
    {"Setup &Record", BROWSEKXSETUP},
    separator,
    {"S&ites", suite::browseSites},
    {"C&ountries", suite::browseCountries},
    separator,
    {"&Users", suite::browseUsers},
    {"&Approval Set", suite::browseApprovalSets},
    separator,
    {"Se&ttings", suite::editSettings},
    {"Set &Default", CHANGEDEFAULT},
    {"Set &Language", setLanguage},
}};

const Menu help{"&Help", {
    Command("&Contents", [](Context& context) { context.showHelp("MainWindow"); }).onKey("F1"),
    {"&About...", showAbout},
}};
// clang-format on

} // namespace

// The context is dropped here, because an exported procedure takes no arguments and finds its
// request in the global instead.
Command::Command(QString text, void (*exported)())
    : Command(std::move(text), [exported](Context&) {
          // A window that was refused leaves its caller's request behind.
          suite::GLOBALREQUEST = ui::Request::None;
          exported();
      })
{
}

Command Command::everyday(const QString& words) const
{
    // Works on a copy, as onKey() and namedBy() do, so calls can be chained while a menu is being
    // built. A call whose result is thrown away changes nothing.
    Command command = *this;
    command.purpose = words;
    return command;
}

Command Command::namedBy(std::function<QString(db::Database&)> words) const
{
    Command command = *this;
    command.name = std::move(words);
    return command;
}

Command Command::onKey(const QString& sequence) const
{
    Command command = *this;
    command.key = sequence;
    return command;
}

const std::vector<Menu>& menus()
{
    // Copied from the constants at the first call and kept until the program ends, so callers may
    // hold the reference. Calling this from another file's static initializer could copy menus
    // that are not built yet.
    static const std::vector<Menu> all{file, masters, transactions, process, reports, setup, help};
    return all;
}

} // namespace app
