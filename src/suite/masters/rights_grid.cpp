/*
 * Edits and lists the rights of logins, kept as 32 bits for each login and window, where the
 * position of a name in the window's rights list is its bit. RightsGrid shows one window for all
 * logins; browseRightsOf shows one login in all windows and opens RightsGrid for the window
 * picked. The grid loads everything first, works on a copy and writes the differences on OK.
 * editRights asks admitsSupervisor before it opens the grid.
 */
#include "suite/masters/rights_grid.h"

#include "suite/guarded_windows.h"
#include "suite/rights.h"
#include "suite/users.h"
#include "suite/windows.h"
#include "ui/translator.h"

#include <bitset>

namespace suite {
namespace {

using namespace vocabulary;
using Bits = std::bitset<32>;

QString titleOf(const QString& accessName)
{
    // An access name that is not among the guarded windows serves as its own title.
    const auto found = std::ranges::find(guardedWindows(), accessName, &GuardedWindow::accessName);
    return found == guardedWindows().end() ? accessName : found->title;
}

/// "Journals: line form" is translated on each side of its colon.
QString shownTitle(const QString& title)
{
    QStringList parts = title.split(": ");
    for (QString& part : parts)
        part = ui::translated(part);
    return parts.join(": ");
}

/// The list shows everybody's rights; the boxes under it set those of the highlighted login.
class RightsGrid : public Dialog {
public:
    RightsGrid(Context& context, QString accessName, QStringList rightsList, const QString& login)
        : Dialog(context, "SetAccess",
                 [title = titleOf(accessName)] { return "Rights - " + shownTitle(title); }),
          accessName_(std::move(accessName)), rightsList_(std::move(rightsList)),
          grid_(listOf<KXUser>([all = users(db())] { return all; }))
    {
        // The rights of all logins are read at the start, so the marks in the grid come from
        // memory and show edits that are not stored yet.
        for (const KXUser& user : users(db()))
            stored_[user.LoginID] = rightsOf(db(), user.LoginID, accessName_);
        edited_ = stored_;

        grid_.column("Login ID", &KXUser::LoginID);
        grid_.column("Name", &KXUser::Name, "@s20");
        grid_.height(8);
        grid_.highlight(KXUser{login});
        const Item boxes = addRights();
        setBody(Stack{grid_, group([this] { return "Rights of " + highlightedLogin(); }, boxes)});
        // Both buttons act on the whole set of 32 bits, including positions that have no box.
        setButtons(Row{action("&All").does([this] { highlightedRights().set(); }),
                       action("&None").does([this] { highlightedRights().reset(); })},
                   Row{okButton(), cancelButton(), helpButton()});
    }

private:
    /// A column and a box for each named right.
    Item addRights()
    {
        constexpr std::size_t boxesInRow = 6;
        Grid boxes;
        // The bit is the position in the list, so an empty name is skipped but still counts.
        // "Access||Change" gives Access bit 0 and Change bit 2; renumbering would shift rights
        // that are already stored.
        for (int bit = 0; bit < rightsList_.size(); ++bit) {
            const QString right = rightsList_[bit].trimmed();
            if (right.isEmpty())
                continue;
            grid_.markColumn(right,
                             [this, bit](const KXUser& user) { return edited_[user.LoginID].test(bit); });
            // A row takes six boxes, so the seventh opens the second row.
            if (boxes.children.empty() || boxes.children.back().children.size() == boxesInRow)
                boxes.add(Row{});
            // The box is bound to ticks_ and copies its value into the rights when accepted. at()
            // throws for a position of 32 or more, which bounds the length of a rights list.
            boxes.children.back().children.push_back(checkBox(right, ticks_.at(bit)).onAccept([this, bit] {
                highlightedRights()[bit] = ticks_[bit];
            }));
        }
        return boxes;
    }

    // With an empty grid the login is empty, and highlightedRights then makes an entry under the
    // empty name. complete never writes it, because it goes through the logins of stored_.
    QString highlightedLogin() const { return grid_.isEmpty() ? QString() : grid_.current()->LoginID; }
    Bits& highlightedRights() { return edited_[highlightedLogin()]; }

    // Brings the boxes in line with the highlighted login. Moving the highlight, All and None do
    // not touch ticks_ themselves, so the boxes show the result after this copy.
    void readState() override
    {
        for (std::size_t bit = 0; bit < ticks_.size(); ++bit)
            ticks_[bit] = highlightedRights()[bit];
    }

    void complete() override
    {
        db().transact([this] {
            // Logins whose rights end up as they began are not written. Joining the untrimmed list
            // with | restores the text it was split from. With bits 0 and 2 set, the number stored
            // is 5.
            for (const auto& [login, rights] : stored_)
                if (edited_[login] != rights)
                    storeRights(db(), login, accessName_, rightsList_.join('|'),
                                std::uint32_t(edited_[login].to_ulong()));
        });
        Dialog::complete();
    }

    const QString accessName_;
    const QStringList rightsList_;
    List<KXUser>& grid_;
    std::map<QString, Bits> stored_;
    std::map<QString, Bits> edited_;
    std::array<bool, 32> ticks_{};
};

// A guarded window with the names of the rights that one login has there, ready to show.
struct WindowRights : GuardedWindow {
    QString granted;
};

std::vector<WindowRights> rightsInEveryWindow(db::Database& db, const QString& login)
{
    std::vector<WindowRights> rows;
    for (const GuardedWindow& window : guardedWindows()) {
        const Bits bits = rightsOf(db, login, window.accessName);
        QStringList granted = window.rightsList.split('|');
        // Names are blanked in place, not removed, so that index and bit stay equal throughout the
        // loop. The blanks go afterwards: "Access||Change" with bits 0 and 2 becomes "Access,
        // Change".
        for (int bit = 0; bit < granted.size(); ++bit)
            granted[bit] = bits[bit] && !granted[bit].trimmed().isEmpty()
                               ? ui::translated(granted[bit].trimmed())
                               : QString();
        granted.removeAll(QString());
        WindowRights row{window, granted.join(", ")};
        row.title = shownTitle(window.title);
        rows.push_back(std::move(row));
    }
    // In the order of the titles as they are shown.
    std::ranges::sort(rows, {}, &WindowRights::title);
    return rows;
}

} // namespace

bool admitsSupervisor(Context& context)
{
    // As stored, since another supervisor may have changed it after the sign-on.
    const auto user = context.db().find<KXUser>(context.login().CurrentLogin);
    // A login that is no longer in the table is refused like one of a lower level.
    const bool admitted = user && user->SecurityLevel == KXUser::supervisorLevel;
    if (!admitted)
        tell({"Only a supervisor can change users and their rights.", "Access Restricted", Icon::Stop});
    return admitted;
}

void editRights(Context& context, const QString& accessName, const QStringList& rightsList,
                const QString& login)
{
    if (admitsSupervisor(context))
        RightsGrid(context, accessName, rightsList, login).run();
}

void browseRightsOf(Context& context, const QString& login)
{
    Window window(context, "UserRights", "Rights of " + login);
    auto& windows = window.listOf<WindowRights>([&] { return rightsInEveryWindow(context.db(), login); });
    windows.column("Window", &WindowRights::title, "@s45");
    windows.column("Rights", &WindowRights::granted, "@s60");
    Action& change = window.action("&Change").enabledWhen(windows.hasRow()).does([&] {
        // A copy, so that the row stays as picked while the grid is open.
        const WindowRights row = windows.highlighted();
        editRights(context, row.accessName, row.rightsList.split('|'), login);
    });
    windows.opens(change);
    window.setBody(Stack{windows.searchBox(), windows});
    window.setButtons(change, window.closeButton());
    window.run();
}

} // namespace suite
