/*
 * Edits one account on four tabs, in a variant with drop-down lists or one with lookups for the
 * segments. The segment rows are handled by AccountSegments and the gain/loss account by an
 * AccountField, both working directly on the form's record. check() refuses inconsistent input,
 * confirm() prepares a history row when the built code differs from the stored one, and store()
 * writes the account and then that row.
 */
#include "vanto/accounts/account_form.h"

#include "books/accounts/chart.h"
#include "books/accounts/segmentation.h"
#include "books/rates/rates.h"
#include "books/records/cash_flow.h"
#include "books/records/rates.h"
#include "suite/sign_on.h"
#include "suite/users.h"
#include "vanto/accounts/account_field.h"
#include "vanto/accounts/account_types.h"
#include "vanto/accounts/code_history.h"

namespace vanto {
namespace {

Message error(const QString& text)
{
    return {text, "Error", Icon::Stop};
}

class AccountForm : public Form<GLCOA> {
public:
    // The tabs use segments_ and forexAccount_, so the body is set after both are built. The
    // selector's function reads the entity when it is called, so it follows a change made on
    // another tab.
    AccountForm(Context& context, Request request, const GLCOA& account, SegmentStyle style)
        : Form(context, style == SegmentStyle::Lookups ? "fGLCOA_lookup" : "fGLCOA", request, account),
          hasLookups_(style == SegmentStyle::Lookups), segments_(*this, style),
          forexAccount_(AccountField::forIdByCode(*this, record().FX_GL_ACCOUNT, [this] {
              return accountsOfEntity(record().EntityID, SystemAccount::Entity);
          }))
    {
        setBody(tabs({
            tab("&ID", idFields()),
            tab("&Other Info", otherFields()),
            tab("&Cost Centers", groupFlags()),
            tab("&Foreign Exchange", forexFields()),
        }));
    }

private:
    Fields idFields()
    {
        // Ticking the box also switches the automatic adjustment on. Because of the |=, unticking
        // it leaves the adjustment as it was: true |= false stays true.
        Field& fixed = checkBox("Fi&xed Currency", record().FixedCcy).onAccept([this] {
            record().AUTOADJUSTFX |= record().FixedCcy;
        });
        const auto currencies = [this] {
            return choicesOf(db().all<KXCurrency>(), &KXCurrency::CurrencyID, &KXCurrency::CurrencyID);
        };
        Fields fields{{"Description:", entry(record().LongDesc)}};
        segments_.addRows(fields);
        fields.add("Account Type:", dropList(record().AccType, accountTypes()));
        fields.add("Currency:", Row{dropList(record().CurrencyID, currencies), fixed});
        fields.add("Account Code:", entry(record().Code).tip("Left empty, it is built from the segments."));
        fields.add("Cash Flow:",
                   dropList(record().CashFlowID, [this] { return cashFlows(); }).withoutHistory());
        return fields;
    }

    Fields otherFields()
    {
        // The history key brings back neither the entity nor the cash-flow code.
        Field& entity =
            dropList(record().EntityID, [this] { return entities(); }).required().withoutHistory();
        // The entity's segment is derived from the entity, so it is refilled when another entity
        // is accepted.
        entity.onAccept([this] { segments_.followEntity(); });
        Field& systemType = dropList(record().SystemAcc_, systemAccountTypes(db()));
        // A stored type that the list does not offer still shows its name.
        systemType.unlistedAs([this] { return systemAccountName(record().SystemAcc_); });
        systemType.check([this] { checkSystemType(); });
        return {
            {"", checkBox("Blocked", record().Blocked)},
            {"Short Name:", entry(record().ShortDesc)},
            {hasLookups_ ? "Entity ID:" : "&Entity ID:", entity},
            {"Account ID:", display(record().COAID)},
            {"System Account:", systemType},
            {"Register Date:", display(record().REGISTERDATE)},
        };
    }

    Stack groupFlags()
    {
        Stack flags;
        // The group is copied because replace() changes its text in place. The range on No_ keeps
        // the index valid: group 1 uses accountGroupFlags[0]. Doubling the ampersand shows it as a
        // character instead of marking a shortcut key.
        for (GLCostCenterNames group :
             db().all<GLCostCenterNames>(db::between(&GLCostCenterNames::No_, 1, maxCostCenterGroups))) {
            if (!group.Description.isEmpty())
                flags.add(checkBox(group.Description.replace('&', "&&"),
                                   record().*accountGroupFlags[group.No_ - 1]));
        }
        flags.add(checkBox(hasLookups_ ? "&Project" : "Project", record().PROJECT_));
        return flags;
    }

    Stack forexFields()
    {
        // The rule narrows what may be typed, while the selector given in the constructor narrows
        // what is offered. Both are needed, since a code can be typed without opening the
        // selector.
        forexAccount_.accepts(isEntityAccount).opensNoSelectorAtOk();
        return {checkBox("&Auto Adjust Unrealized Foreign Exchange Gain/Loss", record().AUTOADJUSTFX),
                pane(Fields{{"Unrealized Forex Gain/Loss Account:", forexAccount_.entry()},
                            {"", forexAccount_.descriptionNote()}})
                    .visibleWhen([this] { return record().AUTOADJUSTFX; })};
    }

    // Narrows the entities in range to those that the login may use. One without a description is
    // shown by its id, so no choice is blank.
    Choices entities() const
    {
        auto usable = suite::entitiesInRange(db(), login());
        std::erase_if(usable, [this](const KXEntity& entity) {
            return !suite::ISUSERVALIDENTITY(db(), login(), entity.EntityID);
        });
        return choicesOf(usable, &KXEntity::EntityID, [](const KXEntity& entity) {
            return entity.Description.isEmpty() ? entity.EntityID : entity.Description;
        });
    }

    /// An empty choice comes first, so that a code can be taken away again.
    Choices cashFlows() const
    {
        auto codes = db().all<GLCashFlow>();
        codes.insert(codes.begin(), GLCashFlow{});
        return choicesOf(codes, &GLCashFlow::CashFlowID, &GLCashFlow::Description);
    }

    void prime() override
    {
        record().EntityID = login().CurrentEntityID;
        // Proposed where the user sees it; an account is never kept without a currency.
        record().CurrencyID = workingCurrencies(db()).first;
        record().AddedBy = login().CurrentLogin;
        record().REGISTERDATE = db().now();
    }

    void opening() override
    {
        // Either message is information and the form opens regardless. The entity's segment is not
        // refilled when viewing, so the account is shown as it is stored.
        if (!db().find<KXSetup>(1))
            tell({"KXSetup record not found"});
        if (!segments_.hasLayout())
            tell({"COA Segment not set"});
        if (!isViewing())
            segments_.followEntity();
    }

    void readState() override { segments_.readState(); }

    void checkSystemType()
    {
        // The comparison starts from the stored type, not from the one chosen last, so several
        // choices in a row are judged against what the database holds. A new account has no
        // earlier use and passes.
        const SystemAccount atOpening = stored().SystemAcc_;
        if (isNew() || !GL_CheckSystemAccount(db(), record().COAID, atOpening, record().SystemAcc_))
            return;
        // Restored before the refusal, so the record holds the earlier type again when the message
        // appears.
        record().SystemAcc_ = atOpening;
        refuse(record().SystemAcc_,
               warning(atOpening == SystemAccount::None
                           ? "Cannot change system account type for this account.|"
                             "This account has been used in manual journals or transactions."
                           : "Cannot change system account type for this account.|"
                             "This account has been used in GL Grouping."));
    }

    void check() override
    {
        segments_.checkChosen();
        // isEmpty() looks at the typed code. A code that names no account is therefore not caught
        // here but by the field's own check, which also sets the id to 0.
        if (record().AUTOADJUSTFX && forexAccount_.isEmpty())
            refuse(forexAccount_.entry(), error("Unrealized Forex Gain/Loss Account cannot be blank"));
        // Ticking Fixed Currency has already set the adjustment, but that box can be cleared
        // afterwards on its own tab, which leads here.
        if (record().FixedCcy && !record().AUTOADJUSTFX)
            refuse(record().AUTOADJUSTFX, error("Fixed Currency's account should also Auto Adjust "
                                                "Unrealized Foreign Exchange Gain/Loss"));
    }

    void confirm() override
    {
        const QString built = GL_GetNewActCode(record());
        // Cleared first, so an answer from an earlier pass is not stored after the segments were
        // changed back.
        codeChange_.reset();
        if (hasLookups_ && !isNew() && built != stored().Code)
            codeChange_ = askCodeChange(context(), stored().COAID, built, stored().Code);
    }

    void store() override
    {
        if (isNew()) {
            record() = addAccount(db(), record());
            return;
        }
        // stored() is passed beside the edited record, so changeAccount() has both states of the
        // account. The record then takes over the row that it returns.
        record().ChangedBy = login().CurrentLogin;
        record() = changeAccount(db(), stored(), record());
        // Comes after the account itself, so a change that throws leaves no history row behind.
        if (codeChange_)
            addCodeChange(db(), *codeChange_);
    }

    void checkDelete() override
    {
        if (hasGroupsBalanceOrWip(db(), stored().COAID))
            refuse(warning("This account already has a balance or a cost center or used in WIP account",
                           Icon::Stop));
    }

    void erase() override { removeAccount(db(), stored()); }

    bool hasLookups_;
    AccountSegments segments_;
    AccountField forexAccount_;
    // Set by confirm() and written by store(). It stays empty for a new account, in the form
    // without lookups and when the built code equals the stored one.
    std::optional<GLCOAHist> codeChange_;
};

} // namespace

std::optional<GLCOA> editAccountWith(Context& context, Request request, const GLCOA& account,
                                     SegmentStyle style)
{
    // An insertion starts from a blank account whatever the caller passes; prime() then supplies
    // the entity, currency, user and date.
    return AccountForm(context, request, request == Request::Insert ? GLCOA{} : account, style).run();
}

std::optional<GLCOA> editAccount(Context& context, Request request, const GLCOA& account)
{
    // The test is case-sensitive: a default beginning with "L" chooses the lookups, while "l" or
    // an empty default gives the drop-down lists.
    const bool hasLookups = context.login().defaults.fGLCOAFormType.startsWith('L');
    return editAccountWith(context, request, account,
                           hasLookups ? SegmentStyle::Lookups : SegmentStyle::DropLists);
}

} // namespace vanto
