/*
 * Tests what entering a voucher does to the rows that hang together: lines, cost center splits,
 * checks, allocations to invoices, header totals and approval rows. A change to a line is carried
 * up into the header, a new rate in the header is carried down to lines, checks and splits, and
 * the approvers follow the resulting total. Once a voucher is closed, writes to any of these are
 * refused. Tests often reread a row before comparing, since the functions change what is stored
 * and not the copy in hand.
 */
#include "books/records/other_modules.h"
#include "books/vouchers/single_entry.h"
#include "books/vouchers/voucher_test.h"

namespace {

using namespace books;
using namespace support;
using testing::ElementsAre;

using VoucherEntry = VoucherTest;
ON_BOTH_ENGINES(VoucherEntry);

// Gives the amount in the cash account's currency, then those in the first and second working
// currencies.
template <class R>
QString figures(const R& row)
{
    return row.AmountCA.toString() + " " + row.Amount1.toString() + " " + row.Amount2.toString();
}

TEST_P(VoucherEntry, LinesAreConvertedAndTotalledInTheHeader)
{
    const CATRHdr voucher =
        cash.voucher("RU", {{"SALES", "100", {}, "EUR"}, {"SALES", "3", {}, "USD"}, {"RENT", "-5000"}});
    // A euro is 12500 and a dollar 10000 in the first working currency: 100 EUR make 1250000,
    // which is 125 in the dollar account of an RU.
    EXPECT_EQ(figures(cash.line(voucher, 1)), "125 1250000 125");
    EXPECT_EQ(figures(cash.line(voucher, 3)), "-0.5 -5000 -0.5");
    EXPECT_EQ(cash.line(voucher, 3).DC, "D");
    EXPECT_EQ(figures(voucher), "127.5 1275000 127.5");

    CATRDtl turned = cash.line(voucher, 2);
    turned.DC = "D";
    changeVoucherLine(db, cash.line(voucher, 2), turned);
    deleteVoucherLine(db, cash.line(voucher, 1));
    EXPECT_EQ(figures(db.reread(voucher)), "-3.5 -35000 -3.5");
}

TEST_P(VoucherEntry, EveryWayOfClosingAVoucherStopsEveryWrite)
{
    const RPTransHdr invoice = cash.invoice("INV1", "ACME", "1000");
    const std::function<void(const CATRHdr&)> closers[] = {
        [&](const CATRHdr& voucher) { company.change(voucher, [](auto& row) { row.Approved = true; }); },
        [&](const CATRHdr& voucher) { company.change(voucher, [](auto& row) { row.EditLock = true; }); },
        [&](const CATRHdr& voucher) {
            // Approval rows marked approved close the voucher even while its header is not.
            db.execute("UPDATE CATRHdrApproval SET Approved = 1 WHERE" + VoucherKey(voucher).rows());
        },
        [&](const CATRHdr& voucher) {
            db.execute("UPDATE CACheckDtl SET TransID = 5 WHERE" + VoucherKey(voucher).rows());
        },
    };
    for (const auto& close : closers) {
        // Each way of closing gets a voucher of its own, and line, payment and check are read
        // while it is still open, so that the writes fail on the closed voucher and not on a
        // missing row.
        const CATRHdr voucher = cash.voucher("RC", {{"AR", "0", {{"C1", "100"}}}});
        const CATRDtl line = cash.line(voucher);
        const RPPmtAllocation payment = cash.pay(line, invoice, "40");
        const CACheckDtl check = *db.first<CACheckDtl>(rowsOfLine(line));
        close(voucher);
        const std::function<void()> writes[] = {
            [&] { addVoucherLine(db, {.SiteID = "HQ", .CATRSys = voucher.CATRSys, .ListID = "RENT"}); },
            [&] { changeAmount(line, 5); },
            [&] { deleteVoucherLine(db, line); },
            [&] { refreshLineAmounts(db, line); },
            [&] { VoucherSplits(db, line).remove(1, "ADM").orThrow(); },
            [&] { addCheck(db, check, CheckTotals::KeptApart); },
            [&] { changeCheck(db, check, CheckTotals::KeptApart); },
            [&] { deleteCheck(db, check, CheckTotals::KeptApart); },
            [&] { cash.pay(line, invoice, "1"); },
            [&] { deletePaymentAllocation(db, payment); },
            [&] { copyAllocatedTotal(db, line); },
            [&] { CA_ChangeAmount(db, voucher, 100); },
            [&] { deleteVoucher(db, voucher); },
        };
        for (const auto& write : writes)
            EXPECT_THAT(refusalOf(write), Says("voucher"));
    }
}

TEST_P(VoucherEntry, AStaleHeaderNeverUndoesAnApproval)
{
    // Stays as it was before the approvals and is handed in twice; its old Approved flag must not
    // reach the stored row. OrgTrNo can still change while approval is under way, but not once it
    // is complete, so it ends as "begun".
    const CATRHdr asRead = cash.voucher("CO", {{"RENT", "100"}});
    const auto edit = [](const char* text) {
        return [text](CATRHdr& header) { header.HdrRemarks = header.OrgTrNo = text; };
    };
    ASSERT_FALSE(approveVoucher(db, asRead, {1, "ANI", 1}, {{"ANI"}, 3}));
    changeHeader(asRead, edit("begun"));
    approveByAll(db, asRead);
    changeHeader(asRead, edit("done"));

    const CATRHdr stored = db.reread(asRead);
    EXPECT_TRUE(stored.Approved);
    EXPECT_EQ(stored.HdrRemarks, "");
    EXPECT_EQ(stored.OrgTrNo, "begun");
}

TEST_P(VoucherEntry, ANewRateReachesLinesChecksSplitsAndApprovers)
{
    // The total is 1000000 at first, below this rule. In rate period 100 a dollar is 11000, which
    // makes 1100000 and brings BUDI in.
    cash.addRule("1050000", "BUDI");
    const CATRHdr voucher = cash.voucher(
        "RU", {{"TRAVEL", "0", {{"C1", "100"}}, "USD", {{1, "ADM", "33.333"}, {1, "OPS", "66.667"}}}});
    EXPECT_THAT(cash.approvers(voucher), ElementsAre("SUPER"));

    CA_ChangeAmount(db, voucher, 100);
    EXPECT_EQ(figures(db.reread(voucher)), "100 1100000 100");
    EXPECT_EQ(cash.check("C1").Amount1, 1'100'000);
    EXPECT_EQ(db.value<Decimal>("SELECT sum(Amount1) FROM CATRCCDtl"), 1'100'000);
    EXPECT_THAT(cash.approvers(voucher), ElementsAre("BUDI"));

    changeHeader(db.reread(voucher), [](CATRHdr& header) { header.XRStdRate = 5'500; });
    // XRStdRate divides the first working amount into the second, 1100000 / 5500 = 200, and leaves
    // the other two figures alone.
    EXPECT_EQ(figures(db.reread(voucher)), "100 1100000 200");

    const CATRHdr euros = cash.voucher("BI", {{"SALES", "5"}, {"SALES", "1", {}, "EUR"}});
    EXPECT_THAT(refusalOf([&] { changeHeader(euros, [](CATRHdr& header) { header.XRPeriod = 100; }); }),
                Says("EUR"));
}

TEST_P(VoucherEntry, SplitsHaveTheSignOfTheirLineAndTurnWithIt)
{
    const CATRHdr voucher = cash.voucher("BO", {{"RENT", "500"}, {"TRAVEL", "-90"}});
    const VoucherSplits splits(db, cash.line(voucher, 2));
    changeAmount(cash.line(voucher, 2), 100);
    EXPECT_EQ(CATRHdr_CheckCC(db, voucher), 2);

    // Naming ADM replaces its present part instead of adding another; the parts carry the minus
    // sign of the line's -100.
    ASSERT_TRUE(splits.save(withAmount({1, "ADM"}, -60, splits.read().allocation.whole), "ADM"));
    ASSERT_TRUE(splits.save(withAmount({1, "OPS"}, -40, splits.read().allocation.whole)));
    EXPECT_EQ(CATRHdr_CheckCC(db, voucher), 0);

    CATRDtl turned = cash.line(voucher, 2);
    turned.DC = "D";
    changeVoucherLine(db, cash.line(voucher, 2), turned);
    EXPECT_THAT(db.values<Decimal>("SELECT Amount1 FROM CATRCCDtl ORDER BY CC_ID"), ElementsAre(60, 40));
}

TEST_P(VoucherEntry, NumbersSkipThoseInUse)
{
    // The number is held by a voucher of another type, and CI still has to pass over it. A number
    // is made of type, year, month and a count, which starts again at 1 for April.
    cash.voucher("BM", {}, {.TRNo = "CI170300002"});
    EXPECT_EQ(cash.voucher("CI", {}).TRNo, "CI170300001");
    EXPECT_EQ(cash.voucher("CI", {}).TRNo, "CI170300003");
    EXPECT_EQ(WZ_GETNEWTRNO(db, "CI", 4), "CI170400001");
}

TEST_P(VoucherEntry, ACheckIsTakenUpOnceAndMovesBackWithItsCopy)
{
    cash.approved("RC", {{"SALES", "0", {{"IN1", "60"}}}, {"SALES", "0", {{"IN2", "40"}}}});
    cash.approved("IS", {{"RENT", "0", {{"OUT", "70"}}}});
    cash.approved("RU", {{"SALES", "0", {{"DOLLAR", "1"}}, "USD"}});
    cash.voucher("RC", {{"SALES", "0", {{"PENDING", "5"}}}});

    const CATRHdr deposit = cash.voucher("DP", {{"CHECKS", "0", {{"IN1"}, {"IN2"}}}});
    const CATRHdr cancellation = cash.voucher("CC", {{"RENT", "0", {{"OUT"}}}});
    EXPECT_EQ(deposit.Amount1, 100);
    EXPECT_EQ(cash.check("IN1").TransID, CheckState::Deposited);
    EXPECT_EQ(cash.check("OUT").TransID, CheckState::Cancelled);
    // Each is out for its own reason: IN1 is deposited already, OUT was issued rather than
    // received, DOLLAR lies in an account of another currency, and PENDING's voucher is not
    // approved.
    for (const char* number : {"IN1", "OUT", "DOLLAR", "PENDING"})
        EXPECT_THAT(refusalOf([&] {
                        cash.voucher("DP", {{"CHECKS", "0", {{number}}}});
                    }),
                    Says("Choose a check"));

    // Deleting a check, a line or a whole voucher must each send the checks back to their former
    // state; taking out IN1's 60 also lowers the total to 40.
    deleteCheck(db, *db.first<CACheckDtl>(VoucherKey(deposit).rows()), CheckTotals::CarriedIntoLine);
    EXPECT_EQ(db.reread(deposit).Amount1, 40);
    deleteVoucherLine(db, cash.line(deposit));
    deleteVoucher(db, cancellation);
    EXPECT_EQ(cash.check("IN1").TransID, CheckState::Received);
    EXPECT_EQ(cash.check("IN2").TransID, CheckState::Received);
    EXPECT_EQ(cash.check("OUT").TransID, CheckState::Issued);
}

// A line that its checks make has their amount and their total in the first working currency. In the cash
// account's currency it has what its amount makes at the line's own rate, rounded once, as an amount typed
// on the line would.
TEST_P(VoucherEntry, ALineCarriesItsChecksIntoTheCashAccountsCurrencyAtItsOwnRate)
{
    // Each of the two checks rounds up in rupiah; their total, at once, does not.
    company.setRate(Company::march2017, "EUR", 15'432.12345);
    const auto carried = [&](const char* type, const char* currency) {
        const CATRDtl line =
            cash.line(cash.voucher(type, {{"RENT", "0", {{"C1", "1"}, {"C2", "3"}}, currency}}));
        return line.Amount.toString() + " " + line.AmountCA.toString() + " " + line.Amount1.toString();
    };
    // 4 times 15432.12345 is 61728.4938. Rounded one by one, the checks give 15432.1235 and
    // 46296.3704, together 61728.4939.
    EXPECT_EQ(carried("IS", "EUR"), "4 61728.4938 61728.4939");
    // In the cash account's own currency the line keeps its amount, whatever that currency's rate.
    EXPECT_EQ(carried("RU", "USD"), "4 4 40000");
}

TEST_P(VoucherEntry, AnInvoiceIsPaidByItsOwnPartyAndOnlyOnce)
{
    const RPTransHdr invoice = cash.invoice("INV1", "ACME", "100");
    const RPTransHdr foreign = cash.invoice("INV2", "ODD", "100");
    const CATRHdr voucher = cash.voucher("BI", {{"AR", "100"}, {"AR", "100"}});
    RPPmtAllocation payment = cash.pay(cash.line(voucher), invoice, "70");

    EXPECT_THAT(refusalOf([&] { cash.pay(cash.line(voucher, 2), invoice, "31"); }),
                Says("the 30 that is open"));
    EXPECT_THAT(refusalOf([&] { cash.pay(cash.line(voucher, 2), foreign, "1"); }), Says("Choose an invoice"));
    CATRDtl otherParty = cash.line(voucher);
    otherParty.CustomerID = "ODD";
    EXPECT_THAT(refusalOf([&] { changeVoucherLine(db, cash.line(voucher), otherParty); }), Says("keeps"));

    // The payment's own 70 does not count against it when it is raised, so 90 fits. The line then
    // takes over the 90, and the other line's 100 makes it 190 in the header.
    payment.Amount = 90;
    savePaymentAllocation(db, payment);
    EXPECT_TRUE(copyAllocatedTotal(db, cash.line(voucher)));
    EXPECT_EQ(figures(db.reread(voucher)), "190 190 0.019");

    // Written straight into the row; a rate of 0 has to be refused, as it would be a divisor.
    company.change(voucher, [](auto& row) { row.XRStdRate = 0; });
    EXPECT_THAT(refusalOf([&] { copyAllocatedTotal(db, cash.line(voucher, 2)); }), Says("is 0"));
}

TEST_P(VoucherEntry, TheRelationshipTextNamesWhatTheLineHas)
{
    const int rent = company.account("Rent").COAID;
    company.change(db.get<CAContraAccList>("CASH"), [](auto& list) { list.NoAccDesc = true; });
    // The supplier goes before the customer, a list marked NoAccDesc hides the account's name, and
    // an unknown list or supplier is passed over. A comma stands before the last part even if
    // nothing precedes or follows it.
    const std::pair<CATRDtl, const char*> cases[] = {
        {{.ListID = "RENT",
          .COAID = rent,
          .CustomerID = "ACME",
          .SupplierID = "PAPER",
          .Remarks = "May",
          .CoupleTRNo = "X1"},
         "Paper Mill, Rent, May, X1"},
        {{.ListID = "CASH", .COAID = rent, .CustomerID = "ACME"}, "Acme Trading, "},
        {{.ListID = "LOST", .COAID = rent, .SupplierID = "LOST"}, "Rent, "},
        {{.ListID = "CASH", .COAID = rent, .CoupleTRNo = "X1"}, ", X1"},
    };
    for (const auto& [line, text] : cases)
        EXPECT_EQ(relationshipText(db, line), text);
}

TEST_P(VoucherEntry, DefaultLinesFollowTheCustomersLedgerGroup)
{
    const CATRHdr voucher = cash.voucher("RC", {}, {.HdrRemarks = "ACME"});
    const std::array<QString, 10> lists{"AR", "SALES",   "AR",   "LOST",   "AR",
                                        "AR", "SALES02", "CASH", "RENT02", "RENT"};
    // Ten names give nine lines: a name that yields no line is passed over, not refused.
    EXPECT_THAT(BuildDefaultLines(db, voucher, lists).misfits, ElementsAre(2, 7));
    EXPECT_EQ(db.count<CATRDtl>(), 9);
    EXPECT_EQ(cash.line(voucher, 2).LineMark, "#");
    EXPECT_EQ(cash.line(voucher, 8).DC + cash.line(voucher, 8).CustomerID, "D");

    // AsEntered keeps a minus as typed, which the -50 below relies on. The amounts stay from call
    // to call, so each answer is about the voucher as it stands after the entries so far.
    const auto enter = [&](int number, Decimal amount) {
        CATRDtl line = cash.line(voucher, number);
        line.Amount = amount;
        changeVoucherLine(db, cash.line(voucher, number), line, LineSigns::AsEntered);
        return spansEntitiesOnBothSides(db, voucher);
    };
    EXPECT_FALSE(enter(1, 100));
    EXPECT_FALSE(enter(7, 50));
    EXPECT_TRUE(enter(9, 10));
    EXPECT_FALSE(enter(7, -50));
    EXPECT_THAT(refusalOf([&] { BuildDefaultLines(db, voucher, lists); }), Says("no longer"));
}

TEST_P(VoucherEntry, TheJournalOfAVoucherBalancesItsLinesAgainstTheCashAccount)
{
    const auto postings = [&](const CATRHdr& voucher) {
        const GLTRHdr journal = createVoucherJournal(db, voucher, "MAIN");
        EXPECT_EQ(journal.JournalNo, voucher.TRNo);
        EXPECT_TRUE(journal.Approved && journal.Balance1.isZero() && journal.Balance2.isZero());
        QStringList lines;
        for (const GLTRDtl& line : company.lines(journal))
            lines << line.Code + " " + line.DC + " " + line.Amount.toString();
        return lines;
    };
    // A negative line changes sides, so the cash account is credited with 300 - 20 = 280.
    EXPECT_THAT(postings(cash.approved("BO", {{"TRAVEL", "300"}, {"SALES", "-20"}})),
                ElementsAre("01.5100 D 300", "01.4000 C 20", "01.1100 C 280"));
    // The cash line is in the account's own currency, 25000 / 10000 = 2.5; the journal balances in
    // the working currencies, not in the entered amounts.
    EXPECT_THAT(postings(cash.approved("RU", {{"SALES", "0", {{"C1", "25000"}}}})),
                ElementsAre("01.4000 C 25000", "01.1110 D 2.5"));
}

} // namespace
