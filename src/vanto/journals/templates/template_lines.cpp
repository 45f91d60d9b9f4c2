/*
 * Edits and lists the lines of one journal template. The form works from the header as passed in,
 * which decides the accounts on offer, the formula kinds and the starting values of a new line.
 * The list reads a joined record, so each row carries its account's names and the flag that
 * enables the allocation button, and it hands its edits to that same form.
 */
#include "vanto/journals/templates/template_lines.h"

#include "books/records/rates.h"
#include "books/templates/upkeep.h"
#include "vanto/accounts/account_field.h"
#include "vanto/costcenters/allocation/template_allocation.h"
#include "vanto/journals/templates/account_lookups.h"

namespace vanto {
namespace {

const Choices formulaKinds{{"IN", "Input"},
                           {"FX", "Fixed"},
                           {"FA", "Factor of amount"},
                           {"FL", "Factor of amount in line xx"},
                           {"FS", "Factor of statistical balance"},
                           {"OF", "Offset"}};

// The form name depends on how the account is entered. Members are built in declaration order, so
// header_ comes before account_, whose lookups read it through the captured form.
class TemplateLineForm : public Form<GLTplDtl> {
public:
    TemplateLineForm(Context& context, Request request, GLTplHdr header, const GLTplDtl& line,
                     AccountEntry how)
        : Form(context, how == AccountEntry::ByCode ? "fGLTplDtl2" : "fGLTplDtl", request, line),
          header_(std::move(header)), account_(accountField(how)), showsAmount_(record().FType == "FX")
    {
        account_.accepts([this](const GLCOA& account) { return templateMayUse(header_, account); });
        // An accepted account overwrites the line's currency, even one picked by hand before;
        // while no account is found, the currency stays as it is.
        account_.entry().required().onAccept([this] {
            if (account_.account())
                record().CurrencyID = account_.account()->CurrencyID;
        });
        // A FixedCcy account locks the list, so the line keeps the currency copied by the handler
        // above. Without an account the list stays open.
        Field& currency = dropList(record().CurrencyID, currencyChoices(db())).enabledWhen([this] {
            return !account_.account() || !account_.account()->FixedCcy;
        });
        // Entry by id adds a note with the code, because the typed value does not show it.
        const Fields general{
            {"Line No:", entry(record().LineNo, "@n-7").required()},
            {"Account Code:", how == AccountEntry::ByCode ? Item(account_.entry())
                                                          : Row{account_.entry(), account_.codeNote()}},
            {"", account_.descriptionNote()},
            {"DC:", dropList(record().DC, Choices{{"D", "Debit"}, {"C", "Credit"}})},
            {"Currency:", currency},
        };
        setBody(tabs({tab("Line No && Account", general), tab("Formula", formulaFields())}));
    }

private:
    AccountField accountField(AccountEntry how)
    {
        if (how == AccountEntry::ById)
            return AccountField::forId(*this, record().COAID,
                                       [this] { return accountsForTemplateById(header_); });
        return AccountField::forIdByCode(*this, record().COAID,
                                         [this] { return accountsForTemplate(header_, header_.Auto_); });
    }

    Fields formulaFields()
    {
        Field& kind = radios(record().FType, formulaKinds, Direction::Down);
        // FX is offered only when the header takes amounts from its lines. Choosing FX shows the
        // amount and FA shows the factor; going from FX to OF keeps the amount in view, while a
        // stored OF line opens with the factor, since the constructor tests for FX alone.
        kind.offersWhen("FX", [this] { return header_.UseAmtDtl_; }).onAccept([this] {
            if (record().FType == "FX" || record().FType == "FA")
                showsAmount_ = record().FType == "FX";
        });
        return {
            {"Formula Type", kind},
            {"Formula Factor:",
             entry(record().FFactor, "@n-25.4").visibleWhen([this] { return !showsAmount_; })},
            {"Amount:",
             entry(record().Amount, amountPicture(db())).visibleWhen([this] { return showsAmount_; })},
        };
    }

    void prime() override
    {
        // Replaces the whole record, so fields not named here fall back to their defaults.
        // showsAmount_ was set before this can run and is not recomputed: FA matches its false
        // state, but a new line primed as FX would also have to set it.
        record() = {.TemplateID = header_.TemplateID,
                    .LineNo = nextTemplateLineNo(db(), header_.TemplateID),
                    .CurrencyID = header_.UseAmtDtl_ ? login().Ccy1 : header_.CurrencyID,
                    .FType = "FA",
                    .FFactor = 1};
    }

    GLTplHdr header_;
    AccountField account_;
    /// Kinds that use neither the amount nor a factor of it leave shown whichever was.
    bool showsAmount_;
};

} // namespace

const db::Table& TemplateLine::table()
{
    using R = TemplateLine;
    // The inner join drops a line whose COAID has no GLCOA row. HasGroups comes from an IN test
    // instead of another join, so an account with three GLCOACC rows still yields its line once.
    static const db::Table table = GLTplDtl::table().joined(
        "TemplateLine",
        "SELECT l.*, a.Code, a.LongDesc, CASE WHEN l.COAID IN (SELECT COAID FROM GLCOACC) THEN 1 ELSE 0 END "
        "AS HasGroups FROM GLTplDtl l JOIN GLCOA a ON a.COAID = l.COAID",
        {COLUMN(Code).width(100), COLUMN(LongDesc).width(100), COLUMN(HasGroups)});
    return table;
}

std::optional<GLTplDtl> editTemplateLine(Context& context, Request request, const GLTplHdr& header,
                                         const GLTplDtl& line, AccountEntry entry)
{
    // An insert ignores the line passed in and starts from a blank one, so callers may hand over
    // whatever row they have.
    return TemplateLineForm(context, request, header, request == Request::Insert ? GLTplDtl{} : line, entry)
        .run();
}

Action& lineAllocationButton(ui::Window& window, Context& context, List<TemplateLine>& lines)
{
    // Tests current() before reading HasGroups, as the list may have no row. The list is held by
    // reference and must outlive the button's use.
    return window.action("&Cost Center")
        .enabledWhen([&lines] { return lines.current() && lines.current()->HasGroups; })
        .does([&context, &lines] { allocateTemplateLine(context, lines.highlighted()); });
}

std::optional<GLTplDtl> browseTemplateLines(Context& context, Request request, const GLTplHdr& header)
{
    Browse<TemplateLine> window(context, "BrowseGLTplDtl", "Browse GL Templates Detail", request);
    window.setRights("Access|Insert|Change|Delete");
    List<TemplateLine>& lines = window.rows();
    lines.column("Line No", &TemplateLine::LineNo, "@n-7");
    lines.column("Code", &TemplateLine::Code, "@s100");
    lines.column("Long Description", &TemplateLine::LongDesc, "@s100");
    lines.column("DC", &TemplateLine::DC);
    lines.column("Curr", &TemplateLine::CurrencyID);
    lines.column("Amount", &TemplateLine::Amount, "@n-23.2");
    lines.column("FType", &TemplateLine::FType);
    lines.column("FFactor", &TemplateLine::FFactor, "@n-19.6");
    lines.column("FLine No", &TemplateLine::FLineNo, "@n-7");
    lines.where(db::is(&GLTplDtl::TemplateID, header.TemplateID));

    const Edits edits = window.editedBy(
        [&](Request edit, const GLTplDtl& line) { return editTemplateLine(context, edit, header, line); });
    edits.needRights(WhenMissing::Disable);
    edits.insert.text("ADD");
    edits.change.text("Edit");
    edits.remove.text("Delete");
    window.setBody(Stack{Fields{{"Template ID:", window.note(header.TemplateID)}}, lines});
    const Rule editable = [request] { return request != Request::View; };
    window.setCommands(Row{edits, lineAllocationButton(window, context, lines).enabledWhen(editable)});
    return window.run();
}

Choices currencyChoices(db::Database& db)
{
    return choicesOf(db.all<KXCurrency>(), &KXCurrency::CurrencyID, &KXCurrency::CurrencyID);
}

} // namespace vanto
