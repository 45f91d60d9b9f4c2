/*
 * Runs the form that edits a journal template: its header, the source of its amount and the list
 * of its lines. Option_ selects a fixed amount, an account range or consolidation, and the visible
 * fields, the clearing of unused values and the tests at OK follow it; UseAmtDtl_ leaves the
 * amounts to the lines and hides that part. Accounts are entered as codes while the record holds
 * their ids, and takeAccount() keeps the two in step. A consolidation allocation is deleted as
 * soon as it no longer applies, so closed() has to restore it after a Cancel.
 */
#include "vanto/journals/templates/template_form.h"

#include "books/allocation/cost_centers.h"
#include "books/allocation/template_shares.h"
#include "books/records/cost_centers.h"
#include "books/records/journal_types.h"
#include "books/templates/template_amount.h"
#include "books/templates/upkeep.h"
#include "ui/translator.h"
#include "vanto/costcenters/allocation/template_allocation.h"
#include "vanto/costcenters/groups.h"
#include "vanto/costcenters/masters.h"
#include "vanto/journals/templates/account_lookups.h"
#include "vanto/journals/templates/template_lines.h"
#include "vanto/journals/types/type_lists.h"

namespace vanto {
namespace {

class TemplateForm : public Form<GLTplHdr> {
public:
    // The codes are looked up from the ids in the record, which the base class has already set up.
    TemplateForm(Context& context, Request request, const GLTplHdr& header)
        : Form(context, "fGLTemplates", request, header), firstCode_(codeOf(record().COAID1)),
          lastCode_(codeOf(record().COAID2)), consolidation_(action("&Cost Center Consolidation Account"))
    {
        setRights("Access|Insert|Change|Delete|Cost Center");
        const Fields names{
            {"Template ID:", entry(record().TemplateID).required()},
            {"Description:", entry(record().Description)},
            {"", checkBox("Use Amount in &Details", record().UseAmtDtl_).putsBack().onAccept([this] {
                 moveAmounts();
             })},
        };
        Item amount = group("Amount", Stack{sourceRadios(), Row{Stack{sourceFields(), stretch}, stretch,
                                                                Stack{costCenterFields(), stretch}, stretch}})
                          .visibleWhen([this] { return !record().UseAmtDtl_; });
        // linesList() fills lineButtons_, so the body has to be set before the buttons.
        setBody(Stack{Row{names, stretch, formulaFields(), stretch}, amount, linesList()});
        setButtons(lineButtons_, Row{okButton(), cancelButton()});
    }

private:
    // The layout

    Item formulaFields()
    {
        return pane(Fields{{"Currency ID:", dropList(record().CurrencyID, currencyChoices(db()))},
                           {"Factor :",
                            entry(record().Factor, "@n-9.2").tip("Per cent of the amount; 0 takes it whole")},
                           {"Offset:", entry(record().Offset, "@n-25.2")}})
            .visibleWhen([this] { return !record().UseAmtDtl_; });
    }

    Item sourceRadios()
    {
        const Choices sources{{FromFixedAmount, "Fixed Amount"},
                              {FromAccountRange, "Account Code From / To"},
                              {FromConsolidation, "Consolidation"}};
        return Row{radios(record().Option_, sources).onAccept([this] { applyOption(); }), stretch};
    }

    Item sourceFields()
    {
        const Rule readsBalances = [this] { return !hasOption(FromFixedAmount); };
        Field& first = entry(firstCode_, "@s100").visibleWhen(readsBalances);
        first.lookup([this] { return pickFirstAccount(); }).onAccept([this] { acceptFirstAccount(); });
        Field& last = entry(lastCode_, "@s100").visibleWhen([this] { return hasOption(FromAccountRange); });
        last.lookup([this] { return selectAccount(context(), accountsForRangeEnd(), lastCode_); },
                    &GLCOA::Code);
        last.onAccept([this] {
            if (!takeAccount(lastCode_, record().COAID2))
                refuse(lastCode_);
        });
        Field& fromCostCenter = checkBox("Use Amount From Cost Center", record().Auto_);
        fromCostCenter.visibleWhen([this] { return hasOption(FromConsolidation); });
        // The allocation is kept under the stored template ID, so a new template has to be saved
        // before the box can be used.
        fromCostCenter.enabledWhen([this] { return !isNew(); }).onAccept([this] { applyCostCenterBox(); });
        // The ID is the stored one, while the account is the one now in the form, saved or not.
        consolidation_.does(
            [this] { allocateConsolidation(context(), stored().TemplateID, record().COAID1); });
        const Choices origins{
            {FromBeginning, "Beginning"}, {FromMovement, "Mutation"}, {FromEnding, "Ending"}};
        return Fields{
            {"Fixed Amount :", entry(record().FixedAmt, amountPicture(db())).visibleWhen([this] {
                 return hasOption(FromFixedAmount);
             })},
            {[this] { return hasOption(FromConsolidation) ? "Consolidation Acc:" : "From Account Code:"; },
             first},
            {"To Account Code :", last},
            {"Value Origin :", dropList(record().GetFromBegin_, origins).visibleWhen(readsBalances)},
            {"", fromCostCenter},
            {"", consolidation_.visibleWhen([this] { return takesCostCenter(record()); })},
        };
    }

    Item costCenterFields()
    {
        // pickGroup() writes the group itself, because a change of group also has to clear the
        // cost center.
        Field& group = entry(record().CC_No).lookup([this] { return pickGroup(); }).onAccept([this] {
            if (!db().find<GLCostCenterNames>(record().CC_No))
                refuse(record().CC_No);
        });
        Field& costCenter = entry(record().CC_ID).onAccept([this] { acceptCostCenter(); });
        costCenter.lookup([this] { return listOpenCostCenters(context(), Request::Select, record().CC_No); },
                          &GLCostCenter::CC_ID);
        Field& budget = entry(record().JournalBudget).visibleWhen([this] { return record().UseBudget_; });
        budget.lookup([this] { return browseJournalTypes(context(), Request::Select, budgetTypes); },
                      &GLJournalType::JournalType);
        budget.validWhen([this] { return db().find<GLJournalType>(record().JournalBudget).has_value(); });
        budget.onAccept([this] {
            // The entry may be left blank; OK asks for it.
            if (!record().JournalBudget.isEmpty())
                requireBudgetType();
        });
        return pane(Fields{{"From CC No:", group},
                           {"From CC ID:", costCenter},
                           {"", checkBox("Use Journal Budget", record().UseBudget_)},
                           {"Journal Budget:", budget}})
            .visibleWhen([this] { return takesCostCenter(record()); });
    }

    Item linesList()
    {
        auto& lines = list<TemplateLine>();
        lines.column("Line No", &TemplateLine::LineNo, "@n-7");
        lines.column("Code", &TemplateLine::Code, "@s16");
        lines.column("Description", &TemplateLine::LongDesc, "@s24");
        lines.column("DC", &TemplateLine::DC);
        lines.column("Currency ID", &TemplateLine::CurrencyID);
        lines.column("Amount", &TemplateLine::Amount, amountPicture(db()));
        lines.column("FType", &TemplateLine::FType);
        lines.column("Formula Factor", &TemplateLine::FFactor, "@n-25.4");
        lines.column("Formula Line No", &TemplateLine::FLineNo, "@n-7");
        const Rule hasRow = [this] { return isStored(); };
        // Lines belong to the ID in the database. The entry may already hold another ID that is
        // not saved yet, so the filter uses stored(), and an unstored template matches nothing.
        lines.height(7).enabledWhen(hasRow).where(
            [this] { return isStored() ? db::is(&GLTplDtl::TemplateID, stored().TemplateID) : db::never(); });

        const Edits edits = lines.editedBy([this](Request request, const GLTplDtl& line) {
            // The line form gets the header as it now stands in the form, unsaved changes
            // included, but under the ID its lines are stored with.
            GLTplHdr header = record();
            header.TemplateID = stored().TemplateID;
            return editTemplateLine(context(), request, header, line);
        });
        edits.needRights(WhenMissing::Hide).enabledWhen(hasRow);
        // Their usual Alt keys belong to other controls here.
        edits.change.text("Change");
        edits.remove.text("Delete");
        lineButtons_ =
            Row{edits, lineAllocationButton(*this, context(), lines).needs("Cost Center", WhenMissing::Hide)};
        return lines;
    }

    // What the fields do

    bool hasOption(AmountSource source) const { return record().Option_ == source; }
    QString codeOf(int account) const { return db().find<GLCOA>(account).value_or(GLCOA{}).Code; }

    void moveAmounts()
    {
        // A question is needed only when the tick is taken away from a stored template that has
        // lines with fixed amounts.
        if (record().UseAmtDtl_ || !isStored() || !hasFixedLines(db(), stored().TemplateID))
            return;
        if (!ask({"Changing this option will clear fixed amounts in the details.|Proceed?",
                  "Use amount in header", Icon::Question}))
            refuse();
        // The lines are converted at once and not at OK, which is why the question comes first.
        failingAs(FailureStyle::plain(), [this] { convertFixedLines(db(), stored().TemplateID); });
    }

    /// Clears what the chosen source of the amount does not use.
    void applyOption()
    {
        // Going from a range to consolidation keeps the first account and drops the last; going to
        // a fixed amount drops both.
        if (hasOption(FromFixedAmount)) {
            firstCode_.clear();
            record().COAID1 = 0;
        } else {
            record().FixedAmt = 0;
        }
        if (!hasOption(FromAccountRange)) {
            lastCode_.clear();
            record().COAID2 = 0;
        }
        // Only consolidation can use these two flags, so the other sources switch them off.
        if (hasOption(FromConsolidation))
            applyCostCenterBox();
        else
            record().Auto_ = record().UseBudget_ = false;
    }

    void applyCostCenterBox()
    {
        // With no account chosen yet the tick is let through; takeAccount() then asks the account
        // for groups once it is entered.
        if (!record().Auto_) {
            dropConsolidationAllocation();
        } else if (record().COAID1 != 0 && costCenterGroups(db(), record().COAID1).empty()) {
            record().Auto_ = record().UseBudget_ = false;
            tell(warning("Consolidation Account must have cost center account to use this option"));
        }
    }

    void dropConsolidationAllocation()
    {
        if (!isStored())
            return;
        // An empty list deletes the stored allocation at once, and the call returns the rows it
        // removed.
        auto dropped = failingAs(FailureStyle::plain(), [this] {
            return replaceConsolidationAllocation(db(), stored().TemplateID, {});
        });
        // Only the first rows removed are kept. If 3 were dropped, then 2 new ones allocated and
        // dropped again, Cancel still has to restore the 3.
        if (droppedAllocation_.empty())
            droppedAllocation_ = std::move(dropped);
    }

    /// Gives `id` the account of this code, or clears both.
    bool takeAccount(QString& code, int& id, bool mustHaveGroups = false)
    {
        // The code has to belong to an account that this template may use and, with
        // `mustHaveGroups`, to one that has cost center groups.
        const auto account = db().first<GLCOA>(db::is(&GLCOA::Code, code));
        const bool fits = account && templateMayUse(record(), *account) &&
                          !(mustHaveGroups && costCenterGroups(db(), account->COAID).empty());
        // Code and id change together, so a refused code cannot leave the id of the earlier
        // account behind.
        id = fits ? account->COAID : 0;
        if (!fits)
            code.clear();
        return fits;
    }

    bool pickFirstAccount()
    {
        const auto account =
            selectAccount(context(), accountsForTemplate(record(), record().Auto_), firstCode_);
        if (!account)
            return false;
        firstCode_ = account->Code;
        // COAID1 still holds the former account here, as takeAccount() replaces it later. Its
        // allocation does not fit another account; picking the same one again keeps it.
        if (hasOption(FromConsolidation) && account->COAID != record().COAID1)
            dropConsolidationAllocation();
        return true;
    }

    void acceptFirstAccount()
    {
        if (!takeAccount(firstCode_, record().COAID1, record().Auto_))
            refuse(firstCode_);
    }

    bool pickGroup()
    {
        const auto group = browseCostCenterGroups(context(), Request::Select);
        if (!group)
            return false;
        // A cost center belongs to its group, so another group clears it and the same group keeps
        // it.
        if (std::exchange(record().CC_No, group->No_) != group->No_)
            record().CC_ID.clear();
        return true;
    }

    void acceptCostCenter()
    {
        const auto costCenter = db().find<GLCostCenter>(record().CC_No, record().CC_ID);
        // A closed cost center is cleared, an unknown one stays in the field to be corrected; both
        // are refused.
        if (costCenter && costCenter->Closed)
            record().CC_ID.clear();
        if (!costCenter || costCenter->Closed)
            refuse(record().CC_ID);
    }

    void requireBudgetType()
    {
        // A type that does not exist counts as one without Budget_.
        if (!db().find<GLJournalType>(record().JournalBudget).value_or(GLJournalType{}).Budget_)
            refuse(record().JournalBudget);
    }

    // The form's life

    void prime() override { record().CurrencyID = login().Ccy1; }

    void opening() override
    {
        // applyOption() changes the record and can delete the stored allocation, which viewing
        // must not do.
        if (!isViewing())
            applyOption();
    }

    void check() override
    {
        // With amounts in the lines or a fixed amount, no account is read, so there is nothing
        // more to require.
        if (record().UseAmtDtl_ || hasOption(FromFixedAmount))
            return;
        if (firstCode_.isEmpty())
            refuse(firstCode_);
        if (hasOption(FromAccountRange) && lastCode_.isEmpty())
            refuse(lastCode_);
        if (takesCostCenter(record()))
            checkCostCenter();
    }

    void checkCostCenter()
    {
        if (record().CC_ID.isEmpty())
            refuse(record().CC_ID);
        // At least one allocation row has to be stored for the consolidation account.
        if (!db().any<GLTplCCHdr>(db::is(&GLTplCCHdr::TemplateID, stored().TemplateID)))
            refuse(consolidation_, warning("Cost Center Consolidation Account can not blank"));
        if (!db().find<GLCostCenterNames>(record().CC_No))
            refuse(record().CC_No);
        // The cost center may have been closed since it was entered, so it is tested again.
        if (!isOpenCostCenter(db(), record().CC_No, record().CC_ID))
            refuse(record().CC_ID);
        if (record().UseBudget_)
            requireBudgetType();
    }

    /// A refused value may have stayed in a field that has been hidden since, where nobody could mend it.
    void confirm() override
    {
        // The group comes first because the cost center is looked up under it: an unknown group 7
        // becomes 0, and the cost center is then sought in group 0.
        if (!db().find<GLCostCenterNames>(record().CC_No))
            record().CC_No = 0;
        if (!db().find<GLCostCenter>(record().CC_No, record().CC_ID))
            record().CC_ID.clear();
        if (!db().find<GLJournalType>(record().JournalBudget))
            record().JournalBudget.clear();
    }

    void checkClose(Response response) override
    {
        // The answer is the number of a line whose cost centers do not add up, or 0 when there is
        // none. An unstored template has no lines to test.
        const int lineNo = isStored() ? GLTplHdr_CheckCC(db(), stored().TemplateID) : 0;
        if (lineNo == 0)
            return;
        const auto line = db().get<TemplateLine>(stored().TemplateID, lineNo);
        const Message fault = warning(
            ui::translated(hasFixedAmount(line) ? "Cost Center total for Account Code = %1 must be same "
                                                  "with detail amount"
                                                : "Cost Center total for Account Code = %1 must be 100%")
                .arg(line.Code));
        // OK is refused and leaves the form open. Any other response goes to holdUntilMended()
        // with the three actions that can put the line right.
        if (response == Response::Completed)
            refuse(fault);
        holdUntilMended(*this, {"Change", "Delete", "Cost Center"}, fault);
    }

    void closed(Response response) override
    {
        // After OK the deletion stands. Nothing is written when nothing was dropped.
        if (response != Response::Completed && !droppedAllocation_.empty())
            replaceConsolidationAllocation(db(), stored().TemplateID, droppedAllocation_);
    }

    QString firstCode_;
    QString lastCode_;
    Action& consolidation_;
    Item lineButtons_;
    /// The consolidation allocation as it was before this form first deleted it. Cancel brings it back.
    std::vector<GLTplCCHdr> droppedAllocation_;
};

} // namespace

std::optional<GLTplHdr> editTemplate(Context& context, Request request, const GLTplHdr& header)
{
    // An insert starts from an empty record, whatever `header` holds.
    return TemplateForm(context, request, request == Request::Insert ? GLTplHdr{} : header).run();
}

} // namespace vanto
