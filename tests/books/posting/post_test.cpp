#include "books/posting/ledger_fixture.h"

#include "books/journals/reversal.h"
#include "books/periods/close.h"
#include "books/periods/transfer.h"
#include "books/posting/rules.h"
#include "books/posting/signs.h"
#include "books/records/cost_centers.h"

namespace books {
namespace {

using support::Line;

const std::vector<Line> rent{{"Rent", "500"}, {"Bank", "-500"}};
const std::vector<Line> rentOfAnother{{"Rent 02", "500"}, {"Bank", "-500"}};

class Posting : public LedgerFixture {
protected:
    void expectRefusal(const GLTRHdr& journal, Refusal refusal)
    {
        EXPECT_EQ(attempt([&] { return GL_PostJournal(db, journal, "SUPER"); }), refusal);
    }

    /// Stands for a row that changed behind the routines' backs; the journal is taken away afterwards.
    void expectRefusalAfter(const QString& damage, Refusal refusal)
    {
        SCOPED_TRACE(damage.toStdString());
        const GLTRHdr journal = company.approved({{"Travel", "500"}, {"Bank", "-500"}});
        db.execute(db::Sql(damage, JournalKey(journal).rows()));
        expectRefusal(journal, refusal);
        db.remove(journal);
    }
};
ON_BOTH_ENGINES(Posting);

TEST_P(Posting, AddsLinesAndSplitsAndUnpostingTakesThemBack)
{
    posted({{"Bank", "70000"}, {"Capital", "-70000"}});
    const GLTRHdr journal = company.approved({{.account = "Travel",
                                               .amount = "9",
                                               .currency = "USD",
                                               .splits = {{1, "ADM", "60"}, {1, "OPS", "40"}},
                                               .statistical = "3"},
                                              {"Bank", "-90000"}});
    const QString before = company.snapshot();

    ASSERT_TRUE(GL_PostJournal(db, journal, "SUPER"));
    EXPECT_EQ(movement("Travel"), "9 / 90000 / 9");
    EXPECT_EQ(balance("Travel").StatDr, 3);
    EXPECT_EQ(balance("Bank").Dr1, 70000);
    EXPECT_EQ(balance("Bank").Cr1, 90000);
    EXPECT_EQ(departmentBalance("Travel", "ADM").Dr1, 54000);
    EXPECT_EQ(departmentBalance("Travel", "OPS").Dr2, Decimal::of("3.6"));
    expectRefusal(journal, Refusal::Posted);

    ASSERT_TRUE(GL_UnPostJournal(db, journal));
    EXPECT_EQ(company.snapshot(), before);
    EXPECT_EQ(GL_UnPostJournal(db, journal), Refusal::NotPosted);
}

TEST_P(Posting, ACostCenterOfAnyCharactersKeepsItsBalanceUnderItsOwnName)
{
    const QString odd = QString("Q\"\\\t") + QChar(0xE9);
    db.insert(GLCostCenter{1, odd, "Quoted"});
    const GLTRHdr journal = company.approved(
        {{.account = "Travel", .amount = "90.5", .splits = {{1, odd, "60"}, {1, "OPS", "40"}}},
         {"Bank", "-90.5"}});

    ASSERT_TRUE(GL_PostJournal(db, journal, "SUPER"));
    EXPECT_EQ(departmentBalance("Travel", odd).Dr1, Decimal::of("54.3"));
    EXPECT_EQ(departmentBalance("Travel", "OPS").Dr1, Decimal::of("36.2"));
    ASSERT_TRUE(GL_UnPostJournal(db, journal));
    EXPECT_FALSE(db.find<GLTransCCBalance>(company.account("Travel").COAID, 3, 1, odd));
}

TEST_P(Posting, EachRefusalChangesNothing)
{
    expectRefusal(company.journal(rent), Refusal::NotApproved);
    expectRefusal(company.approved(rent, {.type = "BJ"}), Refusal::Budget);

    db.execute("INSERT INTO GLCostCenter (CC_No, CC_ID) VALUES (1, '0') ON CONFLICT DO NOTHING");
    expectRefusalAfter("UPDATE GLTRHdr SET Void_ = 1 WHERE ?", Refusal::Void);
    expectRefusalAfter("UPDATE GLTRHdr SET BatchID = NULL WHERE ?", Refusal::NoBatch);
    expectRefusalAfter("UPDATE GLTRHdr SET TRDate = '2017-04-01' WHERE ?", Refusal::DateOutsidePeriod);
    expectRefusalAfter("DELETE FROM GLTRDtl WHERE ?", Refusal::NoLines);
    expectRefusalAfter("UPDATE GLTRDtl SET Amount1 = 0 WHERE DC = 'C' AND ?", Refusal::Unbalanced);
    expectRefusalAfter("UPDATE GLTRDtl SET Amount2 = 0 WHERE DC = 'C' AND ?", Refusal::Unbalanced);
    expectRefusalAfter("DELETE FROM GLTRCCDtl WHERE ?", Refusal::SplitsIncomplete);
    expectRefusalAfter("UPDATE GLTRCCDtl SET CC_ID = '0' WHERE ?", Refusal::DefaultCostCenter);
    {
        // The line without splits is numbered 0, by which the splits' own check names no line: the journal is
        // refused all the same.
        const GLTRHdr journal = company.approved({{"Travel", "500"}, {"Bank", "-500"}});
        db.execute(db::Sql("DELETE FROM GLTRCCDtl WHERE ?", JournalKey(journal).rows()));
        db.execute(
            db::Sql("UPDATE GLTRDtl SET GLDetSys = 0 WHERE GLDetSys = 1 AND ?", JournalKey(journal).rows()));
        expectRefusal(journal, Refusal::SplitsIncomplete);
        EXPECT_FALSE(db.reread(journal).Posted);
        db.remove(journal);
    }

    // A period that lacks either of its dates holds no journal's date.
    const GLTRHdr inMarch = company.approved(rent);
    for (const QString date : {"StartDate", "EndDate"}) {
        SCOPED_TRACE(date.toStdString());
        const KXPeriod march = company.period(3);
        db.execute("UPDATE KXPeriod SET " + date + " = NULL WHERE PeriodID = 3");
        expectRefusal(inMarch, Refusal::DateOutsidePeriod);
        db.update(db.get<KXPeriod>(3), march);
    }

    const GLTRHdr waiting = company.approved(rent, {.period = 4});
    const GLTRHdr done = posted(rent, {.period = 4});
    company.setPeriodStatus(4, 1);
    expectRefusal(waiting, Refusal::PeriodClosed);
    EXPECT_EQ(GL_UnPostJournal(db, done), Refusal::PeriodClosed);
    company.setPeriodStatus(4, 0);
}

TEST_P(Posting, EveryRuleRefusesOnEachPathAndIsReported)
{
    db.execute("INSERT INTO GLCostCenter (CC_No, CC_ID) VALUES (1, '0') ON CONFLICT DO NOTHING");
    db.remove(db.get<GLXEntity>("01", "03"));
    const auto damaged = [&](const QString& damage) {
        return [this, damage] {
            const GLTRHdr journal = company.approved({{"Travel", "500"}, {"Bank", "-500"}});
            db.execute(db::Sql(damage, JournalKey(journal).rows()));
            return db.reread(journal);
        };
    };
    const std::map<Refusal, std::function<GLTRHdr()>> journalBreaking{
        {Refusal::Posted, [&] { return posted(rent); }},
        {Refusal::Void, damaged("UPDATE GLTRHdr SET Void_ = 1 WHERE ?")},
        {Refusal::NotApproved, [&] { return company.journal(rent); }},
        {Refusal::Budget, [&] { return company.approved(rent, {.type = "BJ"}); }},
        {Refusal::PeriodClosed,
         [&] {
             const GLTRHdr journal = company.approved(rent, {.period = 4});
             company.setPeriodStatus(4, 1);
             return journal;
         }},
        {Refusal::NoBatch, damaged("UPDATE GLTRHdr SET BatchID = NULL WHERE ?")},
        {Refusal::DateOutsidePeriod, damaged("UPDATE GLTRHdr SET TRDate = '2017-04-01' WHERE ?")},
        {Refusal::NoLines, damaged("DELETE FROM GLTRDtl WHERE ?")},
        {Refusal::Unbalanced, damaged("UPDATE GLTRDtl SET Amount2 = 0 WHERE DC = 'C' AND ?")},
        {Refusal::SplitsIncomplete, damaged("DELETE FROM GLTRCCDtl WHERE ?")},
        {Refusal::DefaultCostCenter, damaged("UPDATE GLTRCCDtl SET CC_ID = '0' WHERE ?")},
        {Refusal::NoInterEntityAccounts,
         [&] {
             return company.approved({{"Rent 03", "7"}, {"Bank", "-7"}});
         }},
    };
    const auto check = [&](Refusal refusal, bool onTheLines) {
        SCOPED_TRACE(Outcome(refusal).sentence().toStdString());
        const auto make = journalBreaking.find(refusal);
        ASSERT_NE(make, journalBreaking.end()) << "no journal here breaks this rule";
        const GLTRHdr journal = make->second();
        const bool wasPosted = journal.Posted;
        EXPECT_EQ(attempt([&] { return GL_PostJournal(db, journal, "SUPER"); }).refusal, refusal);
        EXPECT_EQ(db.reread(journal).Posted, wasPosted);
        // A run of several journals skips it and counts it as failed.
        if (onTheLines) {
            const GLTRHdr fine = company.approved(rent);
            EXPECT_EQ(GL_BatchPostJournal(db, wholePeriod(3), false), (BatchResult{1, 1}));
            EXPECT_FALSE(db.reread(journal).Posted);
            ASSERT_TRUE(GL_UnPostJournal(db, fine));
            db.remove(db.reread(fine));
        }
        if (wasPosted) {
            ASSERT_TRUE(GL_UnPostJournal(db, journal));
        }
        db.remove(db.reread(journal));
    };
    for (const HeaderRule& rule : headerRules())
        check(rule.refusal, false);
    for (const LineRule& rule : lineRules())
        check(rule.refusal, true);
}

TEST(PostingRules, EachRuleOnTheHeaderJudgesAloneWithoutAPeriod)
{
    // A journal that breaks none of the rules on the header but has no period, which once held its date:
    // asked one by one, no rule leans on another having been asked first, nor reads what the period left.
    const Header header{.approved = true, .inBatch = true, .date = QDate(2017, 3, 15)};
    std::optional<KXPeriod> gone = KXPeriod{.StartDate = QDate(2017, 3, 1), .EndDate = QDate(2017, 3, 31)};
    gone.reset();
    for (const HeaderRule& rule : headerRules()) {
        SCOPED_TRACE(Outcome(rule.refusal).sentence().toStdString());
        const bool aboutThePeriod =
            rule.refusal == Refusal::PeriodClosed || rule.refusal == Refusal::DateOutsidePeriod;
        EXPECT_EQ(rule.breaks(header, gone), aboutThePeriod);
    }
}

TEST_P(Posting, APageTakenWholeButForOneJournalMarksTheOthersAlone)
{
    // Three journals in a row, of which the middle one reaches an entity without the accounts to balance it:
    // the page is marked by its range of ids, less that one.
    db.remove(db.get<GLXEntity>("01", "03"));
    const GLTRHdr first = company.approved(rent);
    const GLTRHdr refused = company.approved({{"Rent 03", "7"}, {"Bank", "-7"}});
    const GLTRHdr last = company.approved(rent);
    ASSERT_EQ(last.GLTRSys - first.GLTRSys, 2);

    EXPECT_EQ(GL_BatchPostJournal(db, wholePeriod(3), false), (BatchResult{2, 1}));
    EXPECT_FALSE(db.reread(refused).Posted);
    EXPECT_TRUE(db.reread(first).Posted && db.reread(last).Posted);
    EXPECT_EQ(movement("Bank"), "-1000 / -1000 / -0.1");
}

TEST_P(Posting, ACostCenterOfTheSameIdInTwoGroupsKeepsABalanceInEach)
{
    db.insert(GLCostCenter{2, "ADM", "Administration project"});
    const GLTRHdr journal =
        posted({{.account = "Salaries", .amount = "1000", .splits = {{1, "ADM", "100"}, {2, "ADM", "100"}}},
                {"Bank", "-1000"}});
    const int salaries = company.account("Salaries").COAID;
    for (const int group : {1, 2}) {
        EXPECT_EQ(db.get<GLTransCCBalance>(salaries, 3, group, "ADM").Dr1, 1000) << group;
    }
    EXPECT_EQ(GL_CheckCCBal(db, 3), 0);
    ASSERT_TRUE(GL_UnPostJournal(db, journal));
    EXPECT_EQ(db.count<GLTransCCBalance>(), 0);
}

TEST_P(Posting, AJournalAcrossThreeEntitiesBalancesInEach)
{
    const GLTRHdr journal =
        company.approved({{"Rent 02", "300000"}, {"Bank 03", "-100000"}, {"Bank", "-200000"}});
    const QString before = company.snapshot();

    ASSERT_TRUE(GL_PostJournal(db, journal, "SUPER"));
    EXPECT_THAT(linesOf(journal, "InterEntity_ = 1"),
                ElementsAre("02.2900 C B 300000 / 300000 / 30", "01.1900 D B 300000 / 300000 / 30",
                            "03.1900 D B 100000 / 100000 / 10", "01.2900 C B 100000 / 100000 / 10"));
    EXPECT_EQ(movement("Due To 02"), "-300000 / -300000 / -30");

    ASSERT_TRUE(GL_UnPostJournal(db, journal));
    EXPECT_EQ(company.snapshot(), before);
}

TEST_P(Posting, InterEntityNetsOnOppositeSidesGetALineEach)
{
    const GLTRHdr journal = posted({{.account = "Rent 02", .amount = "700", .side = "1"},
                                    {.account = "Bank", .amount = "-700", .side = "1"},
                                    {.account = "Rent 02", .amount = "-2", .side = "2"},
                                    {.account = "Bank", .amount = "2", .side = "2"}});
    EXPECT_THAT(linesOf(journal, "InterEntity_ = 1"),
                ElementsAre("02.2900 C 1 0 / 700 / 0", "01.1900 D 1 0 / 700 / 0", "02.1900 D 2 0 / 0 / 2",
                            "01.2900 C 2 0 / 0 / 2"));
}

TEST_P(Posting, InterEntityAccountsMustBeOwnAndUnblockedBothWays)
{
    const GLTRHdr journal = company.approved(rentOfAnother);
    const auto pair = db.get<GLXEntity>("02", "01");

    company.change(company.account("Due From"), [](GLCOA& account) { account.Blocked = true; });
    expectRefusal(journal, Refusal::NoInterEntityAccounts);
    company.change(company.account("Due From"), [](GLCOA& account) { account.Blocked = false; });

    company.change(pair, [&](GLXEntity& row) { row.COAID_CR = company.account("Due To").COAID; });
    expectRefusal(journal, Refusal::NoInterEntityAccounts);

    db.remove(pair);
    expectRefusal(journal, Refusal::NoInterEntityAccounts);
    EXPECT_THAT(linesOf(posted({{"Rent 02", "500"}, {"Bank 02", "-500"}}), "InterEntity_ = 1"), IsEmpty());
}

TEST_P(Posting, AReversalCancelsInAllThreeCurrencies)
{
    const GLTRHdr journal =
        posted({{.account = "Travel 02", .amount = "80", .currency = "EUR", .splits = {{1, "OPS", "100"}}},
                {"Bank EUR", "-80"}});
    EXPECT_EQ(movement("Travel 02"), "80 / 1000000 / 100");

    company.setRate(4, "EUR", 13000);
    company.setRate(4, "USD", 9000);
    const GLTRHdr reversal = GL_RevJournal(db, journal, QDate(2017, 4, 1), {"RV"}, "CLERK");
    ASSERT_TRUE(GL_PostJournal(db, company.approve(reversal), "SUPER"));
    EXPECT_EQ(movement("Travel 02", 4), "-80 / -1000000 / -100");

    GLCreate_TransferBalance(db, 3);
    GLCreate_TransferBalance(db, 4);
    for (const char* account : {"Travel 02", "Bank EUR"})
        EXPECT_EQ(beginning(account, 5), "0 / 0 / 0") << account;
    EXPECT_EQ(departmentBalance("Travel 02", "OPS", 5), GLTransCCBalance{});
    // Each direction has its own inter-entity account, so these two cancel each other.
    EXPECT_EQ(beginning("Due From", 5), beginning("Due To", 5));
}

TEST_P(Posting, AnOverflowingBalanceTakesTheWholePostingBackAndNamesItsAccount)
{
    const QString refusal = "Posting would take the balance of account %1 in period 3 out of range.";
    const QString rentCode = company.account("Rent").Code;

    // The stored balance and the run's movement are each in range, but not their sum.
    posted({{"Rent", "600000000000000"}, {"Bank", "-600000000000000"}});
    const GLTRHdr second = company.approved({{"Rent", "600000000000000"}, {"Capital", "-600000000000000"}});
    EXPECT_EQ(refusalOf([&] { (void)GL_PostJournal(db, second, "SUPER"); }), refusal.arg(rentCode));
    db.remove(second);

    // The run's own sum leaves the range on another account, before anything is written.
    for (int journal = 0; journal < 12; ++journal)
        company.approved({{"Travel", "99999999999999.99"}, {"Capital", "-99999999999999.99"}});
    EXPECT_EQ(refusalOf([&] { (void)GL_BatchPostJournal(db, wholePeriod(3), false); }),
              refusal.arg(company.account("Travel").Code));
}

TEST_P(Posting, AJournalWhoseOwnAmountsLeaveTheRangeNamesWhatLeavesIt)
{
    const QString most = "500000000000000";
    const QString least = "-" + most;
    const struct {
        const char* what;
        std::vector<Line> lines;
        /// The account named, or none when it is the journal.
        QString account;
        /// A file refuses to store a journal whose running total leaves the range.
        bool storedOnFile = true;
    } cases[] = {
        {"one account of another entity, twice",
         {{"Rent 02", most}, {"Bank", least}, {"Rent 02", most}, {"Capital", least}},
         "Rent 02"},
        {"two accounts of another entity, each in range",
         {{"Rent 02", most}, {"Bank", least}, {"Travel 02", most}, {"Capital", least}},
         {}},
        {"two debits on one account",
         {{"Rent", most}, {"Rent", most}, {"Bank", least}, {"Capital", least}},
         "Rent",
         false},
    };
    for (const auto& each : cases) {
        if (!each.storedOnFile && engine() == db::Engine::SQLite)
            continue;
        SCOPED_TRACE(each.what);
        const GLTRHdr journal = company.approved(each.lines);
        const QString refusal =
            each.account.isEmpty()
                ? QString("Posting would take the total of journal %1 out of range.").arg(journal.JournalNo)
                : QString("Posting would take the balance of account %1 in period 3 out of range.")
                      .arg(company.account(each.account).Code);
        EXPECT_EQ(refusalOf([&] { (void)GL_PostJournal(db, journal, "SUPER"); }), refusal);
        EXPECT_EQ(refusalOf([&] { (void)GL_BatchPostJournal(db, wholePeriod(3), false); }), refusal);
        db.remove(journal);
    }

    // Whatever the order of its lines, a journal whose every sum stays in range posts: its debits together
    // are stored nowhere.
    const std::pair<const char*, std::vector<Line>> balanced[] = {
        {"debits first", {{"Rent", most}, {"Travel", most}, {"Bank", least}, {"Capital", least}}},
        {"each debit with its credit",
         {{"Rent", most}, {"Bank", least}, {"Travel", most}, {"Capital", least}}},
    };
    for (const auto& [order, lines] : balanced) {
        SCOPED_TRACE(order);
        if (engine() == db::Engine::SQLite && QString(order) == "debits first")
            continue;
        const GLTRHdr journal = company.approved(lines);
        EXPECT_TRUE(GL_PostJournal(db, journal, "SUPER"));
        EXPECT_TRUE(db.reread(journal).Posted);
        EXPECT_EQ(GL_UnPostJournal(db, journal), Refusal::None);
        db.remove(journal);
    }
}

TEST_P(Posting, TheTransferFollowsWheneverTheJournalEndsUpPosted)
{
    const GLTRHdr journal = company.approved(rent);
    EXPECT_TRUE(postAndTransfer(db, journal, Direction::Post, 3, "SUPER").posted);
    EXPECT_EQ(balance("Rent", 4).Begin1, 500);

    EXPECT_FALSE(postAndTransfer(db, journal, Direction::Unpost, 3, "SUPER").posted);
    EXPECT_EQ(balance("Rent", 4).Begin1, 500);

    const PostingResult last =
        postAndTransfer(db, company.approved(rent, {.period = 24}), Direction::Post, 24, "SUPER");
    EXPECT_TRUE(last.posted && last.nextPeriodMissing);

    company.change(company.period(5), [](KXPeriod& period) { period.GLTransfer_ = false; });
    EXPECT_TRUE(
        postAndTransfer(db, company.approved(rent, {.period = 5}), Direction::Post, 5, "SUPER").posted);
    EXPECT_EQ(balance("Rent", 6), GLBalance{});
}

TEST_P(Posting, ABatchSkipsWhatIsRefusedAndCountsItAsFailed)
{
    db.remove(db.get<GLXEntity>("01", "03"));
    company.approved(rent);
    company.approved(rentOfAnother, {.site = "BR"});
    company.approved({{"Rent 03", "7"}, {"Bank", "-7"}});
    company.journal(rent);
    company.approved(rent, {.type = "BJ"});
    company.approved(rent, {.period = 4});

    EXPECT_EQ(GL_BatchPostJournal(db, wholePeriod(3), true), (BatchResult{2, 2}));
    EXPECT_EQ(movement("Bank"), "-1000 / -1000 / -0.1");
    EXPECT_EQ(beginning("Due To 02", 4), "500 / 500 / 0.05");
    EXPECT_EQ(movement("Bank", 4), "0 / 0 / 0");

    EXPECT_EQ(GL_BatchUnPostJournal(db, wholePeriod(3), true), (BatchResult{2, 0}));
    EXPECT_EQ(db.count<GLBalance>(), 0);
}

TEST_P(Posting, ARunOfManyPagesTakesEveryJournalWhereverItLies)
{
    db.remove(db.get<GLXEntity>("01", "03"));
    db.execute("INSERT INTO GLCostCenter (CC_No, CC_ID) VALUES (1, '0') ON CONFLICT DO NOTHING");
    company.approved(rent);
    company.approved(rentOfAnother, {.site = "BR"});
    company.approved({{"Rent 03", "7"}, {"Bank", "-7"}});
    const GLTRHdr onDefault = company.approved({{"Travel", "500"}, {"Bank", "-500"}});
    db.execute(db::Sql("UPDATE GLTRCCDtl SET CC_ID = '0' WHERE ?", JournalKey(onDefault).rows()));
    // Journals that the rules on the header refuse, so many that the others lie sparse among them.
    for (int unapproved = 0; unapproved < 3; ++unapproved)
        company.journal(rent);

    // Copies with numbers of their own, so many that the run is read in several pages, each of which holds
    // all five kinds somewhere.
    const int copies = 1'500;
    const int step = db.value<int>("SELECT max(GLTRSys) FROM GLTRHdr");
    for (const db::Table* table : {&GLTRHdr::table(), &GLTRDtl::table(), &GLTRCCDtl::table()}) {
        QStringList names;
        QStringList values;
        for (const db::Column& column : table->columns) {
            names << column.name;
            values << (column.name == "GLTRSys" ? "t.GLTRSys + copies.n * " + QString::number(step)
                       : column.name == "JournalNo"
                           ? "'C' || CAST(t.GLTRSys + copies.n * " + QString::number(step) + " AS TEXT)"
                           : "t." + column.name);
        }
        db.execute(
            db::Sql(QString("WITH RECURSIVE copies (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copies "
                            "WHERE n < ?) INSERT INTO %1 (%2) SELECT %3 FROM %1 t CROSS JOIN copies")
                        .arg(table->name, names.join(", "), values.join(", ")),
                    copies));
    }

    const int each = copies + 1;
    EXPECT_EQ(GL_BatchPostJournal(db, wholePeriod(3), false), (BatchResult{2 * each, 5 * each}));
    EXPECT_EQ(balance("Bank").Cr1, 1000 * each);
    EXPECT_EQ(balance("Rent").Dr1, 500 * each);
    EXPECT_EQ(db.count<GLTRDtl>("InterEntity_ = 1"), 2 * each);
    EXPECT_EQ(db.count<GLTRHdr>(db::Sql("Posted = 1 AND SiteID = ? AND GLTRSys % ? = ?", onDefault.SiteID,
                                        step, onDefault.GLTRSys % step)),
              0);
    EXPECT_EQ(db.count<GLTRHdr>("Posted = 1"), 2 * each);

    EXPECT_EQ(GL_BatchUnPostJournal(db, wholePeriod(3), false), (BatchResult{2 * each, 0}));
    EXPECT_EQ(db.count<GLBalance>(), 0);
    EXPECT_EQ(db.count<GLTRDtl>("InterEntity_ = 1"), 0);
}

TEST_P(Posting, EveryBoundOfARangeAndTheLoginsListsNarrowIt)
{
    company.approved(rent, {.type = "GM", .number = "m7"});
    const std::vector<std::function<void(PostingRange&)>> narrowings{
        [](auto& range) { range.lastDate = QDate(2017, 3, 14); },
        [](auto& range) { range.lastBatch = "AUX"; },
        [](auto& range) { range.firstType = "GS"; },
        [](auto& range) { range.firstEntity = "02"; },
        [](auto& range) { range.lastNumber = "M6"; },
    };
    for (const auto& narrow : narrowings) {
        PostingRange range = wholePeriod(3);
        narrow(range);
        EXPECT_EQ(GL_BatchPostJournal(db, range, false), BatchResult{});
    }

    db.remove(GLJournalTypeUsers{"GM", "ANI"});
    db.remove(GLBatchUsers{"MAIN", "BUDI"});
    for (const auto& [login, done] : {std::pair("ANI", 0), {"BUDI", 0}, {"CLERK", 1}}) {
        PostingRange range = wholePeriod(3);
        range.login = login;
        EXPECT_EQ(GL_BatchPostJournal(db, range, false), (BatchResult{done, 0})) << login;
    }
    EXPECT_FALSE(postableTypes(db, "CLERK").contains("BJ"));
}

TEST_P(Posting, ARangeAcrossPeriodsTakesWhatItsDatesHoldInEach)
{
    for (const auto& [period, day] : {std::pair(3, 9), {3, 10}, {4, 20}, {4, 21}, {5, 1}})
        company.approved(rent, {.period = period, .date = QDate(2017, period, day)});
    posted(rent, {.period = 4, .date = QDate(2017, 4, 2)});

    PostingRange range = wholePeriod(3);
    range.firstDate = QDate(2017, 3, 10);
    range.lastDate = QDate(2017, 4, 20);
    EXPECT_EQ(GL_BatchPostJournal(db, range, false), (BatchResult{2, 0}));
    EXPECT_EQ(movement("Rent", 3), "500 / 500 / 0.05");
    EXPECT_EQ(movement("Rent", 4), "1000 / 1000 / 0.1");
    EXPECT_EQ(movement("Rent", 5), "0 / 0 / 0");

    range.lastDate = QDate(2017, 5, 31);
    EXPECT_EQ(GL_BatchUnPostJournal(db, range, false), (BatchResult{3, 0}));
    EXPECT_EQ(db.count<GLTRHdr>("Posted = 1"), 0);
}

TEST_P(Posting, BeginningsKeepTheirMeaningWhenAnAccountChangesSides)
{
    posted({{"Travel", "500"}, {"Bank", "-500"}});
    GLCreate_TransferBalance(db, 3);

    const GLCOA travel =
        company.change(company.account("Travel"), [](GLCOA& account) { account.AccType = "R"; });
    followAccountType(db, travel.COAID, "X", "R");
    EXPECT_EQ(db.get<vGLBalanceSummary>(travel.COAID, 4).Ending1, 500);
    EXPECT_EQ(departmentBalance("Travel", "ADM", 4).Begin1, -500);
}

} // namespace
} // namespace books
