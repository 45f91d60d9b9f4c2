/*
 * Runs one random history through the database and the in-memory model side by side. An action
 * makes its random choices first and then hands both() one step for the model and one for the
 * books. The model goes first, and its answer sets what is expected: after a refusal it is put
 * back and the books must refuse too, otherwise they must succeed and compareBooks reads all
 * balances. keys_ ties the model's journal ids to the stored journals, so it has to be kept up
 * whenever a journal is entered, reversed or revalued.
 */
#include "books/posting/ledger_fixture.h"

#include "books/approval/journal_approval.h"
#include "books/forex/forex.h"
#include "books/journals/header.h"
#include "books/journals/lines.h"
#include "books/journals/reversal.h"
#include "books/periods/close.h"
#include "books/periods/transfer.h"
#include "books/simulation/model.h"

#include <random>

// Random actions, valid and not, are done to the books and to the model, which must agree after each on
// whether it was refused and on every figure. TARNE_SIMULATION_SEED runs other seeds than the usual ones.

namespace books {
namespace {

using Step = std::function<void()>;

/// A line as the fixture takes it, and as the model holds it.
struct TwinLine {
    support::Line entered;
    model::Line expected;
};

class Simulation : public LedgerFixture {
protected:
    Simulation()
    {
        for (const GLCOA& account : db.all<GLCOA>()) {
            accounts_[account.COAID] = account;
            // The model revalues the .2000 accounts, so the books must be told to do so as well.
            if (account.Code.endsWith(".2000"))
                company.change(account, [](GLCOA& payable) { payable.AUTOADJUSTFX = true; });
        }
        // The periods share one closing rate id, so that revalue can set the rates for whichever
        // period it draws.
        for (int period = model::firstPeriod; period <= model::lastPeriod; ++period)
            company.change(company.period(period), [](KXPeriod& row) { row.ClosingRateID = closingRates; });
    }

    void run(int usualSeed)
    {
        const int seed = usualSeed + qEnvironmentVariableIntValue("TARNE_SIMULATION_SEED");
        random_.seed(seed);
        const std::vector<std::pair<int, Step>> actions = weightedActions();
        // Each action is in the urn as often as its weight says. The urn holds pointers into
        // actions, which must therefore stay as it is while the loop runs.
        std::vector<const Step*> urn;
        for (const auto& [weight, action] : actions)
            urn.insert(urn.end(), weight, &action);

        // Steps are counted and not rounds, since a round may find nothing to do or, like
        // endOfMonth, take many steps. The first failure ends the run, because later differences
        // would only follow from it.
        for (int round = 0; (steps_ < stepsPerRun || round % 20 != 0) && !HasFailure(); ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " (TARNE_SIMULATION_SEED="
                                            << seed - usualSeed << "), round " << round);
            (*oneOf(urn))();
            if (round % 20 == 0) {
                EXPECT_THAT(support::audit(db), IsEmpty());
            }
        }
        // With 600 steps, more than 60 and fewer than 400 must have been refused. Outside that
        // range the run would have tested mostly one kind of answer.
        EXPECT_GT(refusals_, steps_ / 10);
        EXPECT_LT(refusals_, steps_ * 2 / 3);
    }

private:
    static constexpr int stepsPerRun = 600;
    static constexpr int closingRates = 24;

    // Both ends are included, and most must not be less than least. The plain remainder gives the
    // same numbers with every standard library, which std::uniform_int_distribution does not, so
    // that a seed can be replayed anywhere.
    int between(int least, int most) { return least + static_cast<int>(random_() % (most - least + 1)); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    int anyPeriod() { return between(model::firstPeriod, model::lastPeriod); }

    template <class List>
    typename List::value_type oneOf(const List& list)
    {
        // The list must not be empty, or between would divide by zero.
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }

    /// Mostly one of the latest, which are the least likely to be settled.
    Step onAJournal(void (Simulation::*action)(int), bool forexToo = false)
    {
        return [=, this] {
            // Gathered when the action is drawn, not when the table of actions is built, as
            // journals come and go. The map is sorted by id, so the last four are the latest; they
            // alone are used two times out of three.
            std::vector<int> ids;
            for (const auto& [id, journal] : model_.journals) {
                if (forexToo || !journal.forex)
                    ids.push_back(id);
            }
            if (ids.size() > 4 && !oneIn(3))
                ids.erase(ids.begin(), ids.end() - 4);
            if (!ids.empty())
                (this->*action)(oneOf(ids));
        };
    }

    Step onAPeriod(void (Simulation::*action)(int))
    {
        return [=, this] { (this->*action)(anyPeriod()); };
    }

    std::vector<std::pair<int, Step>> weightedActions()
    {
        using S = Simulation;
        // The weights add up to 95, so enter comes up 16 times in 95. Reopening outweighs the two
        // actions that close, as it is often drawn for a period that is still open and is then
        // refused.
        return {{16, onAPeriod(&S::enter)},       {6, onAJournal(&S::change)},
                {14, onAJournal(&S::approve)},    {3, onAJournal(&S::unapprove)},
                {14, onAJournal(&S::post, true)}, {5, onAJournal(&S::unpost, true)},
                {5, onAJournal(&S::reverse)},     {1, onAJournal(&S::makeVoid)},
                {1, onAJournal(&S::remove)},      {5, onAPeriod(&S::batch)},
                {4, onAPeriod(&S::transfer)},     {4, onAPeriod(&S::revalue)},
                {2, onAPeriod(&S::close)},        {3, onAPeriod(&S::endOfMonth)},
                {8, onAPeriod(&S::reopen)},       {2, onAPeriod(&S::reset)},
                {2, onAPeriod(&S::closeYear)}};
    }

    // One step

    void both(const char* name, const Step& onModel, const Step& onBooks)
    {
        if (HasFailure())
            return;
        SCOPED_TRACE(name);
        ++steps_;
        // The model may throw halfway through an action, for instance after posting and before a
        // refused transfer, so it is put back whole. Balances are not compared after a refusal; a
        // change the books wrongly kept shows up at the next accepted step.
        const model::Ledger before = model_;
        try {
            onModel();
        } catch (const model::Refused&) {
            model_ = before;
            ++refusals_;
            EXPECT_NE(refusalOf([&] { refuseOnlyByRule(onBooks); }), "(no error)");
            return;
        }
        ASSERT_EQ(support::errorOf(onBooks), "(no error)");
        compareBooks();
    }

    static void refuseOnlyByRule(const Step& onBooks)
    {
        // A refusal has to come from the books' own rules. If the database stops the step instead,
        // the test fails here.
        try {
            onBooks();
        } catch (const db::Error& error) {
            ADD_FAILURE() << error.what() << error.detail().toStdString();
        }
    }

    using Stored = std::map<QString, model::Amounts>;

    static void note(Stored& figures, const char* what, int period, const model::Holder& holder,
                     const model::Amounts& amounts)
    {
        // Zeros are left out on both sides, because the books may keep a balance row of zeros
        // where the model has no entry. A key reads like "movement 12 01.1110 ADM".
        if (amounts != model::Amounts{})
            figures[QString("%1 %2 %3 %4").arg(what).arg(period).arg(holder.first, holder.second)] = amounts;
    }

    template <class Row>
    void noteRow(Stored& figures, const Row& row, const QString& department, Decimal statBeginning,
                 Decimal statMovement)
    {
        const GLCOA& account = accounts_.at(row.COAID);
        // The books keep beginnings of L and R accounts credit-positive, the model keeps all of
        // them debit-positive: a stored 500 on such an account is compared as -500. Movements need
        // no sign, being debit less credit already.
        const int sign = account.AccType == "L" || account.AccType == "R" ? -1 : 1;
        note(figures, "beginning", row.PeriodID, {account.Code, department},
             {row.Begin_ * sign, row.Begin1 * sign, row.Begin2 * sign, statBeginning * sign});
        note(figures, "movement", row.PeriodID, {account.Code, department},
             {row.Dr - row.Cr, row.Dr1 - row.Cr1, row.Dr2 - row.Cr2, statMovement});
    }

    void compareBooks()
    {
        Stored stored;
        for (const auto& row : db.all<GLBalance>())
            noteRow(stored, row, {}, row.StatBeg, row.StatDr - row.StatCr);
        // Department rows are given no statistical amounts, just as the model leaves them at 0 in
        // a share.
        for (const auto& row : db.all<GLTransCCBalance>())
            noteRow(stored, row, row.CC_ID, 0, 0);

        Stored expected;
        // One period further than any journal goes, since a transfer from the last period writes
        // beginnings for the one after it.
        for (int period = model::firstPeriod; period <= model::lastPeriod + 1; ++period) {
            for (const auto& [holder, amounts] : model_.beginnings[period])
                note(expected, "beginning", period, holder, amounts);
            for (const auto& [holder, amounts] : model_.movements(period))
                note(expected, "movement", period, holder, amounts);
        }
        // The matcher is only called on a difference, to list the figures that are on one side
        // alone.
        if (stored != expected) {
            EXPECT_THAT(stored, testing::ContainerEq(expected));
        }

        decltype(model_.staleForex) stale;
        for (const auto& row : db.all<KXCalculateUFXLog>())
            stale[{row.PeriodID, row.EntityID}] = row.Reprocess_;
        EXPECT_EQ(stale, model_.staleForex);
    }

    // Journals

    /// Amounts are whole hundreds of rupiah, so that neither dollars nor shares are rounded.
    TwinLine lineOf(const QString& entity, const QString& currency, const QString& side, Decimal amount,
                    bool maySplit)
    {
        QStringList names{"Bank",  "Bank USD", "Bank EUR",         "Payable",
                          "Sales", "Rent",     "Current Earnings", "Retained Earnings"};
        // Named twice to come up more often, in 2 of 10 draws. It is the account with department
        // shares, which addLineTo does not enter, so it is offered only if the line may be split.
        if (maySplit)
            names << "Travel"
                  << "Travel";
        const QString name = oneOf(names) + (entity == "01" ? "" : " " + entity);

        // These are the rates at booking: EUR 1 is 12500 rupiah and, at 10000 to the dollar, 1.25
        // dollars. With side 1 or 2 the amount goes into that working currency alone and the
        // line's own currency stays 0.
        const Decimal rupiah = amount * (currency == "USD" ? 10000 : currency == "EUR" ? 12500 : 1);
        const int statistical = oneIn(4) ? between(1, 9) : 0;
        TwinLine line{{.account = name,
                       .amount = amount.toString(),
                       .currency = currency,
                       .side = side,
                       .statistical = QString::number(statistical)},
                      {company.account(name).Code, currency,
                       side == "B" ? model::Amounts{amount, rupiah, rupiah / 10000}
                                   : model::Amounts{0, side == "1" ? amount : 0, side == "2" ? amount : 0}}};
        line.expected.amounts[3] = amount.isNegative() ? -statistical : statistical;
        if (name.startsWith("Travel")) {
            // From 1 to 99, so that neither department gets nothing and the two always make 100.
            const int share = between(1, 99);
            line.expected.departments = {{"ADM", share}, {oneIn(2) ? "OPS" : "SLS", 100 - share}};
            for (const auto& [department, percent] : line.expected.departments)
                line.entered.splits.push_back({1, department, QString::number(percent)});
        }
        return line;
    }

    /// Two lines that balance each other, now and then in another entity or in one working currency only.
    std::vector<TwinLine> pairOfLines(const QString& home, bool maySplit)
    {
        const auto entity = [&] { return oneIn(3) ? oneOf(model::entities) : home; };
        const QString side = oneOf(QStringList{"B", "B", "B", "1", "2"});
        const QString currency = oneOf(QStringList{"IDR", "USD", "EUR"});
        const int sign = oneIn(2) ? 1 : -1;
        // Only a plain rupiah amount needs the factor of 100; one dollar or euro is already
        // thousands of rupiah.
        const int amount = sign * between(1, 900) * (currency == "IDR" && side == "B" ? 100 : 1);
        const TwinLine first = lineOf(entity(), currency, side, amount, maySplit);
        // The second line takes the first one's rupiah with the sign turned. USD 5 is 50000
        // rupiah, so it becomes IDR -50000, which is -5 dollars, and both working currencies
        // balance.
        return {first,
                lineOf(entity(), "IDR", side, side == "B" ? -first.expected.amounts[1] : -amount, maySplit)};
    }

    void enter(int period)
    {
        model::Journal journal{.period = period, .entity = oneOf(model::entities)};
        std::vector<support::Line> lines;
        for (int pairs = between(1, 3); pairs > 0; --pairs) {
            for (const TwinLine& line : pairOfLines(journal.entity, true)) {
                lines.push_back(line.entered);
                journal.lines.push_back(line.expected);
            }
        }
        const support::Entry entry{
            .period = period, .entity = journal.entity, .site = oneIn(2) ? "HQ" : "BR"};
        // The model has run by then, so lastId is the new journal's id. If the books refuse, keys_
        // is left alone, because the right side of an assignment is evaluated before the left.
        both(
            "enter", [&] { model_.enter(journal); },
            [&] { db.transact([&] { keys_[model_.lastId] = company.journal(lines, entry); }); });
    }

    void addLineTo(int id, const TwinLine& twin)
    {
        const Decimal amount = Decimal::of(twin.entered.amount);
        // The books take a positive amount and a letter where the model takes a sign: -300 becomes
        // C and 300. Side_ then picks the one amount field that is filled.
        GLTRDtl line{.SiteID = keys_[id].SiteID,
                     .GLTRSys = keys_[id].GLTRSys,
                     .COAID = company.account(twin.entered.account).COAID,
                     .CurrencyID = twin.entered.currency,
                     .DC = amount.isNegative() ? "C" : "D",
                     .STAT = Decimal::of(twin.entered.statistical),
                     .Side_ = twin.entered.side};
        (line.Side_ == "B" ? line.Amount : line.Side_ == "1" ? line.Amount1 : line.Amount2) = amount.abs();
        both(
            "add a line", [&] { model_.edit(id).lines.push_back(twin.expected); },
            [&] { addLine(db, line, "CLERK").orThrow(); });
    }

    void change(int id)
    {
        // Taking the last line relies on the books listing lines in the order in which the model
        // holds them. At least two remain, but they may no longer balance, which gives approve
        // something to refuse.
        if (oneIn(3) && model_.journals.at(id).lines.size() > 2) {
            both(
                "delete a line", [&] { model_.edit(id).lines.pop_back(); },
                [&] { deleteLine(db, company.lines(keys_[id]).back()).orThrow(); });
            return;
        }
        // Each line is a step of its own. The journal is out of balance in between, which is
        // allowed because balance is checked on approval.
        for (const TwinLine& line : pairOfLines(model_.journals.at(id).entity, false))
            addLineTo(id, line);
    }

    void approve(int id)
    {
        if (!model_.journals.at(id).approved)
            both(
                "approve", [&] { model_.approve(id); },
                [&] { approveJournal(db, keys_[id], "SUPER").orThrow(); });
    }

    void unapprove(int id)
    {
        if (model_.journals.at(id).approved)
            both(
                "unapprove", [&] { model_.unapprove(id); },
                [&] { unapproveJournal(db, keys_[id], 1, {"SUPER"}).orThrow(); });
    }

    void post(int id)
    {
        const model::Journal journal = model_.journals.at(id);
        // The button transfers after a refusal too when the journal is posted, which is no refusal of the
        // step.
        const int from = oneIn(2) && !journal.posted ? anyPeriod() : 0;
        // If the model refuses the transfer, both() takes its posting back too, so the books must
        // not keep theirs either. A from of 0 means no transfer.
        both(
            "post",
            [&] {
                model_.post(id);
                if (from != 0)
                    model_.transfer(from);
            },
            [&] { postAndTransfer(db, keys_[id], Direction::Post, from, "SUPER").outcome.orThrow(); });
    }

    void unpost(int id)
    {
        both(
            "unpost", [&] { model_.unpost(id); }, [&] { GL_UnPostJournal(db, keys_[id]).orThrow(); });
    }

    void reverse(int id)
    {
        const int period = between(model_.journals.at(id).period, model::lastPeriod);
        // Set by the model's step and read by the books' step. It may be the id of an earlier
        // reversal that was replaced, whose key is then overwritten.
        int reversal = 0;
        both(
            "reverse", [&] { reversal = model_.reverse(id, period); },
            [&] {
                keys_[reversal] =
                    GL_RevJournal(db, keys_[id], company.period(period).EndDate, {"RV"}, "CLERK");
            });
    }

    void makeVoid(int id)
    {
        both(
            "void", [&] { model_.edit(id).isVoid = true; },
            [&] { voidJournal(db, keys_[id], "CLERK").orThrow(); });
    }

    void remove(int id)
    {
        both(
            "delete", [&] { model_.remove(id); }, [&] { deleteJournal(db, keys_[id], "CLERK").orThrow(); });
    }

    // Periods

    void batchOf(int period, const QString& lastEntity, bool posting)
    {
        // Drawn once, outside the steps, so that both sides do the same. The model's count is
        // ready when the books' step compares its own with it.
        const bool thenTransfer = oneIn(2);
        const PostingRange range = proposedRange(db, period, "01", lastEntity, "SUPER");
        int changed = 0;
        both(
            "batch", [&] { changed = model_.postAll(period, lastEntity, posting, thenTransfer); },
            [&] {
                EXPECT_EQ(
                    (posting ? GL_BatchPostJournal : GL_BatchUnPostJournal)(db, range, thenTransfer).done,
                    changed);
            });
    }

    void batch(int period)
    {
        const QString lastEntity = oneOf(model::entities);
        batchOf(period, lastEntity, !oneIn(4));
    }

    void transfer(int period)
    {
        both(
            "transfer", [&] { model_.transfer(period); }, [&] { GLCreate_TransferBalance(db, period); });
    }

    void revalue(int period)
    {
        // Gives 9000.0 to 11000.0 for the dollar and 11000.00 to 14000.00 for the euro, on either
        // side of the booking rates, so that both gains and losses occur.
        const double dollar = between(90000, 110000) / 10.0;
        const double euro = between(1100000, 1400000) / 100.0;
        company.setRate(closingRates, "USD", dollar);
        company.setRate(closingRates, "EUR", euro);
        both(
            "forex", [&] { model_.revalue(period, dollar, euro); },
            [&] { Create_UFXAllEntity(db, "HQ", period, "SUPER"); });
        // The model's forex journals have new ids after each run, so their keys are looked up
        // afresh. Period and entity are enough to find one, as the model makes at most one for
        // each pair.
        for (const int id : model_.journalsOf(period)) {
            const db::Sql ofEntity("JournalType = 'FX' AND PeriodID = ? AND EntityID = ?", period,
                                   model_.journals.at(id).entity);
            if (model_.journals.at(id).forex)
                keys_[id] = db.first<GLTRHdr>(ofEntity).value_or(GLTRHdr{});
        }
    }

    /// Permanent closes come late, or little would be left to do.
    void close(int period)
    {
        // Status 2 becomes possible after 450 of the 600 steps, and then one time in three.
        const int status = steps_ > stepsPerRun * 3 / 4 && oneIn(3) ? 2 : 1;
        both(
            "close", [&] { model_.close(period, status); },
            [&] { GLCreate_ClosePeriod(db, period, static_cast<PeriodStatus>(status)); });
    }

    /// Chance alone seldom leaves a period ready to be closed.
    void endOfMonth(int period)
    {
        // The ids are a copy, so journals can be removed on the way. One that cannot be approved,
        // for example because it does not balance, is deleted, as it would keep the period from
        // closing.
        for (const int id : model_.journalsOf(period)) {
            if (!model_.journals.at(id).isVoid)
                approve(id);
            if (!model_.journals.at(id).isVoid && !model_.journals.at(id).approved)
                remove(id);
        }
        // "03" is the last entity, so the batch covers all of them. The forex run comes after it
        // because it counts posted lines only, and before the close because it needs an open
        // period.
        batchOf(period, "03", true);
        revalue(period);
        // The model has no counterpart to these three checks. They must give an empty text, 1 and
        // 0 whichever period was drawn.
        EXPECT_EQ(std::tuple(GL_CheckEndBalAllEntity(db, period), GLCheckSumBal(db, period),
                             GL_CheckCCBal(db, period)),
                  std::tuple(QString(), 1, 0));
        close(period);
    }

    void reopen(int period)
    {
        both(
            "reopen", [&] { model_.reopen(period); }, [&] { GLCreate_ReopenPeriod(db, period); });
    }

    void reset(int period)
    {
        both(
            "reset", [&] { model_.reset(period); }, [&] { GL_ResetBalance(db, period); });
    }

    void closeYear(int period)
    {
        both(
            "year end", [&] { model_.closeYear(period); }, [&] { GL_YearEndClosing(db, period); });
    }

    std::mt19937 random_;
    model::Ledger model_;
    // By the model's id. Keys of removed journals stay behind, which does no harm, since the model
    // gives a removed journal's id to no other.
    std::map<int, JournalKey> keys_;
    // Copied before the constructor changes any account, so only fields that stay the same, such
    // as Code and AccType, may be read from it.
    std::map<int, GLCOA> accounts_;
    int steps_ = 0;
    int refusals_ = 0;
};
ON_BOTH_ENGINES(Simulation);

// Each engine gets seeds of its own, and each seed fresh books.

TEST_P(Simulation, FirstRun)
{
    // SQLite takes the odd seeds and the other engine the even ones, so the three tests play six
    // different histories.
    run(engine() == db::Engine::SQLite ? 1 : 2);
}

TEST_P(Simulation, SecondRun)
{
    run(engine() == db::Engine::SQLite ? 3 : 4);
}

TEST_P(Simulation, ThirdRun)
{
    run(engine() == db::Engine::SQLite ? 5 : 6);
}

} // namespace
} // namespace books
