/*
 * Walks through the voucher editors and the windows behind their buttons, once for each language,
 * and hands each one to look(). The tests reach the editors through open(), visit further windows
 * with lookBehind() and finish with closeAll(). Each test then expects the list of faults to be
 * empty, printing it if it is not.
 */
#include "books/records/cash_masters.h"
#include "books/records/company.h"
#include "books/vouchers/generated.h"
#include "driver/looks.h"
#include "driver/sample_test.h"
#include "vanto/cashforms/vouchers.h"

namespace {

using namespace books;
using ui::Request;

/// The voucher editors are reached only through the ledger, so the looks of the exported windows miss them.
class VoucherLooks : public driver::LooksTest {
protected:
    // The callback captures by value, so it holds its own copy of the voucher. An insertion passes
    // none and hands over a default record.
    void open(VoucherKind kind, Request request, const CATRHdr& voucher = {})
    {
        user.open([=](suite::Context& context) { vanto::editVoucher(context, kind, request, voucher); });
    }

    /// Opens the window behind the button, if the voucher lets it be used, and looks at it and at the form
    /// behind its Change.
    void lookBehind(const QString& button, const QString& name)
    {
        // A button that is absent or disabled is passed over without a failure, so one list of
        // buttons serves all nine voucher types.
        if (!user.canSee(button) || !user.canUse(button))
            return;
        user.press(button);
        look(name);
        // A window with Exit is treated as a list, and its Change needs a row, so an empty list is
        // looked at without its form. A window without Exit is itself a form and is left through
        // Cancel.
        if (user.canSee("Exit") && !user.rows().isEmpty() && user.canUse("Change")) {
            user.press("Change");
            look(name + "-form");
            user.press("Cancel");
        }
        user.press(user.canSee("Exit") ? "Exit" : "Cancel");
    }

    void closeAll()
    {
        // An empty title means that no window is left. A question raised by closing would have to
        // be answered first, as the tests do with Yes after cancelling a new voucher.
        while (!user.title().isEmpty())
            user.press(user.canSee("Exit") ? "Exit" : "Cancel");
    }
};

LOOKS_IN_BOTH_LANGUAGES(VoucherLooks);

TEST_P(VoucherLooks, NoEditorNorWhatItOpensIsCutOffOrCovered)
{
    for (const QString type : {"CR", "CD", "BR", "BD", "RC", "DP", "IC", "CC", "AS"}) {
        // The sample data must hold a voucher of each type, since value() needs a record to be
        // found.
        const CATRHdr voucher = db().first<CATRHdr>(db::Sql("TRType = ?", type)).value();
        const VoucherKind kind = kindOf(voucher);
        open(kind, Request::Change, voucher);
        look(type);
        lookBehind("Change", type + "-line");
        lookBehind("Cost Center", type + "-splits");
        lookBehind("Checks", type + "-checks");
        lookBehind("Payment Allocation", type + "-payments");
        closeAll();

        open(kind, Request::Insert);
        user.choose("Type:", user.choices("Type:").value(0));
        // A settlement is filled through two lookups, the employee first and then the advance, and
        // each list is looked at before Select takes its row.
        if (kind == VoucherKind::Settlement) {
            user.lookUp("Employee ID:");
            look(type + "-employees");
            user.press("Select").lookUp("Settlement for no.");
            look(type + "-advances");
            user.press("Select");
        }
        look(type + "-new");
        user.press("Insert");
        look(type + "-new-line");
        // The line is saved with OK here because Payment Allocation is pressed in the voucher
        // window, not in the line's form. The other kinds just cancel the line. Both branches end
        // at the new voucher, so the Cancel and Yes below fit either.
        if (kind == VoucherKind::BankReceipt) {
            user.type("List ID:", "AR").type("Customer:", "MAJU").type("Amount:", "1000").press("OK");
            user.press("Payment Allocation").press("Insert");
            user.lookUp("Invoice No:");
            look(type + "-invoices");
            user.press("Select");
            look(type + "-payment");
            // The amount still open on the invoice, not an invoice that is open.
            if (GetParam() == "Indonesian") {
                EXPECT_THAT(user.texts(), testing::Contains("Sisa:"));
            }
            user.press("Cancel").press("Exit");
        } else {
            user.press("Cancel");
        }
        user.press("Cancel").answer("Yes");
        closeAll();
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

TEST_P(VoucherLooks, NorWhatAnApprovedVoucherOnlyShows)
{
    const CATRHdr voucher = approveByAll(db(), db().first<CATRHdr>(db::Sql("TRType = 'RC'")).value());
    open(VoucherKind::ReceivedChecks, Request::Change, voucher);
    user.press("Change");
    look("RC-approved-line");
    EXPECT_THAT(user.texts(),
                testing::Contains(GetParam() == "English"
                                      ? "The voucher is approved, so this can only be viewed."
                                      : "Voucher ini sudah disahkan, jadi hanya dapat dilihat."));
    user.press("Cancel");
    lookBehind("Checks", "RC-approved-checks");
    closeAll();
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

TEST_P(VoucherLooks, NorTheSingleEntryReceipt)
{
    // The record as read is kept beside the changed copy because update() takes both. The setup
    // value, the ReceiveCheck right and the ten list IDs together bring up the single-entry
    // editor.
    const KXSetup setup = db().get<KXSetup>(1);
    KXSetup singleEntry = setup;
    singleEntry.COLUMN_5 = "2";
    db().update(setup, singleEntry);
    user.changeLogin([](suite::Login& login) {
        login.ReceiveCheck = true;
        login.ListID = {"AR", "AR", "AR", "AR", "AR", "AR", "AR", "CHECKS", "SALES", "UTIL"};
    });
    const CATRHdr voucher = db().first<CATRHdr>(db::Sql("TRType = 'RC'")).value();
    open(VoucherKind::ReceivedChecks, Request::Change, voucher);
    look("single");
    closeAll();

    open(VoucherKind::ReceivedChecks, Request::Insert);
    user.choose("Type:", user.choices("Type:").value(0)).type("Received From:", "MAJU");
    // The sample's receivables ask for the deferred-payment account, which its customer groups lack.
    for (int line = 1; line <= 7; ++line) {
        // The login's first seven list IDs are AR, so messages are expected for details 1 to 7 and
        // none for the CHECKS line after them.
        user.expectMessage(GetParam() == "English" ? "Account ID for detail " + QString::number(line)
                                                   : "Perkiraan baris " + QString::number(line));
    }
    look("single-new");
    lookBehind("Line 8", "single-line");
    user.press("Cancel").answer("Yes");
    closeAll();
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
