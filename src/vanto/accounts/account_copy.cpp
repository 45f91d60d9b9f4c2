/*
 * Runs two modal dialogs that copy account data: a range of accounts into another entity, or one
 * account's cost center settings onto a range of accounts. The fields write into local variables,
 * which the OK handler reads by reference when it runs. Those locals are declared before the
 * window and so outlive it. Cancelling leaves without running the copy.
 */
#include "vanto/accounts/account_copy.h"

#include "books/accounts/copy.h"
#include "ui/translator.h"
#include "vanto/accounts/account_field.h"
#include "vanto/setup/entity_lookup.h"

namespace vanto {
namespace {

/// OK checks nothing: the copying routines refuse what they cannot use.
AccountField rangeEnd(Dialog& window, QString& code, const AccountField::Selector& selector)
{
    // Blocked accounts are turned down as ends of the range; accounts between the ends are not
    // looked at here.
    return AccountField::forCode(window, code, selector)
        .accepts([](const GLCOA& account) { return !account.Blocked; })
        .checksNothingAtOk();
}

// The Dialog constructor has already made the OK button, so this adjusts that one. The copy is
// hooked in through onOk(), which keeps the OK pass ahead of it.
void copiesAtOk(Dialog& window, const ui::Handler& copy)
{
    window.okButton().failsAs(FailureStyle::plain());
    window.onOk(copy);
}

} // namespace

Response copyAccounts(Context& context)
{
    const Login login = context.login();
    QString first;
    QString last;
    QString toEntity;

    Dialog window(context, "PreCopyEnt_GLCOA",
                  ui::translated("Copy Current Entity Account") + " : " + login.CurrentEntityID);
    // The range is the source here, so both ends offer the current entity's accounts only.
    const auto ownAccounts = [&] { return accountsOfEntity(login.CurrentEntityID); };
    window.setBody(Fields{
        {"From Account Code:", rangeEnd(window, first, ownAccounts).entry()},
        {"To Code:", rangeEnd(window, last, ownAccounts).entry()},
        {ui::inSense("To Entity:", "destination"),
         window.dropList(toEntity, otherEntities(context, login.CurrentEntityID))},
    });
    copiesAtOk(window, [&] {
        window.longWork("Copying accounts...", [&](db::Database& db) {
            GL_CopyEntity(db, login.CurrentEntityID, first, last, toEntity, login.CurrentLogin);
        });
    });
    return window.run();
}

Response copyCostCenterSettings(Context& context, const GLCOA& source)
{
    bool groups = true;
    bool templates = true;
    QString first;
    QString last;

    Dialog window(context, "PreCopyCC_GLCOA", "Copy Cost Center / CC Template");
    // Here the range is the target, and the source account is fixed and only displayed.
    window.setBody(Stack{
        Row{window.checkBox("Copy Cost Center", groups),
            window.checkBox("Copy Cost Center Template", templates)},
        window.group("FROM", Fields{{"Account ID:", Row{window.display([&] { return source.Code; }),
                                                        window.display([&] { return source.LongDesc; })}}}),
        window.group(ui::inSense("TO", "destination"),
                     Fields{{"Account ID 1:", rangeEnd(window, first, accountsInRange)},
                            {"", window.label("until")},
                            {"Account ID 2:", rangeEnd(window, last, accountsInRange)}}),
    });
    copiesAtOk(window, [&] {
        db::Database& db = context.db();
        // A range of codes can span entities, even when both its ends were picked from the selector.
        const Sql permitted = permittedAccounts(context);
        // Both copies share one transaction, so a failure in the second also undoes the first.
        // With only the template box ticked, just the second call runs.
        db.transact([&] {
            if (groups)
                GLCopyCC_GLCOACC(db, source.Code, first, last, permitted);
            if (templates)
                GLCopyCC_KXCCTpl(db, source.Code, first, last, permitted);
        });
    });
    return window.run();
}

} // namespace vanto
