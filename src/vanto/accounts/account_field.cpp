/*
 * Runs an entry that names an account by its code or its id, with one State shared by the copies
 * of the handle. A typed value goes through needsNoSelector(), which may call for pick(), and
 * check(), which applies the rule and sets the kept id. The descriptions come from account(),
 * which queries again when the variable no longer holds the value last read.
 */
#include "vanto/accounts/account_field.h"

namespace vanto {

/// The field's handlers own it, so it lives as long as the window.
struct AccountField::State : std::enable_shared_from_this<State> {
    State(ui::Window& owner, Context& workingIn, Selector offered)
        : window(owner), context(workingIn), selector(std::move(offered))
    {
    }

    Value typed() const { return code ? Value(*code) : Value(*id); }

    // Notes the value read even when nothing is found, so account() does not repeat a failed
    // search until the variable changes. An empty value costs no query.
    void read()
    {
        db::Database& db = context.db();
        if (typed().isNone())
            found.reset();
        else
            found = code ? db.first<GLCOA>(db::is(&GLCOA::Code, *code)) : db.find<GLCOA>(*id);
        readFor = typed();
    }

    // Writes back the variable that is typed. Where a code and an id are both held, the id is left
    // to check(), which takes it from the account found.
    bool pick()
    {
        const QString present = code ? *code : context.db().find<GLCOA>(*id).value_or(GLCOA{}).Code;
        const auto picked = selectAccount(context, selector(), present);
        if (picked && code)
            *code = picked->Code;
        else if (picked)
            *id = picked->COAID;
        return picked.has_value();
    }

    void check()
    {
        if (window.inOkPass() && !checksAtOk)
            return;
        read();
        // readFor stays as it is, so account() returns null for the refused value instead of
        // reading the account again.
        if (found && rule && !rule(*found))
            found.reset();
        if (code && id)
            *id = found ? found->COAID : 0;
        if (!found && !typed().isNone())
            window.refuse(*field);
    }

    /// Whether the check can go on without the selector.
    bool needsNoSelector()
    {
        // The kept id is zeroed as soon as its code finds nothing, so it does not go on naming the
        // earlier account if the selector is closed without a choice.
        read();
        if (!found && code && id)
            *id = 0;
        return found || (window.inOkPass() && !selectsAtOk);
    }

    void addEntry()
    {
        // The pointers must be set before this, because they decide which variable the entry
        // edits.
        field = code ? &window.entry(*code, "@s100") : &window.entry(*id);
        field->lookup([this] { return pick(); }).validWhen([this] { return needsNoSelector(); });
        // This handler holds the owning reference; the two above capture a bare pointer and rely
        // on it. shared_from_this() works here because make_shared has finished, which it would
        // not have inside State's constructor.
        field->check([self = shared_from_this()] { self->check(); });
    }

    ui::Window& window;
    Context& context;
    Selector selector;
    Field* field = nullptr;
    /// With both, the code is typed and the id follows it.
    QString* code = nullptr;
    int* id = nullptr;
    QString ownCode;
    std::function<bool(const GLCOA&)> rule;
    bool selectsAtOk = true;
    bool checksAtOk = true;
    /// Notes are shown at every refresh, so the account is read only when the variable has changed.
    std::optional<Value> readFor;
    std::optional<GLCOA> found;
};

AccountField::AccountField(ui::Window& window, Context& context, QString* code, int* id, Selector selector)
    : state_(std::make_shared<State>(window, context, std::move(selector)))
{
    state_->code = code;
    state_->id = id;
    state_->addEntry();
}

AccountField::AccountField(ui::Window& window, Context& context, int& keptId, Selector selector)
    : state_(std::make_shared<State>(window, context, std::move(selector)))
{
    // The caller keeps just an id, so the typed code needs a home in the state. showStoredId()
    // fills it from the id that the record already has.
    state_->code = &state_->ownCode;
    state_->id = &keptId;
    state_->addEntry();
    showStoredId();
}

Field& AccountField::entry() const
{
    return *state_->field;
}

const AccountField& AccountField::accepts(std::function<bool(const GLCOA&)> rule) const
{
    state_->rule = std::move(rule);
    return *this;
}

const AccountField& AccountField::opensNoSelectorAtOk() const
{
    state_->selectsAtOk = false;
    return *this;
}

const AccountField& AccountField::checksNothingAtOk() const
{
    state_->checksAtOk = false;
    return opensNoSelectorAtOk();
}

bool AccountField::isEmpty() const
{
    return state_->typed().isNone();
}

const GLCOA* AccountField::account() const
{
    if (state_->readFor != state_->typed())
        state_->read();
    return state_->found ? &*state_->found : nullptr;
}

void AccountField::showStoredId() const
{
    state_->ownCode = state_->context.db().find<GLCOA>(*state_->id).value_or(GLCOA{}).Code;
}

AccountField::operator Item() const
{
    // A box, unlike a note, keeps its width whatever it shows, so the entries of several rows line up.
    const auto description = [field = *this] {
        return field.account() ? field.account()->LongDesc : QString();
    };
    return Row{entry(), state_->window.display(description, "@s40")};
}

ui::Label& AccountField::codeNote() const
{
    return state_->window.note([field = *this] { return field.account() ? field.account()->Code : ""; });
}

ui::Label& AccountField::descriptionNote() const
{
    return state_->window.note([field = *this] { return field.account() ? field.account()->LongDesc : ""; });
}

} // namespace vanto
