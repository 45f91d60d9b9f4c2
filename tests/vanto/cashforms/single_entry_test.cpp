#include "books/vouchers/single_entry.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "vanto/cashforms/voucher_window_test.h"

#include <QFrame>

namespace {

using namespace driver;
using namespace books;

class SingleEntryReceipts : public VoucherWindowTest {
protected:
    void SetUp() override
    {
        VoucherWindowTest::SetUp();
        useSingleEntry();
    }

    CATRHdr receipt()
    {
        const std::vector<support::VoucherLine> lines(fixedLineCount, {"AR"});
        return cash.voucher("RC", lines, {.HdrRemarks = "ACME"});
    }
};

TEST_F(SingleEntryReceipts, ALineButtonAsksToChangeItsLineAlsoInAView)
{
    const CATRHdr voucher = receipt();
    EXPECT_EQ(open(voucher, Request::View).press("Line 8").title(), "Change Voucher Line");
    user.type("Amount:", "5").press("OK");
    EXPECT_EQ(cash.line(voucher, 8).Amount, 5);
    EXPECT_EQ(user.value("Amount 8"), "5.0000");
    user.press("OK");

    // The form adds a line that is missing, also in a view.
    db().remove(cash.line(voucher, 4));
    EXPECT_EQ(open(voucher, Request::View).press("Line 4").title(), "New Voucher Line");
}

// The receivables switch chooses which of the group's accounts a receivable line must have. A line whose list
// has another is emptied, and the focus waits beside it.
TEST_F(SingleEntryReceipts, AMisfitLineIsEmptiedAndItsListIdTakesTheFocus)
{
    const int receivable = company.account("Receivable").COAID;
    const int sales = company.account("Sales").COAID;
    user.changeLogin([](suite::Login& login) { login.ListID[2] = "SALES"; });
    const struct {
        bool usesReceivable;
        int receivableAccount;
        int deferredAccount;
        const char* expected;
        bool customerFirst;
    } cases[] = {
        {true, receivable, sales, "Account Receivable", false},
        {false, sales, receivable, "Deferred Payment account", false},
        // The lines are built as the type is chosen, after the customer: the focus still goes to the line.
        {true, receivable, sales, "Account Receivable", true},
    };
    for (const auto& [usesReceivable, receivableAccount, deferredAccount, expected, customerFirst] : cases) {
        SCOPED_TRACE(expected);
        db().put(ARTableNames{1, usesReceivable});
        company.change(db().get<ARGLGroupDtl>("TRADE", "01"), [&](auto& group) {
            group.ReceivableAcc = receivableAccount;
            group.DeferredAcc = deferredAccount;
        });
        if (customerFirst)
            openNew(VoucherKind::ReceivedChecks).type("Received From:", "ACME").choose("Type:", "Checks in");
        else
            openNew(VoucherKind::ReceivedChecks).choose("Type:", "Checks in").type("Received From:", "ACME");
        user.expectMessage(
            QString("Account ID for detail 3 must be in '%1' in Customer GL Group").arg(expected));
        EXPECT_EQ(user.focused(), "List 3");
        EXPECT_EQ(user.value("List 3"), "");
        EXPECT_FALSE(user.texts().contains("Sales"));
        EXPECT_EQ(user.value("List 4"), "AR");
        const CATRHdr voucher = newest();
        EXPECT_EQ(cash.line(voucher, 3).LineMark, "#");
        EXPECT_EQ(db().count<CATRDtl>(db::Sql("CATRSys = ? AND LineMark = ''", voucher.CATRSys)), 9);
        user.press("Cancel").answer("Yes");
    }
}

// Each of the rights List1 to List10 governs its line's list ID and button.
TEST_F(SingleEntryReceipts, ALineWithoutItsRightCannotBeUsed)
{
    const CATRHdr voucher = receipt();
    grantEditor("CLERK", vanto::singleEntryKind(), {"List3"});
    signOn("CLERK");
    useSingleEntry();
    open(voucher);
    const QStringList enabled = onWindowThread([] {
        QStringList names;
        for (const char* name : {"List 2", "Line 2", "List 3", "Line 3", "List 4", "Line 4"}) {
            if (find(name).isEnabled())
                names << name;
        }
        return names;
    });
    EXPECT_THAT(enabled, testing::ElementsAre("List 2", "Line 2", "List 4", "Line 4"));
    user.press("Cancel");
}

// A line parts the receivables from the checks and totals below them, and another parts the cash and the
// rounding from what was received in all.
TEST_F(SingleEntryReceipts, SeparatorsPartTheReceivablesAndTheTotalReceipt)
{
    open(receipt(), Request::View);
    const auto [separators, places] = onWindowThread([] {
        QList<QRect> lines;
        for (const QFrame* frame : frontWindow().findChildren<QFrame*>()) {
            if (frame->property("role") == "rule" && frame->isVisible())
                lines << QRect(frame->mapToGlobal(QPoint()), frame->size());
        }
        std::ranges::sort(lines, {}, &QRect::top);
        std::map<QString, QRect> places;
        for (const char* name : {"Amount 7", "Total AR Receipt:", "Amount 10", "Total Receipt:", "Line 1"}) {
            const QWidget& control = find(name);
            places[name] = QRect(control.mapToGlobal(QPoint()), control.size());
        }
        return std::pair(lines, places);
    });
    ASSERT_EQ(separators.size(), 2);
    const std::pair<const char*, const char*> between[] = {{"Amount 7", "Total AR Receipt:"},
                                                           {"Amount 10", "Total Receipt:"}};
    for (int index = 0; index < 2; ++index) {
        const auto& [above, below] = between[index];
        SCOPED_TRACE(above);
        EXPECT_GT(separators[index].top(), places.at(above).bottom());
        EXPECT_LT(separators[index].bottom(), places.at(below).top());
        EXPECT_EQ(separators[index].height(), 1);
        EXPECT_GE(separators[index].right(), places.at("Line 1").right());
    }
    user.press("Cancel");
}

} // namespace
