/*
 * Lists the checks of one voucher line and edits them one at a time. WZ_Check() runs a CheckList,
 * whose edit() opens a CheckForm and afterwards brings the line's totals and, when the voucher is
 * being changed, its approval rows up to date. readState() loads the voucher's state, the total
 * and whether another check may be added, and the button rules go by those values. CheckTotals
 * decides whether the amounts of the checks are carried into the line.
 */
#include "vanto/cashforms/checks.h"

#include "books/vouchers/checks.h"
#include "suite/open_windows.h"
#include "vanto/cashforms/lookups.h"
#include "vanto/cashforms/voucher_form.h"

namespace vanto {
namespace {

/// Whether the line's amounts follow its checks: not where the login keeps them apart, nor on a single-entry
/// receipt, whose lines are typed.
CheckTotals checkTotalsOf(Context& context, const CATRHdr& header)
{
    return context.login().CANotCopy || isSingleEntry(context, kindOf(header)) ? CheckTotals::KeptApart
                                                                               : CheckTotals::CarriedIntoLine;
}

/// WZ_CHECKFORM. On a deposit or a cancellation the check is picked, and only its remarks are typed.
class CheckForm : public Form<CACheckDtl> {
public:
    CheckForm(Context& context, Request request, const CATRHdr& header, const CATRDtl& line,
              const CACheckDtl& check)
        : Form(context, "WZ_CheckForm", request, check), totals_(checkTotalsOf(context, header))
    {
        setTitles("New Check", "Change Check");
        const bool picks = takesUpChecks(kindOf(header));
        const Rule isTyped = [picks] { return !picks; };
        Field& number = entry(record().ChkNo).required();
        if (picks) {
            // The number is picked and not typed, and only for a new check; later the check taken
            // up stays the same. The lookup holds copies of header and line, since it runs after
            // the constructor has returned.
            number.readOnly().enabledWhen([this] { return isNew(); });
            number.lookup([this, header, line] { return pick(kindOf(header), line); });
        } else if (isNew()) {
            // A default that can be overtyped. A picked check brings its own date.
            record().Date_Effective = header.TRDate;
        }
        const Choices banks =
            choicesOf(db().all<CABanks>({}, "Description"), &CABanks::BankID, &CABanks::Description);
        Fields fields{
            {"Check No:", number},
            {"Bank:", dropList(record().BankID, banks).enabledWhen(isTyped)},
            {"Date Effective:", entry(record().Date_Effective).required().enabledWhen(isTyped)},
            {"Amount:", Row{entry(record().Amount, cashPicture(db(), "@n25")).required().enabledWhen(isTyped),
                            note(line.CurrencyID)}},
            {"Remarks:", entry(record().Remarks)},
        };
        setBody(Stack{closedVoucherNote(*this, db(), request, header), fields});
    }

private:
    bool pick(VoucherKind kind, const CATRDtl& line)
    {
        const auto source = selectCheckToTakeUp(context(), kind, line);
        // Takes over the source check whole: picking a check of 500 gives an amount of 500, which
        // the disabled field does not let the user reduce. SourceChkSys keeps the link to it.
        // Without a pick the record stays as it was.
        if (source) {
            record().SourceChkSys = source->ChkSys;
            record().ChkNo = source->ChkNo;
            record().BankID = source->BankID;
            record().Date_Effective = source->Date_Effective;
            record().Amount = source->Amount;
        }
        return source.has_value();
    }

    void store() override
    {
        // For a new check the record is replaced by what addCheck() returns, so the form goes on
        // with the row as added.
        if (isStored())
            changeCheck(db(), record(), totals_);
        else
            record() = addCheck(db(), record(), totals_);
    }

    // Goes by the stored row, so that entries typed but not saved play no part.
    void erase() override { deleteCheck(db(), stored(), totals_); }

    CheckTotals totals_;
};

struct ListedCheck : CACheckDtl {
    /// The bank's.
    QString Description;

    static const db::Table& table()
    {
        using R = ListedCheck;
        // The left join keeps a check whose bank is not found; its Description is then null, which
        // is why the column is nullable.
        static const db::Table table = CACheckDtl::table().joined(
            "ListedCheck",
            "SELECT c.*, b.Description FROM CACheckDtl c LEFT JOIN CABanks b ON b.BankID = c.BankID",
            {COLUMN(Description).width(40).nullable()});
        return table;
    }
};

class CheckList : public Browse<ListedCheck> {
public:
    CheckList(Context& context, Request editorRequest, const CATRDtl& line)
        : Browse(context, "WZ_Check", "Browse Checks Records"), editorRequest_(editorRequest), line_(line)
    {
        setRights("Access|Insert|Change|Delete", "CAChecksDtl");
        const Picture amount = cashPicture(db());
        rows().column("ID", &CACheckDtl::TransID, "@n-7");
        rows().column("Check No", &CACheckDtl::ChkNo);
        rows().column("Date Effective", &CACheckDtl::Date_Effective);
        rows().column("Amount", &CACheckDtl::Amount, amount);
        rows().column("Description", &ListedCheck::Description, "@s40");
        rows().column("Remarks", &CACheckDtl::Remarks, "@s50");
        rows().height(8).where(rowsOfLine(line));

        const Edits edits =
            editedBy([this](Request request, const CACheckDtl& check) { return edit(request, check); });
        edits.needRights(WhenMissing::Disable);
        // Removing stays possible when the limit is reached, as that makes room for another check.
        // Changing has no such rule for a closed voucher, since edit() then opens the form for
        // viewing.
        edits.insert.enabledWhen([this] { return !isReadOnly() && !isFull_; });
        edits.remove.enabledWhen([this] { return !isReadOnly(); });
        setCommands(edits);
        setBody(Stack{Row{Fields{{"List ID:", display(line_.ListID, "@s10")}},
                          Fields{{"COAID:", display(line_.COAID, "@n-14")}}, stretch},
                      rows(), Row{stretch, Fields{{"Total:", display(total_, amount)}}}});
    }

private:
    void opening() override { notice_.emplace(suite::SETCOUNTWINDOW2); }

    /// By the voucher's state alone: a window that only views the voucher still lets a line's checks be
    /// entered while the voucher is open.
    bool isReadOnly() const { return state_.isClosed(); }

    void readState() override
    {
        // Comes first, because the limit below depends on the kind of voucher in state_.header.
        state_ = voucherState(db(), line_);
        total_ = db().first<vSumCACheckDtl>(rowsOfLine(line_)).value_or(vSumCACheckDtl{}).TAmount;
        // Received checks can be limited to one for each line ("1") or for the whole voucher ("2").
        const QString limit = suite::GETCONFIG(db(), "CA:OneCheck", "1");
        // With "1" a line that has a check is full, but another line of the voucher can still take
        // one; with "2" a single check fills the whole voucher. Other values set no limit.
        isFull_ = kindOf(state_.header) == VoucherKind::ReceivedChecks && (limit == "1" || limit == "2") &&
                  db().any<CACheckDtl>(limit == "1" ? rowsOfLine(line_) : VoucherKey(line_).rows());
    }

    std::optional<CACheckDtl> edit(Request request, CACheckDtl check)
    {
        // Ties the new check to the line by its three keys; the other fields start at their
        // defaults.
        if (request == Request::Insert)
            check = {line_.SiteID, line_.CATRSys, line_.CA_DetSys};
        const auto edited =
            CheckForm(context(), isReadOnly() ? Request::View : request, state_.header, line_, check).run();
        // Also a cancelled form leaves the line with the totals of its checks, and one without checks with 0.
        if (checkTotalsOf(context(), state_.header) == CheckTotals::CarriedIntoLine)
            carryCheckTotals(db(), line_);
        // Depends on how the voucher was opened, not on the request for the check, and happens
        // after a cancelled form as well.
        if (editorRequest_ == Request::Change)
            renewApprovalRows(context(), line_);
        return edited;
    }

    Request editorRequest_;
    // A copy from when the list was opened; readState() does not refresh it.
    CATRDtl line_;
    VoucherState state_;
    Decimal total_;
    bool isFull_ = false;
    std::optional<suite::OpenNotice> notice_;
};

} // namespace

void WZ_Check(Context& context, Request editorRequest, const CATRDtl& line)
{
    CheckList(context, editorRequest, line).run();
}

} // namespace vanto
