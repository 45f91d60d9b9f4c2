/*
 * Edits the columns of a financial statement's definition. `browseColumns` lists the columns of
 * one report and passes edits to `editColumn`, which runs `ColumnForm` on a single record. The
 * form binds its fields straight to that record, and its rules read the same record to decide what
 * is shown or enabled. When the type or an option changes, handlers clear the operands that no
 * longer apply, so that hidden fields leave no stale values. Before a column is accepted, `check`
 * refuses codes that cannot be found.
 */
#include "vanto/reports/columns.h"

#include "books/records/cost_centers.h"
#include "books/records/segments.h"
#include "ui/translator.h"
#include "vanto/journals/types/batches.h"
#include "vanto/journals/types/type_lists.h"
#include "vanto/reports/copying.h"
#include "vanto/reports/definition_fields.h"

namespace vanto {
namespace {

// The keys are stored in `ColType`, and the form compares against them literally. A key changed
// here must also change in `periodFields` and `clearUnusedOperands`.
const Choices columnTypes{{"PR", "Period, relative"},   {"PA", "Period, absolute"},
                          {"MP", "Multiperiod"},        {"YR", "Year"},
                          {"IP", "IntraPeriod"},        {"CT", "Column Total"},
                          {"CS", "Column Subtraction"}, {"CM", "Column Multiplication"},
                          {"CD", "Column Division"}};

// Under Range the two cost centers are the ends of a range; under Both they are two conditions
// joined by AND. `CC_` stores the choice, and `hasRule` casts it back to the enumeration.
const Choices costCenterRules{{CostCenterRule::None, "No Cost Center"},
                              {CostCenterRule::Range, "Range Cost Center"},
                              {CostCenterRule::Both, "AND Cost Center"}};

// The form of one column, on up to three tabs. `ColType` steers the operands on the first tab and
// `CC_` steers the cost center tab. The predicates below are the single source for both, so layout
// and clearing follow the same conditions.
class ColumnForm : public StatementPartForm<GLRptCols> {
public:
    // The segment names are loaded before the layout is built, because `segmentFields` decides
    // from them which rows exist at all.
    ColumnForm(Context& context, Request request, const GLRptCols& column)
        : StatementPartForm(context, "fGLRptCols", request, column), segments_(db().find<GLTableNames>(1))
    {
        // Made ahead of the layout so that `optionFields` can place it. Accepting another type
        // clears what the new type does not use.
        Field& type = dropList(column_.ColType, columnTypes).onAccept([this] { clearUnusedOperands(); });
        const Stack general{
            Fields{{"Column ID:", Row{entry(column_.ColID, "@n_2"),
                                      dropList(column_.CC_, costCenterRules).named("Cost Center:"), stretch}},
                   {"Description:", entry(column_.Description)}},
            sourceFields(), optionFields(type), Row{periodFields(), columnFields(), stretch},
            Fields{{"Currency ID:", radios(column_.CCY_, {{1, login().Ccy1, true}, {2, login().Ccy2, true}})
                                        .enabledWhen([this] { return !isComputed(); })}}};
        // One block of fields, so that both cost centers line up.
        Fields costCenters;
        addCostCenterFields(costCenters, centers_[0]);
        // Only the AND rule needs this word between the two blocks; in a range the prompts begin
        // with From and To instead.
        costCenters.add("", label("AND").visibleWhen([this] { return hasRule(CostCenterRule::Both); }));
        addCostCenterFields(costCenters, centers_[1]);
        setBody(tabs(
            {tab("ID", general), tab("Segment Parameters", segmentFields()),
             tab("Cost Center Parameters", costCenters).visibleWhen([this] { return showsCostCenters(); })}));
    }

private:
    /// One of the two cost centers that a column names.
    struct Center {
        // `group` and `id` refer to fields of the edited record, so the lists bound to them change
        // the column itself.
        int& group;
        QString& id;
        /// What its prompts begin with in a range.
        const char* end;
        // The two descriptions shown beside the lists. `readState` fills them; they are not part
        // of the record.
        QString groupName;
        QString name;
    };

    // Makes a rule that is evaluated later, each time against the current type. The list is
    // captured by value because the caller's temporary is gone by then. In a view the rule is
    // false for every type.
    Rule isOfType(const QStringList& types) const
    {
        return [this, types] { return isArranged() && types.contains(column_.ColType); };
    }
    /// A view shows the fields as a new column has them, whatever the stored one uses.
    bool isArranged() const { return !isViewing(); }
    bool isComputed() const { return isArranged() && isComputedColumn(column_); }
    // A computed column works in one of three ways: with a constant, on two columns, or on a range
    // of columns. The constant is tested first: with `CONSTANT_` set, `takesTwoColumns` is false
    // whatever `RANGE_` says. With both unset, the column takes two columns.
    bool takesConstant() const { return isComputed() && column_.CONSTANT_; }
    bool takesTwoColumns() const { return isComputed() && !column_.CONSTANT_ && !column_.RANGE_; }
    bool hasRule(CostCenterRule rule) const { return CostCenterRule(column_.CC_) == rule; }
    bool hasCostCenters() const { return hasRule(CostCenterRule::Range) || hasRule(CostCenterRule::Both); }
    bool showsCostCenters() const { return isArranged() && hasCostCenters(); }
    // Without a record of segment names every segment counts as present. With one, a segment with
    // an empty name is left out.
    bool hasSegment(int index) const { return !segments_ || !(*segments_.*segmentNames[index]).isEmpty(); }
    bool isBudgetType() const
    {
        // A code that is not found is answered by a default-constructed journal type instead of
        // failing.
        return db().find<GLJournalType>(column_.BUDGETTYPE).value_or(GLJournalType{}).Budget_;
    }

    Item periodFields()
    {
        // The fields stay visible and are only disabled by type. "MP" takes both period numbers,
        // "PR" and "PA" just the first, "YR" the year and "IP" the two dates.
        return Fields{
            {"Period No 1:", entry(column_.PeriodNo1, "@n-_7").enabledWhen(isOfType({"PR", "PA", "MP"}))},
            {"Period No 2:", entry(column_.PeriodNo2, "@n-_7").enabledWhen(isOfType({"MP"}))},
            {"Year ID:", entry(column_.YEARID, "@n-_7").enabledWhen(isOfType({"YR"}))},
            {"Date 1:", entry(column_.DATE1).enabledWhen(isOfType({"IP"}))},
            {"Date 2:", entry(column_.DATE2).enabledWhen(isOfType({"IP"}))}};
    }

    Item optionFields(Field& type)
    {
        // Shared by the constant and range options, since either can hide the percentage box and
        // must then untick it.
        const auto clear = [this] { clearHiddenOptions(); };
        return Fields{{"Column Type:", type},
                      {"With", radios(column_.CONSTANT_, {{true, "Constant"}, {false, "Column"}})
                                   .onAccept(clear)
                                   .visibleWhen([this] { return isComputed(); })},
                      {"", checkBox("Column Range?", column_.RANGE_).onAccept(clear).visibleWhen([this] {
                           return isArranged() && canTakeRange(column_);
                       })},
                      {"", checkBox("Express in percentage", column_.IN_PCT).visibleWhen([this] {
                           return takesTwoColumns();
                       })}};
    }

    Item columnFields()
    {
        const Rule computed = [this] { return isComputed(); };
        // `TOCOL` has two entries: one for a column number and one, with six decimals, for a
        // constant. Their visibility rules are exact opposites, so one of them shows at any time.
        // The prompts are functions because they follow the options: a range reads "From Column:"
        // and "To Column:", two operands read "Column 1:" and "Column 2:".
        return Fields{
            {[this] {
                 return takesConstant() ? "Column:" : takesTwoColumns() ? "Column 1:" : "From Column:";
             },
             entry(column_.FROMCOL, "@n_2").enabledWhen(computed)},
            {[this] { return takesTwoColumns() ? "Column 2:" : "To Column:"; },
             entry(column_.TOCOL, "@n_2").enabledWhen(computed).visibleWhen([this] {
                 return !takesConstant();
             })},
            {"Constant:", entry(column_.TOCOL, "@n-20.6").visibleWhen([this] { return takesConstant(); })}};
    }

    Item sourceFields()
    {
        Field& budgetType =
            entry(column_.BUDGETTYPE)
                .validWhen([this] { return db().find<GLJournalType>(column_.BUDGETTYPE).has_value(); })
                .lookup([this] { return browseJournalTypes(context(), Request::Select, budgetTypes); },
                        &GLJournalType::JournalType)
                .onAccept([this] {
                    // The validity rule above asks only that the journal type exists. One that
                    // exists but is not a budget type passes it and is emptied here.
                    if (!isBudgetType())
                        column_.BUDGETTYPE.clear();
                });
        Field& batch =
            entry(column_.BATCHID)
                .validWhen([this] { return db().find<GLBatch>(column_.BATCHID).has_value(); })
                .lookup([this] { return browseBatches(context(), Request::Select); }, &GLBatch::BatchID);
        return Grid{filter("From Budget", column_.BUDGET_, "Budget Type:", budgetType, column_.BUDGETTYPE),
                    filter("Use Batch", column_.BATCH_, "Batch ID:", batch, column_.BATCHID)};
    }

    /// A check box that shows the entry of a code, and clears the code when it is unticked.
    Item filter(const char* text, bool& isUsed, const char* prompt, Field& codeEntry, QString& code)
    {
        // Holds `isUsed` by reference, so the entry follows the box. The flag and the code must
        // therefore outlive the window's fields; the callers pass fields of the record.
        const Rule used = [this, &isUsed] { return isArranged() && isUsed; };
        // Ticking the box leaves the code alone. Unticking empties it, so that no code stays
        // behind in an entry that is now hidden.
        Field& box = checkBox(text, isUsed).onAccept([&isUsed, &code] {
            if (!isUsed)
                code.clear();
        });
        return Row{box, label(prompt).visibleWhen(used), codeEntry.named(prompt).visibleWhen(used)};
    }

    Item segmentFields()
    {
        // Serves both as the width when no segment record exists and as the upper limit for stored
        // lengths.
        constexpr int longest = 10;
        Grid grid;
        for (int index = 0; index < maxSegments; ++index) {
            if (!hasSegment(index))
                continue;
            // The fallback counts from one: index 0 becomes "Segment 1".
            const QString name =
                segments_ ? *segments_.*segmentNames[index] : QString("Segment %1").arg(index + 1);
            const int length = segments_ ? *segments_.*segmentLengths[index] : longest;
            // The clamp keeps the entry usable whatever length is stored: 0 gives a width of 1, 6
            // stays 6 and 14 gives 10.
            grid.add(Row{
                note(name),
                entry(column_.*lowerSegmentBounds[index]).width(std::clamp(length, 1, longest)).named(name),
                Fields{{"to:", entry(column_.*upperSegmentBounds[index])}}});
        }
        return grid;
    }

    void addCostCenterFields(Fields& fields, Center& center)
    {
        // Builds a prompt that changes with the cost center rule. In a range, "From" and " Group:"
        // join to "From Group:", so the first text needs its leading space; otherwise the second
        // text is used whole. The inner function copies both texts, as it runs after these
        // parameters are gone, but refers to `center`, which lives in the form.
        const auto prompt = [this, &center](const QString& inRange, const QString& otherwise) {
            return ui::Text([=, this, &center] {
                       return hasRule(CostCenterRule::Range) ? center.end + inRange : otherwise;
                   })
                .turnsBetween({center.end + inRange, otherwise});
        };
        Field& groups = dropList(center.group, choicesOf(db().all<GLCostCenterNames>(),
                                                         &GLCostCenterNames::No_, &GLCostCenterNames::No_));
        // The choices come from a function, not a fixed list as for the groups, because they
        // depend on the group chosen above. Closed cost centers are not offered.
        Field& ids = dropList(center.id, [this, &center] {
            return choicesOf(db().all<GLCostCenter>(db::is(&GLCostCenter::CC_No, center.group) &&
                                                    db::is(&GLCostCenter::Closed, false)),
                             &GLCostCenter::CC_ID, &GLCostCenter::CC_ID);
        });
        fields.add(prompt(" Group:", "Cost Center Group:"),
                   Row{groups, note([&center] { return center.groupName; })});
        fields.add(prompt(" Cost Center ID:", "Cost Center ID:"),
                   Row{ids, note([&center] { return center.name; })});
    }

    // Runs when a type is accepted. Operands that the new type shares with the old one are kept:
    // going from "MP" to "PR" keeps `PeriodNo1` and clears `PeriodNo2`.
    void clearUnusedOperands()
    {
        // Resets each operand passed to the default value of its own type, so numbers, dates and
        // flags can share one call.
        const auto clearUnless = [](bool isUsed, auto&... operands) {
            if (!isUsed)
                ((operands = {}), ...);
        };
        // `isOfType` returns a rule; the trailing parentheses evaluate it at once.
        clearUnless(isOfType({"PR", "PA", "MP"})(), column_.PeriodNo1);
        clearUnless(column_.ColType == "MP", column_.PeriodNo2);
        clearUnless(column_.ColType == "YR", column_.YEARID);
        clearUnless(column_.ColType == "IP", column_.DATE1, column_.DATE2);
        clearUnless(isComputed(), column_.FROMCOL, column_.TOCOL, column_.CONSTANT_);
        // A change of type always unticks the percentage, even between two types that could both
        // express one.
        column_.IN_PCT = false;
        clearHiddenOptions();
    }

    void clearHiddenOptions()
    {
        // The range must be settled before the percentage, because `takesTwoColumns` reads
        // `RANGE_`. If the type cannot take a range, `RANGE_` turns false first, and a percentage
        // that is then allowed survives the next line.
        column_.RANGE_ = column_.RANGE_ && canTakeRange(column_);
        column_.IN_PCT = column_.IN_PCT && takesTwoColumns();
    }

    void prime() override
    {
        column_.CCY_ = 1;
        // Opens each segment to its full range, from the lowest to the highest bound.
        for (int index = 0; index < maxSegments; ++index) {
            column_.*lowerSegmentBounds[index] = lowestSegment;
            column_.*upperSegmentBounds[index] = highestSegment;
        }
    }

    void opening() override
    {
        // Skipped in a view: there `takesTwoColumns` is false, and the call would untick a stored
        // percentage.
        if (isArranged())
            clearHiddenOptions();
        // Unnamed segments get no row in `segmentFields`, so their bounds are blanked instead of
        // keeping values that the form cannot show.
        for (int index = 0; index < maxSegments; ++index) {
            if (!hasSegment(index))
                column_.*lowerSegmentBounds[index] = column_.*upperSegmentBounds[index] = QString();
        }
    }

    void readState() override
    {
        // A group or cost center that is not found gives the description of a default record, so a
        // half-filled pair causes no failure here.
        for (Center& center : centers_) {
            center.groupName =
                db().find<GLCostCenterNames>(center.group).value_or(GLCostCenterNames{}).Description;
            center.name =
                db().find<GLCostCenter>(center.group, center.id).value_or(GLCostCenter{}).Description;
        }
    }

    void check() override
    {
        // An empty budget type is accepted even with the box ticked; a filled one must be a budget
        // type.
        if (column_.BUDGET_ && !column_.BUDGETTYPE.isEmpty() && !isBudgetType())
            refuse(column_.BUDGETTYPE);
        if (column_.BATCH_ && !db().find<GLBatch>(column_.BATCHID))
            refuse(column_.BATCHID);
        // With no cost center rule the two centers are not in use, so whatever they hold is not
        // checked.
        if (!hasCostCenters())
            return;
        // Under either rule both centers must be complete. The id is looked up together with its
        // group, so an id known only in another group is refused.
        for (Center& center : centers_) {
            if (!db().find<GLCostCenterNames>(center.group))
                refuse(center.group);
            if (!db().find<GLCostCenter>(center.group, center.id))
                refuse(center.id);
        }
    }

    // Must be declared before `centers_`, which binds references to its fields: members are
    // initialised in the order of their declaration.
    GLRptCols& column_ = record();
    const std::optional<GLTableNames> segments_;
    std::array<Center, 2> centers_{Center{column_.CC_NO1, column_.CC_ID1, "From"},
                                   Center{column_.CC_NO2, column_.CC_ID2, "To"}};
};

} // namespace

std::optional<GLRptCols> editColumn(Context& context, Request request, const GLRptCols& column,
                                    const QString& reportId)
{
    // An insert ignores `column` and starts from a record that carries just the report's id, which
    // keeps the new column in that definition.
    return ColumnForm(context, request, request == Request::Insert ? GLRptCols{reportId} : column).run();
}

std::optional<GLRptCols> browseColumns(Context& context, Request request, const GLRptList& report)
{
    Browse<GLRptCols> window(context, "TGLRptCols",
                             ui::translated("G/L Report Columns") + " - " + report.Description, request);
    window.setRights("Access|Insert|Change|Delete|CopyCol");
    List<GLRptCols>& columns = window.rows();
    columns.column("Col ID", &GLRptCols::ColID, "@n_2");
    columns.column("Description", &GLRptCols::Description);
    columns.column("From Period", &GLRptCols::PeriodNo1);
    columns.column("To Period", &GLRptCols::PeriodNo2);
    columns.column("Col Type", &GLRptCols::ColType);
    // Limits the list to this report; the edit handler below passes the same id for new columns.
    columns.where(db::is(&GLRptCols::ReportID, report.ReportID));
    window.setBody(columns);

    const Edits edits = window.editedBy([&](Request edit, const GLRptCols& column) {
        return editColumn(context, edit, column, report.ReportID);
    });
    // Reads the highlighted row at the moment of the click. The command further down is enabled
    // only when there is a row, and is hidden without "CopyCol".
    Action& copy = window.action("Copy Column").does([&] { copyColumn(context, columns.highlighted()); });
    window.setCommands(Row{edits.needRights(WhenMissing::Disable),
                           copy.enabledWhen(columns.hasRow()).needs("CopyCol", WhenMissing::Hide)});
    return window.run();
}

CostCenterRangeForm::CostCenterRangeForm(Context& context, Request request, const GLRptCC& range)
    : Form(context, "fGLRptCCDtl", request, range)
{
    setBody(tabs({tab("General", Fields{{"Sys:", entry(record().SYS)},
                                        {"From Cost Center No:", entry(record().CC_NO1)},
                                        {"To Cost Center No:", entry(record().CC_NO2)},
                                        {"From Cost Center ID:", entry(record().CC_ID1)},
                                        {"To Cost Center ID:", entry(record().CC_ID2)}})}));
}

} // namespace vanto
