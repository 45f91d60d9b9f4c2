#pragma once

// The logins that may use a journal type, a batch or a report definition.

#include "vanto/frame/frame.h"

namespace vanto {

/// One kind of user list. R has the owner's code and a LoginID.
template <class R>
struct UserList {
    QString R::*owner;
    const char* formName;
    const char* formTitle;
    const char* columnTitle = "LoginID";
    const char* listId = "SQL7";
    WhenMissing withoutRight = WhenMissing::Hide;
    const char* historyKey = "Ctrl+H";
};

/// "Login ID:" with the drop list of all logins, and the chosen user's name.
Item loginFields(ui::Window& window, QString& login);

template <class R>
class UserForm : public Form<R> {
public:
    UserForm(Context& context, Request request, const R& user, const UserList<R>& kind)
        : Form<R>(context, kind.formName, request, user)
    {
        this->setTitle(kind.formTitle);
        this->setHistoryKey(kind.historyKey);
        this->setButtons({}, Row{this->okButton(), this->cancelButton()});
        this->setBody(loginFields(*this, this->record().LoginID));
    }
};

/// Runs the form of one row. A new row goes to `owner`.
template <class R>
std::optional<R> editUser(Context& context, Request request, R user, const UserList<R>& kind,
                          const QString& owner)
{
    if (request == Request::Insert) {
        user = {};
        user.*kind.owner = owner;
    }
    return UserForm<R>(context, request, user, kind).run();
}

/// The tab of the owner's form, disabled while the owner is being added. `owner` is its code as stored. The
/// form's rights list must have "Insert", "Change" and "Delete".
template <class Owner, class R>
ui::Pane& usersTab(Form<Owner>& form, const QString& title, const UserList<R>& kind, const QString& owner)
{
    List<R>& users = form.template list<R>();
    users.column(kind.columnTitle, &R::LoginID);
    users.height(6).where(db::is(kind.owner, owner)).savesLayout(kind.listId);
    const Edits edits = users.editedBy([&form, kind, owner](Request request, const R& user) {
        return editUser(form.context(), request, user, kind, owner);
    });
    edits.needRights(kind.withoutRight);
    return form.tab(title, Stack{users, edits}).enabledWhen([&form] { return !form.isNew(); });
}

/// The owner's logins on one line, for a report.
template <class R>
QString listedUsers(db::Database& db, const UserList<R>& kind, const QString& owner)
{
    QStringList logins;
    for (const R& user : db.all<R>(db::is(kind.owner, owner)))
        logins << user.LoginID;
    return "Users: " + (logins.isEmpty() ? "none" : logins.join(", "));
}

} // namespace vanto
