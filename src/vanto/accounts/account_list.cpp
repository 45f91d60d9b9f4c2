/*
 * Shows the chart of accounts with the highlighted account's details and cost-center groups beside
 * it, and prints the same accounts as a report. Moving in the list leads to readState(), which
 * copies the account and looks up its descriptions; the displays and the group list are bound to
 * those members. Editing, copying and inquiries are handed to other windows, subject to the
 * login's rights and to whether the list was opened for viewing. The report reads its data
 * separately and does not depend on the window.
 */
#include "vanto/accounts/account_list.h"

#include "books/accounts/segmentation.h"
#include "books/records/cash_flow.h"
#include "suite/reports/printing.h"
#include "ui/translator.h"
#include "vanto/accounts/account_copy.h"
#include "vanto/accounts/account_form.h"
#include "vanto/accounts/account_groups.h"
#include "vanto/accounts/account_selector.h"
#include "vanto/accounts/account_types.h"
#include "vanto/accounts/code_history.h"
#include "vanto/accounts/segmentation_form.h"
#include "vanto/costcenters/allocation/cost_center_templates.h"
#include "vanto/inquiry/subsidiary_ledger.h"

namespace vanto {
namespace {

class AccountList : public Browse<GLCOA> {
public:
    AccountList(Context& context, Request request)
        : Browse(context, "TGLCOA", "Chart of Accounts", request), groups_(list<NamedAccountGroup>())
    {
        // The rights ending in 2 belong to the group list, so editing an account and editing its
        // groups can be granted separately.
        setRights("Access|Insert|Change|Delete|Insert2|Change2|Delete2|SubLedger|Copy Account|"
                  "Copy Cost Center|Cost Center Template|Print");
        rows().column("Account Code", &GLCOA::Code, "@s30");
        rows().column("Long Description", &GLCOA::LongDesc);
        rows().column("Entity ID", &GLCOA::EntityID);
        rows().column("Type", &GLCOA::AccType);
        rows().column("Short Description", &GLCOA::ShortDesc);
        rows().orderBy(&GLCOA::Code).savesLayout().where(permittedAccounts(context));

        setBody(Row{Stack{rows().searchBar(), rows(), accountCommands()}, Stack{details(), groupList()}});
        // In these handlers this->context() is spelled out because the plain name would mean the
        // constructor's parameter, which they do not capture.
        setCommands(Row{
            printButton(*this, "5510004", "Master COA")
                .needs("Print", WhenMissing::Hide)
                .enabledWhen(rows().hasRow()),
            accountAction(
                "Subsidiary &Ledger",
                [this] { showSubsidiaryLedger(this->context(), account_.COAID, login().CurrentPeriod); })
                .needs("SubLedger", WhenMissing::Hide),
            accountAction("&History", [this] { browseCodeHistory(this->context(), account_.COAID); }),
        });
    }

private:
    // Ties the action to a highlighted row, since its handler works on account_, which is blank
    // when the list is empty.
    Action& accountAction(const char* text, ui::Handler handler)
    {
        return action(text).enabledWhen(rows().hasRow()).does(std::move(handler));
    }

    // Rights are checked separately through needs(). This adds that a list opened for viewing
    // allows no copying and no change to the groups, even for a login that has the rights.
    bool mayWrite() const { return request() != Request::View; }

    Row accountCommands()
    {
        const Edits edits = editedBy(
            [this](Request edit, const GLCOA& account) { return editAccount(context(), edit, account); });
        // Alt+C copies the cost centers.
        edits.change.text("Change");
        return {
            edits.needRights(WhenMissing::Disable),
            action("Copy &Accounts")
                .needs("Copy Account", WhenMissing::Hide)
                .enabledWhen([this] { return mayWrite(); })
                .does([this] { copyAccounts(context()); }),
            stretch,
        };
    }

    Fields details()
    {
        // Read once while the window is being built, so the prompts keep the layout found at that
        // time.
        const auto layout = findSegmentation(db());
        Fields fields;
        // A segment without a name is out of use: ten lines of empty boxes beside an account of two or
        // three segments only puzzle the reader. Its line shows, with an empty prompt, only while the
        // account still holds a value with a description there, so that nothing stored is hidden.
        for (int i = 0; i < maxSegments; ++i) {
            const QString prompt = segmentPrompt(layout, i + 1);
            // The reference stays valid because readState() assigns into segments_ and does not
            // replace the object. The prompt is local to the loop, so the rule below copies it.
            QString& description = segments_.*segmentDescriptions[i];
            fields.add(prompt, display(description, "@s40").visibleWhen([prompt, &description] {
                return !prompt.isEmpty() || !description.isEmpty();
            }));
        }
        fields.add("Account Type:",
                   Row{display(type_, "@s12"), display(account_.CurrencyID, "@s3"),
                       display([this] { return account_.FixedCcy ? ui::translated("(Fixed)") : QString(); },
                               "@s8")});
        fields.add("Cash Flow:", display(cashFlow_, "@s40"));
        return fields;
    }

    Stack groupList()
    {
        groups_.column("Cost Center Group", &NamedAccountGroup::GroupName);
        groups_.column("Default Cost Center", &NamedAccountGroup::DefaultName);
        // The condition is a function because account_ changes with the highlighted row; a fixed
        // condition would keep the id from the time of building.
        groups_.named("Groups").height(3).where(
            [this] { return db::is(&GLCOACCDTL::COAID, account_.COAID); });
        const Edits edits = groups_.editedBy([this](Request edit, const GLCOACCDTL& group) {
            return editAccountGroup(context(), edit, account_.COAID, group);
        });
        // Asks for an account but not for a group, so that the first group can be inserted into an
        // empty group list.
        edits.enabledWhen([this] { return !rows().isEmpty() && mayWrite(); });
        // Copying the settings and opening the templates start from existing groups, so these two
        // actions need at least one as well.
        const Rule editsGroups = [this] { return !groups_.isEmpty() && mayWrite(); };
        edits.insert.text("Insert").needs("Insert2", WhenMissing::Hide);
        edits.change.text("Change").needs("Change2", WhenMissing::Hide);
        edits.remove.text("Delete").needs("Delete2", WhenMissing::Hide);
        return {
            groups_,
            Row{edits, stretch},
            Row{
                action("&Copy Cost Center/Template")
                    .needs("Copy Cost Center", WhenMissing::Hide)
                    .enabledWhen(editsGroups)
                    .does([this] { copyCostCenterSettings(context(), rows().highlighted()); }),
                action("Cost Center &Template")
                    .needs("Cost Center Template", WhenMissing::Hide)
                    .enabledWhen(editsGroups)
                    .does([this] { browseCostCenterTemplates(context(), account_.COAID); }),
            },
        };
    }

    void readState() override
    {
        // The account is read first, as the lookups below use its ids. For an empty list the type
        // is blanked explicitly, so that no default account type is shown.
        account_ = rows().isEmpty() ? GLCOA{.AccType = {}} : *rows().current();
        // A description that is not found falls back to a blank row, so nothing remains from the
        // account highlighted before.
        segments_ = db().find<VGLSEGMENTDESC>(account_.COAID).value_or(VGLSEGMENTDESC{});
        type_ = ui::translated(accountTypeName(account_.AccType));
        cashFlow_ = db().find<GLCashFlow>(account_.CashFlowID).value_or(GLCashFlow{}).Description;
    }

    // The window owns this list; the reference is taken in the constructor, before the body that
    // contains it is built.
    List<NamedAccountGroup>& groups_;
    /// Empty while none is highlighted.
    GLCOA account_;
    VGLSEGMENTDESC segments_;
    QString type_;
    QString cashFlow_;
};

/// "Department (Administration)" for each group of each account.
QHash<int, QStringList> groupsByAccount(db::Database& db)
{
    // One query collects the groups of all accounts, which spares the report a query for each
    // account it prints. A group without a default center is written without brackets, so an
    // account may show "Department (Administration), Project".
    QHash<int, QStringList> groups;
    for (const NamedAccountGroup& group : db.all<NamedAccountGroup>())
        groups[group.COAID] << group.GroupName +
                                   (group.CC_ID.isEmpty() ? "" : " (" + group.DefaultName + ')');
    return groups;
}

void listAccounts(suite::Report& report)
{
    // Built from the report's own database and login, so permittedAccounts() limits the printout
    // by the same condition as the list on screen.
    Context context(report.db, report.login);
    // EntityID leads the order, so the accounts of an entity come together under one heading. An
    // account without groups gets an empty text from the hash.
    report.list<GLCOA>({
        .columns = {{"Account Code", &GLCOA::Code},
                    {"Long Description", &GLCOA::LongDesc},
                    {"Short Description", &GLCOA::ShortDesc},
                    {"Type", &GLCOA::AccType},
                    {"Currency", &GLCOA::CurrencyID},
                    {"Cash Flow", &GLCOA::CashFlowID},
                    {"Blocked", &GLCOA::Blocked}},
        .where = permittedAccounts(context),
        .order = "EntityID, Code",
        .group = [](const GLCOA& account) { return "Entity " + account.EntityID; },
        .children =
            [groups = groupsByAccount(report.db)](const GLCOA& account, suite::ReportTable& table) {
                table.note(groups.value(account.COAID).join(", "));
            },
    });
}

// The id must equal the one given to the list's print button.
const suite::BuiltInReport chart({.id = "5510004", .title = "Master COA", .fill = listAccounts});

} // namespace

std::optional<GLCOA> browseAccounts(Context& context, Request request)
{
    return AccountList(context, request).run();
}

} // namespace vanto
