/*
 * Tests how the amount of a journal line is shared out among cost centers, first on plain values
 * and then on stored lines. A Whole holds the line's three amounts with its rates and side; shares
 * are cut from it by percentage or by amount and collected by group in an Allocation, which
 * refuses what does not fit. The stored tests change the shares through JournalSplits, a template
 * or a WorkSet that is copied back, and then read them again from the database. In every group the
 * shares have to make up the full line in all three amounts, so rounding decides many of the
 * expected figures.
 */
#include "books/allocation/split_check.h"
#include "books/allocation/work_set.h"
#include "books/journals/line_splits.h"
#include "books/journals/lines.h"
#include "books/records/cost_centers.h"
#include "support/company_test.h"

using namespace books;

namespace {

// Derives all three amounts from the one entered: 10 at the rates 1'000 and 3 becomes 10, then 10
// x 1'000 = 10'000, then 10'000 / 3 = 3'333.3333. With Side::First or Side::Second, just the
// amount of that side is filled.
Whole wholeOf(const char* amount, LineRates rates = {1, 1}, Side side = Side::Both)
{
    return {side, deriveAmounts(side, Decimal::of(amount), rates), rates};
}

/// "ADM 25% 50/75/50, ..."
QString textOf(const std::vector<Share>& shares)
{
    QStringList texts;
    for (const Share& share : shares) {
        texts << QString("%1 %2% %3/%4/%5")
                     .arg(share.costCenter, share.percent.toString(), share.amounts.amount.toString(),
                          share.amounts.amount1.toString(), share.amounts.amount2.toString());
    }
    return texts.join(", ");
}

Share percentOf(const Whole& whole, const QString& costCenter, const char* percent, int group = 1)
{
    return withPercent({group, costCenter}, Decimal::of(percent), whole, Derivation::ByRates);
}

TEST(Shares, AmountsAndPercentagesFollowEachOther)
{
    const Whole foreign = wholeOf("10", {1'000, 3});
    const Share blank{1, "A"};
    // The first two rows take 0.123 % of 1.05, which is 0.0012915 and rounds to 0.0013. ByRates
    // goes on from the rounded figure: 0.0013 x 1'000 = 1.3, and 1.3 / 3 = 0.4333. ByColumn takes
    // the percentage of each column: 1'050 gives 1.2915 and 350 gives 0.4305. In the last row the
    // line's amount and its second rate are zero, and what would need a division by them comes out
    // as 0.
    const std::pair<Share, QString> cases[] = {
        {withPercent(blank, Decimal::of("0.123"), wholeOf("1.05", {1'000, 3}), Derivation::ByRates),
         "A 0.123% 0.0013/1.3/0.4333"},
        {withPercent(blank, Decimal::of("0.123"), wholeOf("1.05", {1'000, 3}), Derivation::ByColumn),
         "A 0.123% 0.0013/1.2915/0.4305"},
        {withPercent(blank, 25, wholeOf("8", {9, 9}, Side::First), Derivation::ByRates), "A 25% 0/2/0"},
        {withPercent(blank, 25, wholeOf("8", {9, 9}, Side::Second), Derivation::ByColumn), "A 25% 0/0/2"},
        {withAmount(blank, 4, foreign), "A 40% 4/4000/1333.3333"},
        // 12.34549 % must not climb to 12.346 by way of 12.3455.
        {withAmount(blank, Decimal::of("1234.549"), wholeOf("10000")),
         "A 12.345% 1234.549/1234.549/1234.549"},
        {withAmount(blank, 4, wholeOf("0", {2, 0})), "A 0% 4/8/0"},
    };
    for (const auto& [share, text] : cases)
        EXPECT_EQ(textOf({share}), text);
}

TEST(Shares, AGroupIsFilledWithinItsRoomAndMustAddUpExactly)
{
    Allocation line{wholeOf("1000"), {1, 2}};
    const Whole& whole = line.whole;
    EXPECT_EQ(line.checkComplete(), Refusal::GroupUnallocated);
    for (const char* costCenter : {"A", "B", "C"})
        ASSERT_TRUE(line.put(percentOf(whole, costCenter, "33.333")));
    // Group 1 now has shares but misses 100 %, which is a different refusal from a group with no
    // share at all.
    EXPECT_EQ(line.checkComplete(), Refusal::SplitsIncomplete);
    // Three times 33.333 % is 99.999 %, and three times 333.33 is 999.99; the room is what is left
    // of 100 % and of 1'000.
    EXPECT_EQ(line.room(1), (Portion{Decimal::of("0.001"), Decimal::of("0.01")}));

    EXPECT_EQ(line.put(percentOf(whole, "D", "0.002")), Refusal::ShareTooLarge);
    // 0.0101 is 0.001 % after rounding and would fit by percentage, but it exceeds the 0.01 left
    // in the amount. Both limits count.
    EXPECT_EQ(line.put(withAmount({1, "D"}, Decimal::of("0.0101"), whole)), Refusal::ShareTooLarge);
    EXPECT_EQ(line.put(percentOf(whole, "D", "0")), Refusal::ZeroShare);
    EXPECT_EQ(line.put(percentOf(whole, "A", "0.001")), Refusal::DuplicateCostCenter);
    EXPECT_EQ(line.put(percentOf(whole, "D", "1", 3)), Refusal::NoCostCenter);
    // The second argument names the share to be replaced, whose own part becomes free again: C may
    // go up to 33.333 + 0.001 = 33.334 %, so 33.335 % is too much.
    EXPECT_EQ(line.put(percentOf(whole, "C", "33.335"), "C"), Refusal::ShareTooLarge);

    ASSERT_TRUE(line.put(percentOf(whole, "D", "33.334"), "C"));
    EXPECT_TRUE(line.isFull(1));
    EXPECT_EQ(line.checkComplete(), Refusal::GroupUnallocated);
    // A already has a share in group 1. Duplicates count within a group, and each group divides
    // the full 1'000 anew.
    ASSERT_TRUE(line.put(withAmount({2, "A"}, 1'000, whole)));
    EXPECT_TRUE(line.checkComplete());
}

TEST(Shares, ANegativeLineHasRoomDownwards)
{
    Allocation line{wholeOf("-100"), {1}};
    EXPECT_TRUE(line.put(withAmount({1, "A"}, -60, line.whole)));
    // After -60 of -100 there is room for -40. -41 is the smaller number but goes further in the
    // line's direction.
    EXPECT_EQ(line.put(withAmount({1, "B"}, -41, line.whole)), Refusal::ShareTooLarge);
    EXPECT_EQ(line.total(1), (Portion{60, -60}));
}

TEST(Shares, OnlyAWholeGroupPutsTheRemainderOnItsLastShare)
{
    const Whole whole = wholeOf("100.0001", {3, 7});
    // Half of 100.0001 rounds up to 50.0001. Group 1 reaches 100 %, so its last share B gets what
    // A leaves: 50, 150.0001 and 21.4286. P is alone in group 2 with 50 %, where there is no
    // remainder to place, and keeps its plain rounding.
    EXPECT_EQ(textOf(spread({{1, "A", true, 50}, {2, "P", true, 50}, {1, "B", true, 50}}, whole)),
              "A 50% 50.0001/150.0002/21.4286, P 50% 50.0001/150.0002/21.4286, B 50% 50/150.0001/21.4286");
    EXPECT_EQ(
        textOf(prorate({{1, "A"}, {1, "B"}, {1, "C"}}, wholeOf("100", {2, 1}))),
        "A 33.333% 33.3333/66.6666/66.6666, B 33.333% 33.3333/66.6666/66.6666, C 33.334% 33.3334/66.6668/66.6668");
    // 100 / 600 is 0.1667 %. Rounded up to 0.167, the first 599 shares would take 100.033 % and
    // leave the last one below zero, so the parts have to be cut downwards.
    EXPECT_GT(prorate(std::vector<Share>(600, {1, "A"}), whole).back().percent, 0);

    // Amounts that made up the line still do once spread, though their rounded percentages miss 100 %.
    const Whole odd = wholeOf("10.39");
    std::vector<Share> byAmount;
    for (const auto& [costCenter, amount] : {std::pair{"A", "3.46"}, {"B", "3.46"}, {"C", "3.47"}})
        byAmount.push_back(withAmount({1, costCenter}, Decimal::of(amount), odd));
    // The percentages add up to 99.999, but 3.46 + 3.46 + 3.47 is exactly 10.39, so the amounts
    // must stay as they are.
    EXPECT_EQ(textOf(spread(byAmount, odd)),
              "A 33.301% 3.46/3.46/3.46, B 33.301% 3.46/3.46/3.46, C 33.397% 3.47/3.47/3.47");
}

class Splits : public support::CompanyTest {
protected:
    // At the rates of the test company 8 EUR is worth 100'000 and 10 in the other two amounts.
    // Group 1 is shared 25 to 75 and P1 holds group 2, so the line starts out complete.
    GLTRHdr journal =
        company.journal({{"Bank", "-100000"},
                         {"Salaries", "8", "EUR", {{1, "OLD", "25"}, {1, "OPS", "75"}, {2, "P1", "100"}}}});
    GLTRDtl line = company.lines(journal)[1];

    QString stored() { return textOf(allocationOf(db, line).shares); }
    // Gives the number of the first line whose splits do not add up, or 0 when there is none.
    int firstIncomplete() { return GLTRHdr_CheckCC(db, journal.SiteID, journal.GLTRSys); }

    // Changes the kept line in place, so that successive edits build on each other, and hands
    // changeLine the copy from before the edit too. A refusal is thrown and fails the test.
    void edit(const std::function<void(GLTRDtl&)>& change)
    {
        const GLTRDtl asRead = line;
        change(line);
        changeLine(db, asRead, line, "ANI").orThrow();
    }
};
ON_BOTH_ENGINES(Splits);

TEST_P(Splits, AreMeasuredAgainstWhatIsStoredNow)
{
    const Whole whole = allocationOf(db, line).whole;
    // Creates JournalSplits anew for each save, so that every attempt is measured against the
    // shares stored at that moment.
    const auto save = [&](const QString& costCenter) {
        return attempt([&] { return JournalSplits(db, line).save(percentOf(whole, costCenter, "25")); });
    };
    EXPECT_EQ(save("ADM"), Refusal::ShareTooLarge);
    ASSERT_TRUE(JournalSplits(db, line).remove(1, "OLD"));
    EXPECT_EQ(firstIncomplete(), 2);
    // OLD has just given up these 25 %, yet it cannot be entered again: a stored share may name a
    // cost center that a new one may not.
    EXPECT_EQ(save("OLD"), Refusal::NoCostCenter);
    EXPECT_EQ(save("P2"), Refusal::NoCostCenter);
    ASSERT_TRUE(save("ADM"));
    EXPECT_TRUE(CheckGLCC100(db, journal.SiteID, journal.GLTRSys));

    ASSERT_TRUE(JournalSplits(db, line).remove(2, "P1"));
    // Group 1 is full, but the line counts as split only when every group of its account is, and
    // group 2 has lost its one share.
    EXPECT_FALSE(CheckGLCC100(db, journal.SiteID, journal.GLTRSys));
}

TEST_P(Splits, FollowTheLinesCurrencyAccountAndSideButNotItsAmount)
{
    edit([](GLTRDtl& changed) { changed.CurrencyID = "USD"; });
    // In USD the 8 are worth 80'000 and 8. The percentages stay, and the amounts are taken from
    // the new whole: 25 % is 2, 20'000 and 2.
    EXPECT_EQ(stored(), "OLD 25% 2/20000/2, OPS 75% 6/60000/6, P1 100% 8/80000/8");
    edit([&](GLTRDtl& changed) { changed.COAID = company.account("Travel").COAID; });
    // Travel has no group 2, so the share of P1 goes with the old account.
    EXPECT_EQ(stored(), "OLD 25% 2/20000/2, OPS 75% 6/60000/6");
    edit([](GLTRDtl& changed) { changed.Side_ = "1"; });
    EXPECT_EQ(stored(), "OLD 25% 0/20000/0, OPS 75% 0/60000/0");
    EXPECT_EQ(firstIncomplete(), 0);
    // The shares still total 80'000, one short of the new amount, so the line is reported as
    // incomplete.
    edit([](GLTRDtl& changed) { changed.Amount1 = 80'001; });
    EXPECT_EQ(firstIncomplete(), 2);
    // Its percentages still reach 100 %, but what they miss of the new amount is no rounding: a later edit
    // of the splits leaves that to the user.
    changeSplits(db, line, [](Allocation&) { return Outcome(); }).orThrow();
    EXPECT_EQ(firstIncomplete(), 2);
}

TEST_P(Splits, ATemplateReplacesOnlyItsOwnGroups)
{
    db.insert(KXCCTpl{"HALF", "", line.COAID});
    // The 999 has no say in the result: ADM gets 4, half of the line's 8, just as SLS does.
    db.insert(KXCCTplDtl{"HALF", line.COAID, 1, 1, "ADM", false, 50, 999});
    db.insert(KXCCTplDtl{"HALF", line.COAID, 2, 1, "SLS", true, 50});
    db.insert(KXCCTpl{"TRIP", "", company.account("Travel").COAID});
    // TRIP exists, but for the account Travel, and this line is on Salaries.
    EXPECT_EQ(attempt([&] { return JournalSplits(db, line).applyTemplate("TRIP"); }), Refusal::NoTemplate);
    // The name is found in lower case too. HALF has rows for group 1 alone, so P1 in group 2
    // stays.
    ASSERT_TRUE(JournalSplits(db, line).applyTemplate("half"));
    EXPECT_EQ(stored(), "ADM 50% 4/50000/5, SLS 50% 4/50000/5, P1 100% 8/100000/10");
}

TEST_P(Splits, ShowAllChangesNothingUntilAWholeSetIsCopied)
{
    // The line keeps the rates that it was entered at, and so must its shares.
    company.setRate(3, "EUR", 20000);
    WorkSet set = KX_InsCCIDTemp(db, allocationOf(db, line), 1);
    // Refers to the variable set, so a set that is changed or built anew later is what the next
    // call copies. The allocation it goes into is the one changeSplits supplies.
    const auto copy = [&] {
        return attempt([&] {
            return changeSplits(db, line, [&](Allocation& current) { return KX_CopyCCID(set, current); });
        });
    };
    // Three cost centers can be chosen. OLD makes the fourth row because the line still uses it,
    // and is gone from the set built after its share was replaced.
    EXPECT_EQ(set.rows().size(), 4u);
    EXPECT_EQ(set.total(), (Portion{100, 8}));

    set.toggle("OLD");
    // ADM is now selected but has no share yet, which is what the copy is refused for.
    set.toggle("ADM");
    EXPECT_EQ(copy(), Refusal::ZeroShare);
    set.setShare("ADM", 10, set.amountOf(10));
    EXPECT_EQ(textOf(set.selected()), "ADM 10% 0.8/10000/1, OPS 75% 6/75000/7.5");
    // 10 % and 75 % make 85 %. Prorating then divides 100 % evenly between the two selected rows.
    EXPECT_EQ(copy(), Refusal::SplitsIncomplete);
    set.KX_ProrateCCID();
    ASSERT_TRUE(copy());
    EXPECT_EQ(stored(), "ADM 50% 4/50000/5, OPS 50% 4/50000/5, P1 100% 8/100000/10");

    edit([](GLTRDtl& changed) { changed.Side_ = "2"; });
    // The set was drawn up before the line changed its side and does not fit it any more, so a new
    // one has to be built.
    EXPECT_EQ(copy(), Refusal::SplitsIncomplete);
    set = KX_InsCCIDTemp(db, allocationOf(db, line), 1);
    EXPECT_EQ(set.rows().size(), 3u);
    set.setShare("ADM", 30, set.amountOf(30));
    EXPECT_EQ(textOf(set.selected()), "ADM 30% 0/0/3, OPS 50% 0/0/5");
}

TEST_P(Splits, AGroupAddsUpInAllThreeCurrenciesHoweverItWasFilled)
{
    // 100.0001 EUR at 16,285.37 is 1,628,538.6285 IDR and 162.8539 USD, which no parts share evenly.
    company.setRate(3, "EUR", 16285.37);
    const GLTRDtl odd =
        company.lines(company.journal({{"Salaries", "100.0001", "EUR"}, {"Bank", "-1628538.6285"}})).at(0);
    const Whole whole = allocationOf(db, odd).whole;
    const QStringList centers{"ADM", "OPS", "SLS"};
    const auto showAll = [&](const std::function<void(WorkSet&)>& work) {
        // Holds its own copy of work, since the parameter refers to a temporary that is gone when
        // the returned function runs.
        return [&, work] {
            WorkSet set = KX_InsCCIDTemp(db, allocationOf(db, odd), 1);
            // ADM holds the whole group at first, so it is selected already. This switches it off,
            // and the loop then switches all three on.
            set.toggle("ADM");
            for (const QString& center : centers)
                set.toggle(center);
            work(set);
            changeSplits(db, odd, [&](Allocation& current) { return KX_CopyCCID(set, current); }).orThrow();
        };
    };
    const auto inRowForms = [&](const std::function<Share(const QString&, int)>& shareOf) {
        return [&, shareOf] {
            // ADM fills the group at the start of each case, and no other share would fit beside
            // it.
            JournalSplits(db, odd).remove(1, "ADM").orThrow();
            for (int i = 0; i < centers.size(); ++i)
                JournalSplits(db, odd).save(shareOf(centers[i], i)).orThrow();
        };
    };
    db.insert(KXCCTpl{"PARTS", "", odd.COAID});
    for (const auto& [row, center, percent] : {std::tuple{1, "ADM", 20}, {2, "OPS", 30}, {3, "SLS", 50}})
        db.insert(KXCCTplDtl{"PARTS", odd.COAID, row, 1, center, true, percent});
    const char* percents[] = {"25", "25", "50"};
    // These add up to exactly 100.0001, so a correct split must not gain or lose anything.
    const char* parts[] = {"33.3333", "33.3333", "33.3335"};
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"prorated", showAll([](WorkSet& set) { set.KX_ProrateCCID(); })},
        {"prorated, then the last row saved as shown", showAll([&](WorkSet& set) {
             set.KX_ProrateCCID();
             // The last row carries the rounding remainder. Saving it again with the figures shown
             // must not drop that remainder.
             const Share last = set.selected().back();
             set.setShare(last.costCenter, last.percent, last.amounts.entered(whole.side));
         })},
        {"percentages typed in Show All", showAll([&](WorkSet& set) {
             for (int i = 0; i < centers.size(); ++i)
                 set.setShare(centers[i], Decimal::of(percents[i]), set.amountOf(Decimal::of(percents[i])));
         })},
        {"percentages typed in the row form",
         inRowForms([&](const QString& center, int i) { return percentOf(whole, center, percents[i]); })},
        {"amounts typed in the row form", inRowForms([&](const QString& center, int i) {
             return withAmount({1, center}, Decimal::of(parts[i]), whole);
         })},
        {"a template of 20, 30 and 50 % applied",
         [&] { JournalSplits(db, odd).applyTemplate("PARTS").orThrow(); }},
    };
    for (const auto& [name, fill] : cases) {
        ASSERT_NO_THROW(fill()) << name;
        const std::vector<Share> shares = allocationOf(db, odd).sharesOf(1);
        Amounts total;
        for (const Share& share : shares)
            total += share.amounts;
        // Both totals are dressed up as one share named ALL so that textOf can print and compare
        // the three amounts.
        EXPECT_EQ(textOf({{1, "ALL", true, 100, total}}), textOf({{1, "ALL", true, 100, whole.amounts}}))
            << name << ": " << textOf(shares).toStdString();
        // Gives the whole of group 1 back to ADM, the state that every case starts from.
        changeSplits(db, odd, [](Allocation& current) {
            current.replaceGroup(1, {{1, "ADM", true, 100, current.whole.amounts}});
            return Outcome();
        }).orThrow();
    }

    // The shares follow a new rate of the line, and still add up in it.
    showAll([](WorkSet& set) { set.KX_ProrateCCID(); })();
    company.setRate(3, "EUR", 16285.41);
    GLTRDtl rated = odd;
    // Setting a new company rate does not reach a line that is already entered, so the rate is
    // changed on the line too.
    rated.XRRateAcc = 16285.41;
    changeLine(db, odd, rated, "ANI").orThrow();
    const Allocation followed = allocationOf(db, db.reread(odd));
    // 100.0001 x 16'285.41 is 1'628'542.628541, kept to four places. Checked first, because the
    // sum below would also agree at the old rate.
    ASSERT_EQ(followed.whole.amounts.amount1, Decimal::of("1628542.6285"));
    Amounts total;
    for (const Share& share : followed.sharesOf(1))
        total += share.amounts;
    EXPECT_EQ(textOf({{1, "ALL", true, 100, total}}), textOf({{1, "ALL", true, 100, followed.whole.amounts}}))
        << textOf(followed.sharesOf(1)).toStdString();
}

} // namespace
