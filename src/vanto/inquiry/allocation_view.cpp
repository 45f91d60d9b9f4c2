/*
 * Shows how a single journal line is divided over cost centers, one group at a time. The upper
 * list holds the groups of the line's account, and the highlighted group decides which splits the
 * lower list shows. The totals at the foot are read with the same condition, so list and totals
 * follow the highlight together.
 */
#include "vanto/inquiry/allocation_view.h"

#include "books/journals/gate.h"
#include "books/records/accounts.h"
#include "books/records/cost_centers.h"
#include "books/records/journal_views.h"

namespace vanto {
namespace {

struct NamedSplit : GLTRCCDtl {
    QString Description;

    static const db::Table& table()
    {
        using R = NamedSplit;
        // Joins on group and ID together, since both make up the key of a cost center. The join is
        // an inner one: a split is listed only where its GLCostCenter row exists.
        static const db::Table table = GLTRCCDtl::table().joined(
            "NamedSplit",
            "SELECT s.*, c.Description FROM GLTRCCDtl s JOIN GLCostCenter c ON c.CC_No = s.CC_No AND c.CC_ID = s.CC_ID",
            {COLUMN(Description).width(40)});
        return table;
    }
};

class AllocationView : public Window {
public:
    AllocationView(Context& context, const GLTRDtl& line)
        : Window(context, "ViewGLTrCCDtl", "Cost Center Allocation"), line_(line),
          accountName_(db().find<GLCOA>(line.COAID).value_or(GLCOA{}).LongDesc), groups_(list<VCCDTL>())
    {
        const Picture amount = amountPicture(db(), "@n25");
        groups_.named("Groups").where(db::is(&VCCDTL::coaid, line.COAID)).savesLayout().height(3);
        groups_.column("CC No", &VCCDTL::cc_no);
        groups_.column("Description", &VCCDTL::description);

        auto& splits = list<NamedSplit>();
        splits.named("Allocation").where([this] { return ofGroup(); }).savesLayout("SQL6").height(6);
        splits.column("CC_Description", &NamedSplit::Description);
        splits.column("Percentage", &NamedSplit::Pct, "@n10.2");
        splits.column("Amount", &NamedSplit::Amount, amount);
        splits.column(login().Ccy1, &NamedSplit::Amount1, amount);
        splits.column(login().Ccy2, &NamedSplit::Amount2, amount);

        // Each code stands before its amount, as in the other cost-center windows.
        Row amounts{note(line_.CurrencyID), display(line_.Amount, amount), note(login().Ccy1),
                    display(line_.Amount1, amount)};
        // When both working currencies are the same, the second amount would only repeat the
        // first.
        if (login().Ccy2 != login().Ccy1)
            amounts.add(Row{note(login().Ccy2), display(line_.Amount2, amount)});
        setBody(
            Stack{Fields{{"Account Code:", display(line_.Code, "@s100")},
                         {"Description:", display(accountName_, "@s100")},
                         {"Amount:", amounts}},
                  groups_, splits,
                  Row{stretch, label("TOTAL :"), display(totals_.TPct, "@n-8.3").named("Total Percentage"),
                      label("%"), display(totals_.TAmount, amount).named("Total Amount")}});
        setButtons({}, closeButton());
        focus(groups_);
    }

private:
    Sql ofGroup() const
    {
        // With no groups there is no current row to read, so the condition matches nothing and the
        // null row is not dereferenced.
        if (groups_.isEmpty())
            return db::never();
        // The journal key covers the whole journal; GLDetSys narrows it to this line and CC_No to
        // the highlighted group.
        return JournalKey(line_).rows() &&
               Sql("GLDetSys = ? AND CC_No = ?", line_.GLDetSys, groups_.current()->cc_no);
    }

    void readState() override { totals_ = db().first<VSUMGLTRCCDTL>(ofGroup()).value_or(VSUMGLTRCCDTL{}); }

    // A copy, so the window does not depend on the caller's line staying alive.
    GLTRDtl line_;
    QString accountName_;
    List<VCCDTL>& groups_;
    VSUMGLTRCCDTL totals_;
};

} // namespace

Response viewAllocation(Context& context, const GLTRDtl& line)
{
    return AllocationView(context, line).run();
}

} // namespace vanto
