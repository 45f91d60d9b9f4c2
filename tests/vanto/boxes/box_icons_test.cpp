/*
 * Runs one parameterized test over a table of message boxes. Each row joins a member function,
 * which brings a window to the point of refusal, to the text, caption and icon that the box must
 * then have. The function returns while the box is still in front, and the test reads it there.
 * Voucher cases open the check editors, whereas journal and budget cases fill the shared buffers
 * and the request first, as a calling module does.
 */
#include "books/records/cost_centers.h"
#include "books/vouchers/gate.h"
#include "books/vouchers/generated.h"
#include "books/vouchers/single_entry.h"
#include "driver/message_icons.h"
#include "driver/widgets.h"
#include "suite/calling.h"
#include "vanto/cashforms/voucher_window_test.h"
#include "vanto/journals/entry/exports.h"
#include "vanto/journals/entry/kinds.h"
#include "vanto/journals/lines/exports.h"

#include <QMessageBox>

// The refusals that name their own icon, and those that leave it to their caption, each raised as a user
// meets it, in the window that shows it.

namespace {

using namespace driver;
using namespace books;
using enum VoucherKind;

// Declared ahead because Box holds a pointer to one of its member functions, while BoxIcons in
// turn takes Box as its parameter.
class BoxIcons;

// One refusal: how to raise it and what its box must show.
struct Box {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Must leave the message box in front and unanswered.
    void (BoxIcons::*raise)();
    QString text;
    QString caption;
    QString icon;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the bytes of
// the struct.
void PrintTo(const Box& box, std::ostream* out)
{
    *out << box.name;
}

// The functions that raise a refusal are public because the table takes their addresses from
// outside the class.
class BoxIcons : public VoucherWindowTest, public testing::WithParamInterface<Box> {
public:
    // Check vouchers

    void depositTypeChangedOverACheck()
    {
        // A second deposit type is needed, since the refusal comes only on changing from one type
        // to another.
        addVoucherType(db(),
                       {.TRType = "DQ",
                        .COAID = company.account("Bank").COAID,
                        .Description = "Deposit elsewhere",
                        .DocType = docTypeOf(Deposit),
                        .AppSetID = "ONE",
                        .XRType = "STD",
                        .Numbering = NumberingMode::YYMM,
                        .Checks_ = true},
                       {"SUPER"}, 1);
        // The approved receipt supplies check C1, which the deposit can then look up.
        cash.approved("RC", {{"SALES", "600", {{"C1", "600"}}}});
        openNew(Deposit).choose("Type:", "Deposit");
        addLine("CHECKS", "0").press("Checks").press("Insert").lookUp("Check No:").press("Select");
        // The type is changed last, after the line has taken up its check; before that there would
        // be nothing to refuse.
        user.press("OK").press("Exit").choose("Type:", "Deposit elsewhere");
    }

    void approvedReceiptDeleted()
    {
        open(cash.approved("RC", {{"SALES", "100", {{"C1", "100"}}}}), Request::Delete);
    }

    void approvedSingleEntryReceiptDeleted()
    {
        // The same deletion in the other editor. The text stays the same, but the table expects
        // caption Warning with the stop sign here and Information with its own icon there.
        useSingleEntry();
        approvedReceiptDeleted();
    }

    void receiptOutOfTurn()
    {
        // In approval set TWO somebody comes before BUDI, so his approval is out of turn.
        company.change(db().get<CATrType>("RC"), [](auto& type) { type.AppSetID = "TWO"; });
        const CATRHdr voucher = cash.voucher("RC", {{"SALES", "100", {{"C1", "100"}}}});
        // BUDI gets the editor's rights, so that the order of approval is what stops him.
        grantEditor("BUDI", ReceivedChecks);
        signOn("BUDI");
        open(voucher).highlight("BUDI", "Approvers").press("Approve");
    }

    void negativeReceiptApproved() { open(cash.voucher("RC", {{"SALES", "-100"}})).press("Approve"); }

    /// Entities 01 and 02 on either side of the receipt: lines 1 and 2 on the credit side, and the cash
    /// account's 01 and line 9 on the debit side.
    User& receiptAcrossEntities()
    {
        useSingleEntry();
        const CATRHdr voucher = cash.voucher("RC", {}, {.HdrRemarks = "NOBODY"});
        BuildDefaultLines(db(), voucher,
                          {"AR", "SALES02", "AR", "AR", "AR", "AR", "AR", "CASH", "RENT02", "RENT"});
        open(voucher);
        for (const auto& [line, amount] : {std::pair{"Line 1", "300"}, {"Line 2", "100"}, {"Line 9", "200"}})
            user.press(line).type("Amount:", amount).press("OK");
        return user;
    }

    void receiptAcrossEntitiesSaved() { receiptAcrossEntities().press("OK"); }
    void receiptAcrossEntitiesApproved() { receiptAcrossEntities().press("Approve"); }

    // Journal lines and their splits, as another module calls their forms

    User& call(Request request, const GLTRHdr& journal, const std::function<void()>& form)
    {
        // The form works on the first line and, if there is one, the first split. Both are read
        // before the window opens and copied into the lambda, which fills the buffers before it
        // calls the form.
        const GLTRDtl line = company.lines(journal).front();
        const std::vector<GLTRCCDtl> splits = company.splits(journal);
        return user.open([=] {
            suite::buffer<GLTRHdr>() = journal;
            suite::buffer<GLTRDtl>() = line;
            // A journal without splits leaves the split buffer as it was, since front() of an
            // empty vector is undefined.
            if (!splits.empty())
                suite::buffer<GLTRCCDtl>() = splits.front();
            suite::buffer<VCCDTL>().cc_no = 1;
            suite::GLOBALREQUEST = request;
            form();
        });
    }

    void approvedLineDeleted()
    {
        // The line form asks for confirmation first and refuses after the Yes, so the question
        // must be answered to bring up the box under test. The split form below refuses without a
        // question.
        call(Request::Delete, company.approved({{"Rent", "500"}, {"Bank", "-500"}}), [] {
            vanto::FJOURNALDETAIL(0, 0, 0);
        }).answer("Yes", "Are you sure you want to delete the highlighted record?");
    }

    void approvedSplitDeleted()
    {
        // Travel is split in full on ADM, which gives the call a split to put into the buffer.
        const GLTRHdr journal = company.approved(
            {{.account = "Travel", .amount = "90", .splits = {{1, "ADM", "100"}}}, {"Bank", "-90"}});
        call(Request::Delete, journal, [] { vanto::CHOOSE_CC_FORM(0, 0); });
    }

    // The budget journal form

    User& budget(Request request, const GLTRHdr& journal = {})
    {
        // Without a journal the header buffer is emptied, as a new budget needs; otherwise the
        // form opens on the given one.
        return user.open([=] {
            suite::GLOBALREQUEST = request;
            suite::buffer<GLTRHdr>() = journal;
            vanto::FBUDGETJOURNALHDR();
        });
    }

    GLTRHdr budgetJournal(const std::vector<support::Line>& lines, bool defaultSplits = true)
    {
        // Type BJ makes it a budget journal. Passing false for defaultSplits leaves its lines
        // without cost centers.
        return company.journal(lines, {.type = "BJ", .defaultSplits = defaultSplits});
    }

    // The period runs from 01-03-2017 to 31-03-2017, so a day in May is refused.
    void budgetDatedOutsideThePeriod() { budget(Request::Insert).type("Journal Date:", "15-05-2017"); }

    void approvedBudgetDeleted() { budget(Request::Delete, company.approved(rent, {.type = "BJ"})); }

    void budgetSavedWithoutSplits()
    {
        // Travel needs splits that add up to its 90 and has none here, which OK notices.
        budget(Request::Change, budgetJournal({{"Travel", "90"}, {"Bank", "-90"}}, false)).press("OK");
    }

    User& approveBudget(const GLTRHdr& journal, const QString& login = "SUPER")
    {
        // The approval is made on the highlighted row, so the login's own row is chosen before the
        // button is pressed.
        return budget(Request::Change, journal)
            .turnTo("Approval")
            .highlight(login, "Approvers")
            .press("Approve");
    }

    /// Salaries go by project too, where they have no default cost center.
    void budgetApprovedOnCostCenterZero()
    {
        // The default splits stay on: the group that has no default cost center gets "0", which
        // may be saved but not approved.
        approveBudget(budgetJournal({{"Salaries", "90"}, {"Bank", "-90"}}));
    }

    void budgetOutOfTurn(bool byGroup)
    {
        // ANI is first and BUDI second, in sequence. byGroup changes only whether the refusal
        // speaks of another user or another group.
        company.setApprovers("BJ", {{"ANI", 1}, {"BUDI", 2}}, {.sequential = true, .byGroup = byGroup});
        const GLTRHdr journal = budgetJournal(rent);
        const vanto::JournalFormStyle& form = vanto::styleOf(JournalKind::Budget).form;
        // The form's name and rights come from its style, so that BUDI gets as far as the Approve
        // button.
        grant("BUDI", form.name, form.rights);
        signOn("BUDI");
        approveBudget(journal, "BUDI");
    }

    // The table holds pointers to functions without parameters, so each value of the flag needs a
    // function of its own.
    void budgetOutOfTurnByUser() { budgetOutOfTurn(false); }
    void budgetOutOfTurnByGroup() { budgetOutOfTurn(true); }

private:
    // A balanced pair of lines for the cases in which the accounts do not matter.
    static inline const std::vector<support::Line> rent{{"Rent", "500"}, {"Bank", "-500"}};
};

TEST_P(BoxIcons, ShowTheIconsThatTheirWindowsName)
{
    const Box& box = GetParam();
    (this->*box.raise)();
    // Widgets may be touched only on their own thread. If the front window is no message box, the
    // list comes back empty and the comparison fails without a null pointer being followed.
    const QStringList shown = onWindowThread([] {
        const auto* message = qobject_cast<QMessageBox*>(front());
        return message ? QStringList{message->property("caption").toString(), driver::iconShown(*message)}
                       : QStringList{};
    });
    // Caption and icon are compared while the box is still open, before expectMessage deals with
    // it.
    EXPECT_EQ(shown, QStringList({box.caption, box.icon}));
    user.expectMessage(box.text);
}

// The text alone does not tell the rows apart: "It cannot be deleted." stands in four of them,
// with three different pairs of caption and icon.
const Box boxes[] = {
    // The check voucher editors: the stop sign for refusals by the state of a document or by the order of
    // approval, the exclamation mark for refused input, and the Information box of the delete refusal.
    {"TypeOfADepositWithChecks", &BoxIcons::depositTypeChangedOverACheck,
     "Cannot change transaction type. This transaction has check(s)", "Warning", "stop"},
    {"DeleteOfAnApprovedReceipt", &BoxIcons::approvedReceiptDeleted, "It cannot be deleted.", "Information",
     "information"},
    {"ApprovalOutOfTurn", &BoxIcons::receiptOutOfTurn, "Access denied !|Another user must approve first.",
     "Warning", "stop"},
    {"ApprovalOfANegativeTotal", &BoxIcons::negativeReceiptApproved,
     "Cannot approve document with negative amount.", "Warning", "exclamation"},
    // The single-entry editor
    {"DeleteOfAnApprovedSingleEntryReceipt", &BoxIcons::approvedSingleEntryReceiptDeleted,
     "It cannot be deleted.", "Warning", "stop"},
    {"OkAcrossEntities", &BoxIcons::receiptAcrossEntitiesSaved,
     "Inter-entity requirements violation. Cannot OK this transaction.", "Warning", "stop"},
    {"ApprovalAcrossEntities", &BoxIcons::receiptAcrossEntitiesApproved,
     "Inter-entity requirements violation. Cannot Approve this transaction.", "Warning", "stop"},
    // Deleting from an approved journal: the line form names the exclamation mark; the split's form names no
    // icon for its refusal, which so has its caption's.
    {"DeleteOfAnApprovedLine", &BoxIcons::approvedLineDeleted, "It cannot be deleted.", "Warning",
     "exclamation"},
    {"DeleteOfAnApprovedSplit", &BoxIcons::approvedSplitDeleted, "It cannot be deleted.", "Warning",
     "exclamation"},
    // The budget journal form
    {"BudgetDateOutsideThePeriod", &BoxIcons::budgetDatedOutsideThePeriod,
     "Transaction Date must be between 01-03-2017 and 31-03-2017 for this period", "Warning", "stop"},
    {"DeleteOfAnApprovedBudget", &BoxIcons::approvedBudgetDeleted, "Cannot delete approved journal.",
     "Warning", "stop"},
    {"BudgetSavedWithoutSplits", &BoxIcons::budgetSavedWithoutSplits,
     "Cost Center total for Account Code = 01.5100 must be same with detail amount", "Warning",
     "exclamation"},
    {"BudgetApprovedOnCostCenterZero", &BoxIcons::budgetApprovedOnCostCenterZero,
     "Cannot approve transaction with default \"0\" cost center ID", "Warning", "exclamation"},
    {"BudgetApprovalOutOfTurnByUser", &BoxIcons::budgetOutOfTurnByUser,
     "Access denied !|Another user must approve first.", "Warning", "stop"},
    {"BudgetApprovalOutOfTurnByGroup", &BoxIcons::budgetOutOfTurnByGroup,
     "Access denied !|Another group must approve first.", "Warning", "stop"},
};

INSTANTIATE_TEST_SUITE_P(Refusals, BoxIcons, testing::ValuesIn(boxes),
                         [](const testing::TestParamInfo<Box>& info) {
                             // Names each case after its row instead of its index, so a failure
                             // ends in, for example, /ApprovalOutOfTurn.
                             return std::string(info.param.name);
                         });

} // namespace
