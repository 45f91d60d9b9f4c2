/*
 * Edits the cost-center shares of journal templates, for a template line and for the consolidation
 * account. Each has a list window that opens a form for a single share. The forms limit one share
 * at a time, while the totals of the groups are tested when the list is closed. holdUntilMended
 * then decides whether a wrong total keeps the window open. The functions at the end prepare the
 * record that a form starts from and run the windows.
 */
#include "vanto/costcenters/allocation/template_allocation.h"

#include "books/allocation/cost_centers.h"
#include "books/allocation/template_shares.h"
#include "books/records/accounts.h"
#include "ui/translator.h"
#include "vanto/costcenters/allocation/share_form.h"
#include "vanto/costcenters/allocation/share_list.h"

namespace vanto {
namespace {

// The form for one share of a template line. Whichever figure is typed, the other is derived from
// it and the line, so the checks before saving can rely on Pct alone.
class LineShareForm : public ShareForm<GLTplCC> {
public:
    LineShareForm(Context& context, Request request, GLTplDtl line, const GLTplCC& share, ChosenBy chosenBy)
        : ShareForm(
              context,
              {"fGLTplCC_ID",
               "fGLTplCC_Desc",
               {.lookup = lookupLike(lookups::templateLine), .looksUpUnknown = true, .emptiesRefused = true}},
              chosenBy, request, share),
          line_(std::move(line))
    {
        // An "FA" line is split by percentage only. PCT_ is switched on even for a stored share
        // that had it off, the amount is hidden and the check box is disabled, so it cannot be
        // switched back.
        const bool onlyByPercent = line_.FType == "FA";
        record().PCT_ = record().PCT_ || onlyByPercent;
        const Rule offersAmount = [onlyByPercent] { return !onlyByPercent; };

        Field& percent = entry(record().Pct, "@n-9.4").visibleWhen([this] { return record().PCT_; });
        percent.onAccept([this] {
            deriveAmount(record(), line_);
            checkPercent();
        });
        Field& amount = entry(record().Amount, amountPicture(db())).visibleWhen(offersAmount);
        // The limit of 100 is not tested here. An amount that gives a higher percentage is met by
        // check() when the share is saved.
        amount.enabledWhen([this] { return !record().PCT_; }).onAccept([this] {
            derivePercent(record(), line_);
        });
        setBody(Fields{
            {"CC No:", groupChoice(line_.COAID)},
            {"CC ID:", costCenter()},
            {"", checkBox("Use Percentage", record().PCT_).enabledWhen(offersAmount)},
            {"Percentage:", percent},
            {"Amount:", amount},
        });
    }

private:
    Field& enteredField() { return record().PCT_ ? field(record().Pct) : field(record().Amount); }

    void checkPercent()
    {
        // Exactly 100 passes. Only this share is measured: two shares of 60 in one group are both
        // accepted here, and it is the closing check of the list that looks at the group.
        if (record().Pct > 100)
            refuse(enteredField(), shareTooLarge(Icon::Exclamation));
    }

    void check() override
    {
        checkPercent();
        checkGroupAndCostCenter();
        // Because Pct is derived from a typed amount, this also covers splits by amount. The
        // entered field is refused without a message.
        if (record().Pct == 0)
            refuse(enteredField());
    }

    GLTplDtl line_;
};

class LineShares : public Browse<Named<GLTplCC>> {
public:
    LineShares(Context& context, Request request, GLTplDtl line)
        : Browse(context, "GLTplCC", "Browse GL Templates Cost Center", request), line_(std::move(line))
    {
        setRights("Access|Insert|Change|Delete");
        rows().column("CC No", &Named<GLTplCC>::GroupName);
        rows().column("CC ID", &Named<GLTplCC>::CenterName);
        rows().column("Percentage", &GLTplCC::Pct, "@n-9.4");
        rows().column("Amount", &GLTplCC::Amount, amountPicture(db()));
        rows().height(10).where(Sql("TemplateID = ? AND LineNo = ?", line_.TemplateID, line_.LineNo));
        setBody(Stack{Row{Fields{{"Template ID:", display(line_.TemplateID, "@s15")}},
                          Fields{{"Line No:", display(line_.LineNo)}}, stretch},
                      rows()});
        // Inside the lambda the name context would mean the constructor's parameter, which is not
        // captured, hence the explicit this.
        const Edits edits = editedBy([this](Request asked, const GLTplCC& share) {
            return editTemplateLineShare(this->context(), asked, line_, share);
        });
        setCommands(edits.needRights(WhenMissing::Disable));
    }

private:
    void checkClose(Response) override
    {
        // A window opened for viewing is closed without testing the groups. Otherwise the first
        // group that does not add up is named in the message.
        const auto group = request() == Request::View ? std::nullopt : firstMisallocatedGroup(db(), line_);
        if (!group)
            return;
        const QString text = hasFixedAmount(line_)
                                 ? "Cost Center total for \"%1\" must me same with detail amount."
                                 : "Total Percentage for \"%1\" must be 100%";
        // The text is translated while it still holds its placeholder, and the group's description
        // is put in afterwards. Deleting counts as a way to mend the fault, because a group
        // without shares need not add up.
        holdUntilMended(*this, {"Insert", "Change", "Delete"},
                        warning(ui::translated(text).arg(group->description)));
    }

    GLTplDtl line_;
};

class ConsolidationShareForm : public ShareForm<GLTplCCHdr> {
public:
    ConsolidationShareForm(Context& context, Request request, const GLTplCCHdr& share, ChosenBy chosenBy)
        : ShareForm(context,
                    {"fGLTplCCHdr_ID",
                     "fGLTplCCHdr_Desc",
                     {.lookup = lookupLike(lookups::consolidation),
                      .looksUpUnknown = true,
                      .closedOnOk = CostCenterRules::ClosedOnOk::RefusedIfChosenNow}},
                    chosenBy, request, share)
    {
        setTitle("Cost Center Consolidation");
        Field& percent =
            entry(record().Pct, resolved(context, chosenBy) == ChosenBy::Id ? "@n25.4" : "@n-25.4");
        percent.visibleWhen([this] { return record().PCT_; }).onAccept([this] { checkPercent(); });
        setBody(Fields{
            {"CC No:", shownGroup()},
            {"CC ID:", costCenter()},
            {"", checkBox("Use Percentage", record().PCT_)},
            {"Percentage:", percent},
            {"Amount:", entry(record().Amount, amountPicture(db(), "@n25"))},
        });
    }

private:
    void checkPercent()
    {
        // The room is worked out from the stored share and not from the edited record, so typing
        // does not shift its own limit. If the room is 30, then 30 is accepted and 30.5 is
        // refused.
        if (record().Pct > consolidationRoom(db(), stored()))
            refuse(record().Pct, shareTooLarge());
    }

    void check() override
    {
        checkCostCenter();
        // Tests Pct whether or not the share is by percentage, so the limit also holds while the
        // field is hidden.
        checkPercent();
    }
};

class ConsolidationEditor : public AllocationEditor<GLTplCCHdr> {
public:
    ConsolidationEditor(Context& context, QString templateId, int account)
        : AllocationEditor(context, "TGLTplCCHdr", "Cost Center Allocation", {}),
          templateId_(std::move(templateId)), account_(account)
    {
        setRights("Access|Insert|Change|Delete", "BrowseGLTrCCDtl");
        keepToGroupsOf(account);
        shares().column("Percentage", &GLTplCCHdr::Pct, "@n-9.2");
        shares().column("Amount", &GLTplCCHdr::Amount, "@n-25.4");
        shares().where(Sql("TemplateID = ?", templateId_));
        edits().needRights(WhenMissing::Disable);

        // An account that is not found leaves the code and the description blank and does not stop
        // the window.
        const GLCOA shown = db().find<GLCOA>(account).value_or(GLCOA{});
        setBody(Stack{Fields{{"Account Code:", note(shown.Code)}, {"Description:", note(shown.LongDesc)}},
                      lists("@n-9.2")});
        setButtons({}, closeButton());
        focus(shares());
    }

private:
    std::optional<GLTplCCHdr> edit(Request request, GLTplCCHdr share) override
    {
        // For an insert, editConsolidationShare takes nothing but the template and the group from
        // this record, so the template has to be filled in before the call.
        share.TemplateID = templateId_;
        return editConsolidationShare(context(), request, share);
    }

    // Follows the group chosen in the editor, so the total shown is for that group and not for the
    // whole account.
    Decimal readTotalPercent() override { return consolidationTotal(db(), templateId_, group()); }

    void checkClose(Response) override
    {
        if (consolidationIsComplete(db(), templateId_, account_))
            return;
        // While some group totals 0, only the right to insert counts as a way to mend it. A login
        // that may change but not insert is then told of the fault and can leave. Delete is in
        // neither list, since removing a share cannot bring a group up to 100.
        const bool hasEmptyGroup = std::ranges::any_of(costCenterGroups(db(), account_), [this](int group) {
            return consolidationTotal(db(), templateId_, group).isZero();
        });
        holdUntilMended(*this, hasEmptyGroup ? QStringList{"Insert"} : QStringList{"Insert", "Change"},
                        warning("Cost Center total must be 100%"));
    }

    QString templateId_;
    int account_;
};

} // namespace

void holdUntilMended(ui::Window& window, const QStringList& mendingRights, const Message& fault)
{
    // One of the rights is enough to hold the window. refuse() does not return, so the plain
    // message below reaches only a login that has none of them.
    if (std::ranges::any_of(mendingRights, [&](const QString& right) { return window.has(right); }))
        window.refuse(fault);
    tell(fault);
}

std::optional<GLTplCC> allocateTemplateLine(Context& context, const GLTplDtl& line, Request request)
{
    return LineShares(context, request, line).run();
}

std::optional<GLTplCC> editTemplateLineShare(Context& context, Request request, const GLTplDtl& line,
                                             const GLTplCC& share, ChosenBy chosenBy)
{
    // An insert ignores the given share and starts from a blank one that carries just the keys of
    // the line.
    const GLTplCC edited = request == Request::Insert ? GLTplCC{line.TemplateID, line.LineNo} : share;
    return LineShareForm(context, request, line, edited, chosenBy).run();
}

Response allocateConsolidation(Context& context, const QString& templateId, int account)
{
    return ConsolidationEditor(context, templateId, account).run();
}

std::optional<GLTplCCHdr> editConsolidationShare(Context& context, Request request, const GLTplCCHdr& share,
                                                 ChosenBy chosenBy)
{
    // A new share starts as a percentage split. Of the given share only the template and the group
    // are kept, so figures left in it do not reach the form.
    const GLTplCCHdr proposed{.TemplateID = share.TemplateID, .CC_No = share.CC_No, .PCT_ = true};
    return ConsolidationShareForm(context, request, request == Request::Insert ? proposed : share, chosenBy)
        .run();
}

} // namespace vanto
