/*
 * Builds the login field of the user forms, with the chosen user's name beside it.
 */
#include "vanto/journals/types/user_list.h"

#include "suite/users.h"

namespace vanto {

Item loginFields(ui::Window& window, QString& login)
{
    const std::vector<KXUser> users = suite::users(window.db());
    // Copies the users but refers to `login`, so the name follows the choice.
    const auto name = [users, &login] {
        const auto user = std::ranges::find(users, login, &KXUser::LoginID);
        return user == users.end() ? QString() : user->Name;
    };
    Field& choice = window.dropList(login, choicesOf(users, &KXUser::LoginID, &KXUser::LoginID));
    return Fields{{"Login ID:", Row{choice.required(), window.note(name)}}};
}

} // namespace vanto
