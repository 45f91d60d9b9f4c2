/*
 * Fills the sample books with journals by sending them through the same steps as real ones: enter,
 * approve, post and close. Month holds the work of one period, and its amounts come from the
 * period number, so each run gives the same figures. addJournals() first budgets periods 13 to 24,
 * then opens the books and takes the past months in order, closing each before the next begins.
 * The current month is traded but stays open, with journals left in various states.
 */
#include "app/sample/sample.h"
#include "books/approval/journal_approval.h"
#include "books/forex/forex.h"
#include "books/journals/generated.h"
#include "books/journals/header.h"
#include "books/journals/reversal.h"
#include "books/periods/close.h"
#include "books/periods/closing_rate.h"
#include "books/periods/transfer.h"
#include "books/posting/post.h"
#include "books/records/templates.h"

namespace app::sample {
namespace {

using namespace books;

/// A credit is negative. Rupiah are counted in millions.
struct Line {
    // The number within the entity, such as "1100"; the entity comes from the line or, when that
    // is empty, from the entry.
    QString account;
    int amount;
    std::vector<Share> splits;
    QString currency = "IDR";
    QString entity;
};

struct Entry {
    int day;
    QString remarks;
    QString type = "GJ";
    QString entity = "01";
    QString batch = "MAIN";
};

// The shares of each cost-center group add up to 100. byTrips splits the same amount twice, 100 in
// group 1 and 60 + 40 in group 2.
const std::vector<Share> byHeads{{1, "ADM", true, 25}, {1, "SLS", true, 45}, {1, "WHS", true, 30}};
const std::vector<Share> byFloor{{1, "ADM", true, 30}, {1, "WHS", true, 70}};
const std::vector<Share> byTrips{{1, "SLS", true, 100}, {2, "JAVA", true, 60}, {2, "SUM", true, 40}};

class Month {
public:
    Month(const Sample& sample, int period) : sample_(sample), db_(sample.db), period_(period) {}

    void open() const
    {
        // The amounts of an entry must come to zero: 1500 + 900 + 1800 - 700 - 3500 = 0.
        post(enter({1, "Opening balances", "OB"},
                   {{"1100", 1500}, {"1400", 900}, {"1600", 1800}, {"2000", -700}, {"3000", -3500}}));
        post(enter({1, "Opening balances", "OB", "02"}, {{"1100", 400}, {"1600", 600}, {"3000", -1000}}));
    }

    void trade() const
    {
        // Swings by up to 70 around the usual sales. Period 2 has 924 + 35 * (14 % 5) - 70 = 994,
        // and cost is cut to a whole number: 994 * 62 / 100 = 616.
        const int sales = usualSales() + 35 * (period_ * 7 % 5) - 70;
        const int cost = sales * 62 / 100;
        const int exports = 6000 + 250 * (period_ % 7);
        post(enter({2, "Rent for the month"}, {{"6100", 45, byFloor}, {"1100", -45}}));
        // Buys 10 more than the month's sales use up, so inventory grows by 10 a month and does
        // not run out. Suppliers are paid the cost alone, so payables grow by 10 as well.
        post(enter({5, "Goods bought on account"}, {{"1400", cost + 10}, {"2000", -cost - 10}}));
        post(enter({12, "Sales to wholesalers"},
                   {{"1200", sales}, {"4000", -sales}, {"5000", cost}, {"1400", -cost}}));
        post(enter({14, "Export to Singapore, paid in dollars"},
                   {{"1110", exports, {}, "USD"}, {"4100", -exports, {}, "USD"}}));
        post(enter({18, "Receipts from customers"}, {{"1100", sales - 20}, {"1200", 20 - sales}}));
        post(enter({20, "Suppliers paid", "PJ"}, {{"2000", cost}, {"1100", -cost}}));
        post(enter({22, "Freight services", "GJ", "02"}, {{"1100", 120}, {"4000", -120}}));
        // Company 01 pays the warehouse staff of 02 too, so this entry balances only over both
        // companies: 210 + 60 - 270.
        post(enter(
            {25, "Salaries of both companies", "PJ", "01", "PAYROLL"},
            {{"6000", 210, byHeads}, {"6000", 60, {{1, "WHS", true, 100}}, "IDR", "02"}, {"1100", -270}}));
        post(enter({26, "Travel and utilities"},
                   {{"6200", 18 + period_ % 4, byTrips}, {"6300", 12}, {"1100", -30 - period_ % 4}}));
    }

    // Hands the journal back because addJournals() makes the last one the model for a recurring
    // journal.
    GLTRHdr depreciate() const { return post(enter({28, "Depreciation"}, {{"6400", 15}, {"1690", -15}})); }

    void budget() const
    {
        const int sales = usualSales() + 20;
        // Approved but not posted. The bank line takes the balance: in period 13 sales are 1076,
        // so it is 261 against income of 1306 and costs of 1045.
        approve(enter({1, "Budget for the month", "BJ"}, {{"4000", -sales - 120},
                                                          {"4100", -110},
                                                          {"5000", 680},
                                                          {"6000", 275, byHeads},
                                                          {"6100", 45, byFloor},
                                                          {"6300", 30},
                                                          {"6400", 15},
                                                          {"1100", sales - 815}}));
    }

    void close() const
    {
        const auto period = db_.get<KXPeriod>(period_);
        // The order matters: the closing rate is set before the forex step, the year-end closing
        // runs only in a period marked for it, and the period is closed last, when nothing more
        // has to be done in it.
        if (!setClosingRate(db_, period_, ratePeriodFor(db_, "STD", period.EndDate)))
            throw core::Error("The sample's closing rate could not be set.");
        Create_UFXAllEntity(db_, "HQ", period_, sample_.supervisor);
        if (period.YearEnd_)
            GL_YearEndClosing(db_, period_);
        closeInTurn(db_, period_, PeriodStatus::Closed);
    }

    /// A journal in each of the other states.
    void leaveWorkUnderWay() const
    {
        const GLTRHdr accrual = post(enter({27, "Audit fee accrued"}, {{"6300", 40}, {"2100", -40}}));
        // The reversal is dated the first day of the next period, so it is left out when there is
        // no such period.
        if (db_.find<KXPeriod>(period_ + 1))
            markForReversal(db_, accrual, sample_.day(period_ + 1, 1)).orThrow();

        const GLTRHdr cash = approve(enter({27, "Cash drawn for the office"}, {{"1000", 25}, {"1100", -25}}));
        // Taken back and approved again, which ends in an approved journal that is not posted.
        unapproveJournal(db_, cash, 1, {sample_.supervisor}).orThrow();
        approve(cash);

        const GLTRHdr forklift =
            enter({27, "Forklift for the warehouse", "PJ"}, {{"1600", 185}, {"1100", -185}});
        // The PJ type asks for two approvers in turn. With the first one alone, the forklift stays
        // half approved, while the trade fair below has no approval yet.
        approveJournal(db_, forklift, approvers.front()).orThrow();
        enter({28, "Trade fair in Medan", "PJ"}, {{"6200", 32, byTrips}, {"1100", -32}});
        enter({28, "Stock count difference"}, {{"5000", 4}, {"1400", -4}});
        voidJournal(db_, enter({28, "Entered twice"}, {{"6300", 12}, {"1100", -12}}), clerk).orThrow();
    }

private:
    int usualSales() const { return 900 + 12 * period_; }

    GLTRHdr enter(const Entry& entry, const std::vector<Line>& lines) const
    {
        JournalDraft draft{withRatesOfDate(db_, {.SiteID = "HQ",
                                                 .EntityID = entry.entity,
                                                 .PeriodID = period_,
                                                 .TRDate = sample_.day(period_, entry.day),
                                                 .BatchID = entry.batch,
                                                 .JournalType = entry.type,
                                                 .Remarks = entry.remarks})};
        // Needs the draft's header first, since withRatesOfDate() settles which rate period
        // applies.
        const RateTable rates(db_, draft.header.XRPeriod);
        Decimal net2;
        for (const Line& line : lines) {
            const GLCOA account =
                sample_.account(line.account, line.entity.isEmpty() ? entry.entity : line.entity);
            // Rupiah amounts are scaled up and others taken as they are: 45 becomes 45,000,000,
            // but 6250 dollars stay 6250.
            const Decimal amount = Decimal(line.amount) * (line.currency == "IDR" ? 1'000'000 : 1);
            DraftLine drafted = draftLine(account.COAID, line.currency, amount, rates);
            drafted.line.Description = entry.remarks;
            // The last line takes what rounding has left in the second currency.
            if (&line == &lines.back())
                drafted.line.Amount2 = net2.abs();
            // Amount2 has no sign, so the sign comes from the line. If two debits round to 64.52
            // and 32.26, net2 is 96.78, and a closing credit gets just that, even if its own
            // rounding gave 96.77.
            net2 += line.amount < 0 ? -drafted.line.Amount2 : drafted.line.Amount2;
            // Comes after the correction above, so that the shares are cut from the final amounts.
            drafted.splits = spread(line.splits, drafted.whole(rates.standardRate()));
            draft.lines.push_back(drafted);
        }
        return createJournal(db_, draft, clerk);
    }

    GLTRHdr approve(const GLTRHdr& journal) const
    {
        // Approves in the name of each approver that the journal's rows list, and stops with an
        // exception at the first refusal. The header is returned as it came in, not read again.
        for (const ApprovalRow& row : approvalRows(db_, documentOf(journal)))
            approveJournal(db_, journal, row.ApproverID).orThrow();
        return journal;
    }

    GLTRHdr post(const GLTRHdr& journal) const
    {
        GL_PostJournal(db_, approve(journal), sample_.supervisor).orThrow();
        return journal;
    }

    const Sample& sample_;
    db::Database& db_;
    int period_;
};

} // namespace

void addJournals(const Sample& sample)
{
    constexpr int firstOfThisYear = 13;
    constexpr int lastOfThisYear = 24;
    for (int period = firstOfThisYear; period <= lastOfThisYear; ++period)
        Month(sample, period).budget();

    // Has to come before the loop, which closes period 1.
    Month(sample, 1).open();
    GLTRHdr depreciation;
    for (int period = 1; period < sample.currentPeriod; ++period) {
        const Month month(sample, period);
        month.trade();
        depreciation = month.depreciate();
        month.close();
    }
    // The current month gets no depreciation of its own below. This entry offers the last closed
    // month's journal to be repeated from now until period 24.
    sample.db.insert(GLJournalToRecur{sample.db.nextId("GLJournalToRecur"), sample.currentPeriod,
                                      lastOfThisYear, true, depreciation.JournalNo});

    const Month present(sample, sample.currentPeriod);
    present.trade();
    present.leaveWorkUnderWay();
}

} // namespace app::sample
