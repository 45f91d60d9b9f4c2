/*
 * Lets the user put together a temporary set of cost center shares and copy it to a range of
 * journal templates. CopyWindow takes a new set number on opening, lists the shares under that
 * number and edits each through CopyShareForm. Completing it passes the set, the range and the
 * target to GL_CopyCostCenterTpl. The set is dropped when the window closes, so the shares serve
 * one run of the window only.
 */
#include "books/allocation/template_shares.h"
#include "ui/translator.h"
#include "vanto/costcenters/allocation/share_form.h"
#include "vanto/costcenters/allocation/share_list.h"
#include "vanto/costcenters/allocation/template_allocation.h"
#include "vanto/costcenters/masters.h"

namespace vanto {
namespace {

// Offers the open cost centers of the share's own group; the last argument is not used.
std::optional<GLCostCenter> pickFromGroup(Context& context, int group, const QString&)
{
    return listOpenCostCenters(context, Request::Select, group);
}

class CopyShareForm : public ShareForm<GLTplCCCopy> {
public:
    CopyShareForm(Context& context, Request request, const GLTplCCCopy& share)
        : ShareForm(context,
                    {.nameById = "fGLTplCCCopy",
                     .rules = {.lookup = pickFromGroup,
                               .emptiesRefused = true,
                               .closedOnOk = CostCenterRules::ClosedOnOk::Refused}},
                    ChosenBy::Id, request, share)
    {
        setTitles("Record Will Be Added  (New)",
                  ui::translated("Record Will Be Changed  (%1)").arg(record().CC_No));
        setBody(Fields{
            {"CC_No:", shownGroup()}, {"CC_ID:", costCenter()}, {"Pct:", entry(record().Pct, "@n_5")}});
    }

private:
    void check() override
    {
        checkCostCenter();
        // The total already counts this share as stored, so its old percentage is added back. With
        // a total of 90, of which this share has 30, the room is 100 - 90 + 30 = 40: 40 passes and
        // 41 is refused.
        const int room = 100 - copySetTotal(db(), record().SessionID, record().CC_No) + stored().Pct;
        if (record().Pct == 0 || record().Pct > room)
            refuse(record().Pct,
                   warning("Total Percentage is more than 100% and can not be zero", Icon::Information));
    }
};

class CopyWindow : public AllocationEditor<GLTplCCCopy> {
public:
    explicit CopyWindow(Context& context)
        : AllocationEditor(context, "TGLCopyCC", "Copy Cost Center Allocation",
                           {"CC_No", "CC_ID", "Description"})
    {
        setRights("Access|Insert|Change|Delete", "BrowseGLTrCCDtl");
        shares().column("Percentage", &GLTplCCCopy::Pct, "@n-9.2");
        // The set number is still 0 while the constructor runs, so the filter is a function that
        // reads it later.
        shares().where([this] { return Sql("SessionID = ?", set_); });
        edits().needRights(WhenMissing::Disable);
        const Choices targets{{CopyTarget::Consolidation, "Consolidation Acc Only"},
                              {CopyTarget::Lines, "Line detail Only"},
                              {CopyTarget::Both, "Consolidation Acc and Line detail"}};
        setBody(Stack{
            Row{Fields{{"From Template ID:", templateField(first_)}}, Fields{{"to", templateField(last_)}},
                stretch},
            lists("@n-9.2"),
            Fields{{"Apply to :", radios(target_, targets)}},
        });
        setButtons({}, Row{okButton().failsAs(FailureStyle::plain()), cancelButton()});
    }

private:
    Field& templateField(QString& id)
    {
        // The handlers keep a reference to the ID, so it must live as long as the window, as the
        // two members do. Comparing addresses tells which end was given.
        return entry(id, "@s15")
            .required()
            .lookup([this] { return selectTemplateToCopyTo(context()); }, &GLTplHdr::TemplateID)
            .validWhen([this, &id] { return db().find<GLTplHdr>(id).has_value(); })
            .onAccept([this, &id] { orderRange(&id == &first_); });
    }

    /// The range never runs backwards. An end not yet given is left to the user, who is taken there.
    void orderRange(bool firstGiven)
    {
        // With T20 as the first and T10 as the last, the last becomes T20, whichever of the two
        // was typed.
        if (firstGiven && !first_.isEmpty() && last_.isEmpty())
            focus(last_);
        else if (!last_.isEmpty() && last_ < first_)
            last_ = first_;
    }

    std::optional<GLTplCCCopy> edit(Request request, GLTplCCCopy share) override
    {
        // Puts the share into this window's set; under another number the list would not show it
        // and the copy would not take it.
        share.SessionID = set_;
        return editShareToCopy(context(), request, share);
    }

    // Counts the current group of this set only.
    Decimal readTotalPercent() override { return copySetTotal(db(), set_, group()); }
    void opening() override { set_ = newCopySet(db()); }

    void complete() override
    {
        // The copy comes before Window::complete(), so a failed outcome is refused while the
        // window and its set are still there to be corrected.
        const Outcome copied = longWork("Copying the allocation", [this](db::Database& books) {
            return GL_CopyCostCenterTpl(books, set_, first_, last_, target_);
        });
        if (!copied)
            refuse(warning("Total Percentage must be 100%"));
        tell(information("Process done"));
        Window::complete();
    }

    // The response is ignored: the set goes after a cancel as well as after a copy.
    void closed(Response) override
    {
        failingAs(FailureStyle::plain(), [this] { dropCopySet(db(), set_); });
    }

    int set_ = 0;
    QString first_;
    QString last_;
    CopyTarget target_ = CopyTarget::Consolidation;
};

} // namespace

Response copyAllocationToTemplates(Context& context)
{
    return CopyWindow(context).run();
}

std::optional<GLTplCCCopy> editShareToCopy(Context& context, Request request, const GLTplCCCopy& share)
{
    // A new share takes over only the set and the group, not the cost center or percentage of the
    // share passed in. The values go by position, so these two must stay the first fields of
    // GLTplCCCopy.
    const GLTplCCCopy proposed{share.SessionID, share.CC_No};
    return CopyShareForm(context, request, request == Request::Insert ? proposed : share).run();
}

// The lookup behind both ends of the range, which take the TemplateID of the chosen row.
std::optional<GLTplHdr> selectTemplateToCopyTo(Context& context)
{
    Browse<GLTplHdr> window(context, "SelectGLTemplates", "Browse Journal Templates", Request::Select);
    window.rows().column("Template ID", &GLTplHdr::TemplateID);
    window.rows().column("Description", &GLTplHdr::Description);
    window.exitButton().text("Exit");
    // Templates are kept in their own list; here they are only chosen.
    Row commands;
    for (const char* text : {"&Insert", "&Change", "&Delete"})
        commands.add(window.action(text).enabledWhen([] { return false; }));
    window.setCommands(commands);
    return window.run();
}

} // namespace vanto
