#pragma once

#include "vanto/accounts/account_selector.h"

namespace vanto {

/// An entry for an account, with its "..." button. A value that names no account opens the selector, and is
/// refused unless one is picked. In a layout it is the entry with the account's description beside it.
///
///     const auto account = AccountField::forCode(*this, record().Code, accountsForLine);
///     account.accepts([](const GLCOA& typed) { return !typed.Blocked; }).entry().required();
///     setBody(Fields{{"Account:", account}});
///
/// Copies are handles to the same field. Its variable must live as long as the window.
class AccountField {
public:
    /// Asked each time the selector opens.
    using Selector = std::function<AccountSelector()>;

    /// The code is typed and kept.
    template <class W>
    static AccountField forCode(W& window, QString& code, Selector selector)
    {
        return {window, window.context(), &code, nullptr, std::move(selector)};
    }

    /// The id is typed and kept.
    template <class W>
    static AccountField forId(W& window, int& id, Selector selector)
    {
        return {window, window.context(), nullptr, &id, std::move(selector)};
    }

    /// The code is typed and the id is kept: 0 while the code is empty, unknown or refused.
    template <class W>
    static AccountField forIdByCode(W& window, int& id, Selector selector)
    {
        return {window, window.context(), id, std::move(selector)};
    }

    /// For further declarations. Its checks and handlers run after the field's own.
    Field& entry() const;
    /// Any other account is refused without a message, and shows no code or description beside the entry.
    const AccountField& accepts(std::function<bool(const GLCOA&)> rule) const;
    /// In the OK pass a value that names no account is refused without opening the selector.
    const AccountField& opensNoSelectorAtOk() const;
    /// The OK pass lets any value through.
    const AccountField& checksNothingAtOk() const;

    bool isEmpty() const;
    /// The account that the entry names; null when there is none or accepts() refused it.
    const GLCOA* account() const;
    /// After code has assigned to the id of a forIdByCode() field: brings that account's code into the entry.
    void showStoredId() const;

    /// Each call adds a text to the window, to be placed by the caller.
    ui::Label& codeNote() const;
    ui::Label& descriptionNote() const;
    operator Item() const;

private:
    AccountField(ui::Window& window, Context& context, QString* code, int* id, Selector selector);
    AccountField(ui::Window& window, Context& context, int& keptId, Selector selector);

    struct State;
    std::shared_ptr<State> state_;
};

} // namespace vanto
