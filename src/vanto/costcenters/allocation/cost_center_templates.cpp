/*
 * Maintains an account's cost center templates and their lines, and offers the templates for
 * picking. TemplateLists shows templates above the lines of the highlighted one; it serves as it
 * is for selection, while TemplateBrowse adds commands, rights and a check on closing. Editing a
 * line goes from the browse through editCostCenterTemplateLine(), which primes new lines, to
 * TemplateLineForm. The functions at the end run these windows and return what the user left them
 * with, if anything.
 */
#include "vanto/costcenters/allocation/cost_center_templates.h"

#include "books/allocation/template_shares.h"
#include "vanto/costcenters/allocation/share_form.h"
#include "vanto/costcenters/allocation/share_list.h"
#include "vanto/costcenters/allocation/template_allocation.h"

namespace vanto {
namespace {

using TemplateLine = Named<KXCCTplDtl>;

// The group's drop list and the cost center share one record: a new group makes ShareForm clear a
// listed cost center, while a typed one stays and is checked against the new group on OK.
class TemplateLineForm : public ShareForm<KXCCTplDtl> {
public:
    TemplateLineForm(Context& context, Request request, const KXCCTplDtl& line, ChosenBy chosenBy)
        : ShareForm(context,
                    {"fKXCCTplDtl_ID",
                     "fKXCCTplDtl_Desc",
                     {.lookup = lookupLike(lookups::costCenterTemplateLine), .looksUpUnknown = true}},
                    chosenBy, request, line)
    {
        // Resolved from the same arguments as in the base class, so the captions agree with the
        // form's name and with the kind of cost center field.
        const bool byId = resolved(context, chosenBy) == ChosenBy::Id;
        setBody(Fields{
            {"Template ID:", display(record().TemplateID)},
            {"LineNo:", entry(record().LineNo, "@n-7")},
            {byId ? "CC No:" : "CC_No:",
             groupChoice([this] { return groupChoicesByDefault(db(), record().COAID); })},
            {byId ? "CC ID:" : "CC_ID:", costCenter()},
            {"", checkBox("Use Percentage", record().Pct_)},
            {"Percentage:", entry(record().Pct, "@n10.2")},
            {"Amount:", entry(record().Amount, "@n25.2").enabledWhen([this] { return !record().Pct_; })},
        });
    }

private:
    void check() override
    {
        // Group and cost center come first, so a missing one is refused before the percentage is
        // looked at. The percentage must be above 0 whether or not "Use Percentage" is ticked.
        checkGroupAndCostCenter();
        if (record().Pct <= 0)
            refuse(record().Pct);
    }
};

/// The account's templates above the lines of the highlighted one.
class TemplateLists : public Browse<KXCCTpl> {
public:
    TemplateLists(Context& context, const QString& name, const QString& title, Request request, int account)
        : Browse(context, name, title, request), lines_(list<TemplateLine>())
    {
        rows().column("Template ID", &KXCCTpl::TemplateID);
        rows().column("Description", &KXCCTpl::Description);
        rows().where(db::is(&KXCCTpl::COAID, account)).height(6).savesLayout().named("Templates");

        lines_.column("CC_No", &TemplateLine::GroupName);
        lines_.column("CC_Description", &TemplateLine::CenterName);
        lines_.column("Percentage", &KXCCTplDtl::Pct, "@n10.2");
        // The condition is a closure because the highlighted template changes while the window is
        // open. With no templates there is no current row to read, so db::never() keeps the list
        // empty.
        lines_.height(7)
            .savesLayout("SQL6")
            .named("Lines")
            .enabledWhen(rows().hasRow())
            .where([this, account] {
                return rows().isEmpty()
                           ? db::never()
                           : Sql("TemplateID = ? AND COAID = ?", rows().current()->TemplateID, account);
            });
    }

    // Stands apart from the constructor because a derived window must first build its commands
    // from the two lists. Whoever creates a TemplateLists calls it once before run().
    void layOut(const Item& templateCommands = {}, const Item& lineCommands = {})
    {
        setBody(Stack{rows().searchBox(), rows(), templateCommands, lines_, lineCommands});
    }

protected:
    List<TemplateLine>& lines() const { return lines_; }

private:
    List<TemplateLine>& lines_;
};

class TemplateBrowse : public TemplateLists {
public:
    TemplateBrowse(Context& context, Request request, int account)
        : TemplateLists(context, "BrowseKXCCTpl", "Cost Center Template", request, account), account_(account)
    {
        // Declares "Access|Insert|Change|Delete|Insert2|Change2|Delete2": the plain names are for
        // templates, those ending in 2 for lines.
        setRights("Access|" + editRights.join('|'));
        // The header arrives by value, so the account can be filled in here; an insert then
        // belongs to the account being browsed.
        const Edits headers = editedBy([this](Request asked, KXCCTpl header) {
            header.COAID = account_;
            return CostCenterTemplateForm(this->context(), asked, header).run();
        });
        // The highlighted template is passed along because a new line takes its TemplateID and
        // COAID from it.
        const Edits details = lines().editedBy([this](Request asked, const KXCCTplDtl& line) {
            return editCostCenterTemplateLine(this->context(), asked, rows().highlighted(), line);
        });
        details.insert.text("I&nsert").needs("Insert2", WhenMissing::Hide).named("Insert Line");
        details.change.text("C&hange").needs("Change2", WhenMissing::Hide).named("Change Line");
        details.remove.text("De&lete").needs("Delete2", WhenMissing::Hide).named("Delete Line");
        layOut(headers.needRights(WhenMissing::Disable), details);
    }

private:
    static inline const QStringList editRights{"Insert", "Change", "Delete", "Insert2", "Change2", "Delete2"};

    // Looks at the account's templates in the database, not just the highlighted one, and reports
    // one fault at a time.
    void checkClose(Response) override
    {
        const auto fault = firstFaultyCostCenterTemplate(db(), account_);
        if (!fault)
            return;
        const QString& name = fault->header.Description;
        // A fault with a group is about its total, one without a group about missing lines. For
        // template "Rent" and group "Dept" the text reads: Total Percentage for "Rent : Dept" must
        // be 100%. Both places are filled by one arg() call, so a "%2" within the template's name
        // is left as it is.
        const Message message =
            warning(fault->group ? QString("Total Percentage for \"%1 : %2\" must be 100%")
                                       .arg(name, fault->group->description)
                                 : QString("Detail for \"%1\" can't be empty").arg(name));
        holdUntilMended(*this, editRights, message);
    }

    int account_;
};

} // namespace

CostCenterTemplateForm::CostCenterTemplateForm(Context& context, Request request, const KXCCTpl& header)
    : Form(context, "fKXCCTpl", request, header)
{
    setTitles("Record will be Added", "Record will be Changed");
    setHistoryKey("Ctrl+H");
    setBody(
        Fields{{"Template ID:", entry(record().TemplateID)}, {"Description:", entry(record().Description)}});
}

std::optional<KXCCTpl> browseCostCenterTemplates(Context& context, int account, Request request)
{
    return TemplateBrowse(context, request, account).run();
}

std::optional<KXCCTpl> selectCostCenterTemplate(Context& context, int account)
{
    TemplateLists window(context, "SelectKXCCTpl", "Select Cost Center Template", Request::Select, account);
    window.layOut();
    return window.run();
}

// An insert ignores `line` and takes its keys from `header`; any other request ignores `header`
// and opens `line`.
std::optional<KXCCTplDtl> editCostCenterTemplateLine(Context& context, Request request, const KXCCTpl& header,
                                                     const KXCCTplDtl& line, ChosenBy chosenBy)
{
    if (request != Request::Insert)
        return TemplateLineForm(context, request, line, chosenBy).run();
    // The user types the line's number.
    const KXCCTplDtl primed{.TemplateID = header.TemplateID, .COAID = header.COAID, .Pct_ = true};
    // As Pct_ starts ticked, the Amount entry of a new line stays disabled until the user unticks
    // it.
    return TemplateLineForm(context, request, primed, chosenBy).run();
}

} // namespace vanto
