/*
 * Lists the rows of a statement and edits one row together with its ranges. A row of type AC has
 * ranges of accounts and one of type RT has ranges of rows, each kind with its own tab, list and
 * form. Control passes from browseRows to editRow and on to an overload of editRange, and each
 * step gives a new record the key of its parent. The row's form opens its range tabs only when the
 * row is no longer new.
 */
#include "vanto/reports/rows.h"

#include "ui/translator.h"
#include "vanto/reports/copying.h"
#include "vanto/reports/definition_fields.h"

namespace vanto {
namespace {

// Row ids and the range bounds that refer to them share this picture, so that both look alike.
const char* const rowNumber = "@n-_7";

const Choices rowTypes{{"AC", "Accounts"}, {"RT", "Row Totals"}, {"BL", "Blank"}};
const Choices signs{
    {RowSign::Normal, "Normal"}, {RowSign::Absolute, "Absolute"}, {RowSign::Reversed, "Reversed"}};
const Choices printStyles{{PrintStyle::Normal, "Normal"},
                          {PrintStyle::LeftOut, "Do Not Print"},
                          {PrintStyle::Underlined, "Underline"}};

// An insert ignores `range` and starts from the keys of its row alone. The braces rely on Range
// taking the report's id first and the row's id second.
template <class Range>
Range toEdit(Request request, const Range& range, const GLRptRows& row)
{
    return request == Request::Insert ? Range{row.ReportID, row.RowID} : range;
}

// The form of a range of rows, a class of its own because it has to compare the two ends.
class RowRangeForm : public Form<GLRptRowTotalDtl> {
public:
    RowRangeForm(Context& context, Request request, const GLRptRowTotalDtl& range)
        : Form(context, "frowtotaldetails", request, range)
    {
        setBody(Fields{{"No:", entry(record().No_, rowNumber).required()},
                       {"From Row:", entry(record().FromRow, rowNumber).required()},
                       {"To Row:", entry(record().ToRow, rowNumber).required()}});
    }

private:
    // Equal ends pass, so 20 to 20 covers a single row, while 30 to 20 is refused at From Row.
    void confirm() override
    {
        if (record().FromRow > record().ToRow)
            refuse(record().FromRow, Message{"From Row must be smaller than To Row", "Error", Icon::Stop});
    }
};

class RowForm : public StatementPartForm<GLRptRows> {
public:
    RowForm(Context& context, Request request, const GLRptRows& row)
        : StatementPartForm(context, "fGLRptRows", request, row)
    {
        // rangesTab builds these names from a verb and the title of the tab, such as "Insert " and
        // "Row Total", so a renamed tab needs its rights renamed here too.
        setRights(
            "Access|Insert Account|Change Account|Delete Account|Insert Row Total|Change Row Total|Delete Row Total");

        auto& accounts = list<GLRptRowDtl>();
        accounts.column("No", &GLRptRowDtl::No_, "@n_3");
        accounts.column("From Account", &GLRptRowDtl::FromCOACode, "@s30");
        accounts.column("To Account", &GLRptRowDtl::ToCOACode, "@s30");
        auto& totals = list<GLRptRowTotalDtl>();
        totals.column("No_", &GLRptRowTotalDtl::No_, rowNumber);
        totals.column("FromRow", &GLRptRowTotalDtl::FromRow, rowNumber);
        totals.column("ToRow", &GLRptRowTotalDtl::ToRow, rowNumber);

        setBody(Stack{tabs({tab("General", generalFields())}),
                      tabs({rangesTab("Account", "AC", accounts), rangesTab("Row Total", "RT", totals)})});
    }

private:
    bool isOfType(const char* type) const { return record().RowType == type; }
    // False for a row whose type is empty or not in the list; rangesTab then opens both tabs.
    bool hasKnownType() const { return isOfType("AC") || isOfType("RT") || isOfType("BL"); }

    Item generalFields()
    {
        GLRptRows& row = record();
        // An AC row can always change its amount type. An RT row can do so only until Row Type is
        // accepted in this form: a stored RT row opens with the list enabled, and accepting a type
        // sets `wasTypeChosen_`, which disables it for RT.
        Field& amountType = dropList(row.AmtType, amountTypes()).enabledWhen([this] {
            return isOfType("AC") || (isOfType("RT") && !wasTypeChosen_);
        });
        Field& sign =
            dropList(row.SIGN_, signs).enabledWhen([this] { return isOfType("AC") || isOfType("RT"); });
        return Fields{
            {"Row ID:", entry(row.RowID, rowNumber)},
            {"Description:", textBox(row.Description, 2)},
            {"Row Type:", dropList(row.RowType, rowTypes).onAccept([this] { wasTypeChosen_ = true; })},
            {"Amount Type:", amountType},
            {"Sign :", sign},
            {"Print Style :", dropList(row.DONOTPRINT_, printStyles)},
            {"Remarks:", entry(row.REMARKS)},
            {"", checkBox("Use In Calculation", row.USEINCALC_)}};
    }

    /// The lists show the ranges of the row as it is stored, which follow a changed id on OK; a new range
    /// belongs to the row as the form holds it, with the id it shows at that moment. The title ends the names
    /// of the tab's rights.
    template <class Range>
    ui::Pane& rangesTab(const QString& title, const char* rowType, List<Range>& ranges)
    {
        // When row 10 is renumbered to 15 but not yet stored, the list still shows the ranges of
        // 10, while a range inserted at that moment gets 15.
        ranges.height(4).where(db::is(&Range::ReportID, stored().ReportID) &&
                               db::is(&Range::RowID, stored().RowID));
        const Edits edits = ranges.editedBy([this](Request request, const Range& range) {
            return editRange(context(), request, range, record());
        });
        edits.insert.named("Insert " + title).needs("Insert " + title, WhenMissing::Disable);
        edits.change.named("Change " + title).needs("Change " + title, WhenMissing::Disable);
        edits.remove.named("Delete " + title).needs("Delete " + title, WhenMissing::Disable);
        // While a row is being changed, type RT opens only the Row Total tab and BL opens neither.
        // Viewing opens both, whatever the type. The lambda keeps `rowType` as a bare pointer,
        // which holds because the callers pass literals.
        return tab(title, Stack{ranges, edits}).enabledWhen([this, rowType] {
            return !isNew() && (isOfType(rowType) || isViewing() || !hasKnownType());
        });
    }

    // Starting from BL keeps Amount Type and Sign disabled until another type is chosen.
    void prime() override
    {
        record().RowType = "BL";
        record().AmtType = int(AmountType::BalanceSheet);
    }

    // Not reset while the form lives; it has an effect on RT rows alone.
    bool wasTypeChosen_ = false;
};

} // namespace

// A plain Form is enough, since the ends are not compared as they are in RowRangeForm.
std::optional<GLRptRowDtl> editRange(Context& context, Request request, const GLRptRowDtl& range,
                                     const GLRptRows& row)
{
    Form<GLRptRowDtl> form(context, "frowdetails", request, toEdit(request, range, row));
    form.setBody(Fields{{"No:", form.entry(form.record().No_, "@n_3")},
                        {"From Account:", accountBound(form, context, form.record().FromCOACode)},
                        {"To Account:", accountBound(form, context, form.record().ToCOACode)}});
    return form.run();
}

std::optional<GLRptRowTotalDtl> editRange(Context& context, Request request, const GLRptRowTotalDtl& range,
                                          const GLRptRows& row)
{
    return RowRangeForm(context, request, toEdit(request, range, row)).run();
}

// For an insert `row` is ignored, and the new row starts with nothing but the id of its
// definition.
std::optional<GLRptRows> editRow(Context& context, Request request, const GLRptRows& row,
                                 const QString& reportId)
{
    return RowForm(context, request, request == Request::Insert ? GLRptRows{reportId} : row).run();
}

std::optional<GLRptRows> browseRows(Context& context, Request request, const GLRptList& report)
{
    // Only the fixed part of the title is translated, because the description is the user's own
    // text.
    Browse<GLRptRows> window(context, "TGLRptRows",
                             ui::translated("G/L Report Rows") + " - " + report.Description, request);
    window.setRights("Access|Insert|Change|Delete|CopyRow");
    List<GLRptRows>& rows = window.rows();
    rows.column("Row ID", &GLRptRows::RowID, rowNumber).sortTitle("GLR2:RowID");
    rows.column("Description", &GLRptRows::Description, "@s50").sortTitle("GLR2:Description");
    rows.column("Row Type", &GLRptRows::RowType).sortTitle("GLR2:RowType");
    rows.column("Amount Type", &GLRptRows::AmtType).sortTitle("GLR2:AmtType");
    rows.orderBy(&GLRptRows::RowID).where(db::is(&GLRptRows::ReportID, report.ReportID));

    // The definition's id comes from `report` and not from the highlighted row, so a first row can
    // be added to an empty list.
    const Edits edits = window.editedBy(
        [&](Request edit, const GLRptRows& row) { return editRow(context, edit, row, report.ReportID); });
    Action& copy = window.action("Copy Row").does([&] { copyRow(context, rows.highlighted()); });
    window.setCommands(Row{edits.needRights(WhenMissing::Disable),
                           copy.enabledWhen(rows.hasRow()).needs("CopyRow", WhenMissing::Hide)});
    return window.run();
}

} // namespace vanto
