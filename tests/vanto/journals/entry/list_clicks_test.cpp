#include "driver/window_thread.h"
#include "vanto/journals/entry/entry_fixture.h"
#include "vanto/periods/exports.h"

class QWidget;

// From the driver's widgets, whose header needs the widgets' own, which this program does not see.
namespace driver {
void clickOn(const QString& label, bool twice);
} // namespace driver

namespace {

using namespace driver;
using namespace vanto;

using ListClicks = JournalWindows;

/// A command of a list whose action changes what its button does, or which journal it works on.
struct Command {
    const char* name;
    void (*list)();
    const char* button;
    /// The two journals as they stand before the double click.
    enum class Start { AwaitingApproval, Approved, Posted } start;
    /// What the action leaves the first journal as, and what it leaves alone in the second.
    std::function<bool(const GLTRHdr&)> isDone;
    /// A question that the action asks first, answered Yes.
    const char* question = nullptr;
};

// A double click on a command, with two journals in the list and the first highlighted, acts on the first
// alone: the second click would take the journal that the list highlights once the first has gone, which the
// user never saw, or undo the first with the button's new action. The journal list's Approve is not among
// them: it keeps the highlight, and an approved journal leaves the button disabled.
TEST_F(ListClicks, ADoubleClickOnACommandActsOnTheHighlightedJournalAlone)
{
    const auto isPosted = [](const GLTRHdr& journal) { return journal.Posted; };
    const std::vector<Command> commands{
        {"approving in pending approval", TAPPROVAL, "Approve", Command::Start::AwaitingApproval,
         [](const GLTRHdr& journal) { return journal.Approved; }},
        {"posting", TJOURNALHDR, "Post", Command::Start::Approved, isPosted},
        {"unposting", TJOURNALHDR, "Unpost", Command::Start::Posted, std::not_fn(isPosted)},
        {"deleting", TJOURNALHDR, "Delete", Command::Start::AwaitingApproval,
         [](const GLTRHdr& journal) { return journal.GLTRSys == 0; },
         "Are you sure you want to delete the highlighted record?"},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        const auto make = [&](const std::vector<support::Line>& lines) {
            switch (command.start) {
            case Command::Start::AwaitingApproval: return company.journal(lines);
            case Command::Start::Approved: return company.approved(lines);
            case Command::Start::Posted: return posted(lines);
            }
            return GLTRHdr{};
        };
        const GLTRHdr first = make(rent);
        const GLTRHdr second = make({{"Payable", "200"}, {"Bank", "-200"}});
        const auto now = [&](const GLTRHdr& journal) {
            return db().find<GLTRHdr>(journal.SiteID, journal.GLTRSys).value_or(GLTRHdr{});
        };

        user.open(command.list).highlight(first.JournalNo);
        step([&] { clickOn(command.button, true); });
        if (command.question)
            user.answer("Yes", command.question);
        EXPECT_TRUE(command.isDone(now(first)));
        EXPECT_FALSE(command.isDone(now(second)));
        user.press("Exit");
    }
}

} // namespace
