/*
 * Computes journal lines from a template and can put them in place of a stored journal's lines. An
 * Expander loads the template's rows once, and expand goes over them twice: first for the amounts,
 * then for balancing lines and cost-center splits, which depend on the amounts of the first pass.
 * expandTemplate returns the result unsaved, while GLTplDtl_to_GLTrDtl stores it at the journal's
 * own rates.
 */
#include "books/templates/expansion.h"

#include "books/allocation/cost_centers.h"
#include "books/journals/store.h"
#include "books/posting/signs.h"
#include "books/records/accounts.h"
#include "books/records/balances.h"
#include "books/templates/drafts.h"
#include "books/templates/template_amount.h"

#include <algorithm>

namespace books {

namespace {

class Expander {
public:
    // Keeps references to its arguments and must not outlive them; expandTemplate uses it as a
    // temporary.
    Expander(db::Database& db, const GLTplHdr& header, const Expansion& expansion)
        : db_(db), header_(header), expansion_(expansion),
          lines_(db.all<GLTplDtl>(db::is(&GLTplDtl::TemplateID, header.TemplateID))),
          ownRows_(db.all<GLTplCC>(db::is(&GLTplCC::TemplateID, header.TemplateID)))
    {
        // Otherwise consolidationRows_ and relievingSide_ stay empty, which switches off the steps
        // in splitsOf that use them.
        if (allFormulas() && takesCostCenter(header)) {
            consolidationRows_ = db.all<GLTplCCHdr>(db::is(&GLTplCCHdr::TemplateID, header.TemplateID));
            relievingSide_ = consolidatesDebit(db, header, expansion.period) ? "C" : "D";
        }
    }

    std::vector<DraftLine> expand() const
    {
        std::vector<DraftLine> drafts;
        for (const GLTplDtl& line : lines_)
            drafts.push_back(draftOf(line, amountOf(line, lines_.size())));
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // An "OF" line has had 0 so far and does not disturb the net: a debit of 100 and a
            // credit of 60 give it a credit of 40. A second such line then finds a net of 0 and
            // keeps its 0.
            if (allFormulas() && lines_[i].FType == "OF")
                balanceWith(drafts[i].line, netOf(drafts));
            drafts[i].splits = splitsOf(lines_[i], drafts[i]);
        }
        return drafts;
    }

private:
    bool allFormulas() const { return expansion_.formulas == Formulas::All; }

    /// A chain of references that is longer than the template runs in a circle, and gives 0.
    Decimal amountOf(const GLTplDtl& line, std::size_t referencesLeft) const
    {
        if (line.FType == "FX")
            return line.Amount;
        if (line.FType == "FA")
            return line.FFactor * expansion_.amount;
        if (allFormulas() && line.FType == "FS")
            return line.FFactor * statisticalBalance(line.COAID);
        // Works out the line numbered FLineNo and takes a factor of it. With an expansion amount
        // of 1000, a factor of 0.5 on a line that itself takes 0.2 gives 0.5 * 200 = 100. A number
        // that no line has gives 0.
        if (allFormulas() && line.FType == "FL" && referencesLeft > 0) {
            const auto other = std::ranges::find(lines_, line.FLineNo, &GLTplDtl::LineNo);
            if (other != lines_.end())
                return line.FFactor * amountOf(*other, referencesLeft - 1);
        }
        return {};
    }

    /// In the account's natural sign.
    Decimal statisticalBalance(int account) const
    {
        // Without a balance row for the period the result is 0. StatBeg is added as stored; just
        // the movement goes through debitPositive.
        const auto balance = db_.find<GLBalance>(account, expansion_.period).value_or(GLBalance{});
        return balance.StatBeg +
               debitPositive(db_.get<GLCOA>(account).AccType, balance.StatDr - balance.StatCr);
    }

    DraftLine draftOf(const GLTplDtl& source, Decimal amount) const
    {
        const QString currency =
            source.CurrencyID.isEmpty() ? expansion_.rates.currencies().first : source.CurrencyID;
        // The amounts are set without a sign, so a negative one changes the side: -50 on a "C"
        // line becomes a debit of 50.
        GLTRDtl line{.COAID = source.COAID,
                     .CurrencyID = currency,
                     .DC = (source.DC == "D") != amount.isNegative() ? "D" : "C",
                     .XRRateAcc = expansion_.rates.rate(currency)};
        setAmounts(line, deriveAmounts(Side::Both, amount.abs(), {line.XRRateAcc, expansion_.standardRate}));
        return {line};
    }

    /// The working currencies are taken as they stand, not derived, so that no rounding difference is left.
    static void balanceWith(GLTRDtl& line, const Amounts& net)
    {
        // Without a rate the net cannot be converted to the line's currency, so the line keeps its
        // 0 and the difference remains.
        if (net.amount1.isZero() || line.XRRateAcc == 0)
            return;
        const bool debits = net.amount1.isNegative();
        line.DC = debits ? "D" : "C";
        // The side follows the first working currency. If the second is off the other way, it
        // becomes 0 rather than negative: nets of -40 and 0.05 give a debit of 40 and 0.
        setAmounts(line, {net.amount1.abs().dividedByRate(line.XRRateAcc), net.amount1.abs(),
                          std::max(Decimal(), debits ? -net.amount2 : net.amount2)});
    }

    // Precedence within a group: the source cost center takes a relieving line whole, then come
    // the template's own splits, then the consolidation rows. The draft must have its final
    // amounts by now.
    std::vector<Share> splitsOf(const GLTplDtl& line, const DraftLine& draft) const
    {
        const Whole whole = draft.whole(expansion_.standardRate);
        const bool relieves = line.COAID == header_.COAID1 && draft.line.DC == relievingSide_;
        std::vector<Share> splits;
        for (const int group : costCenterGroups(db_, line.COAID)) {
            std::vector<Share> shares = ownShares(line, group, whole);
            if (relieves && group == header_.CC_No)
                shares = {{group, header_.CC_ID, true, 100, whole.amounts}};
            else if (shares.empty())
                shares = consolidationShares(group, whole);
            splits.insert(splits.end(), shares.begin(), shares.end());
        }
        return splits;
    }

    std::vector<Share> ownShares(const GLTplDtl& line, int group, const Whole& whole) const
    {
        const bool fixed = line.FType == "FX";
        Allocation given{.whole = whole, .groups = {group}};
        for (const GLTplCC& row : ownRows_) {
            if (row.LineNo == line.LineNo && row.CC_No == group) {
                // The draft's amount is absolute, so the splits of a negative line are turned with
                // it: -60 and -40 on -100 become 60 and 40.
                const Decimal amount = line.Amount.isNegative() ? -row.Amount : row.Amount;
                given.shares.push_back(
                    {group, row.CC_ID, row.PCT_, Decimal::fromRate(row.Pct), {fixed ? amount : Decimal()}});
            }
        }
        // A percentage is too coarse to give a large fixed line's amounts back as they were entered.
        if (!fixed || !allFormulas() || whole.entered().isZero() ||
            given.total(group).amount != whole.entered())
            return spread(given.shares, whole);
        // Reached when the entered amounts add up to the line exactly; 60 and 30 on a line of 100
        // are spread by percentage instead. Here the percentage is derived from the amount, not
        // the reverse.
        for (Share& share : given.shares) {
            const Share derived = withAmount(share, share.amounts.amount, whole);
            share.percent = derived.percent;
            share.amounts = derived.amounts;
        }
        given.settleRounding();
        return given.shares;
    }

    std::vector<Share> consolidationShares(int group, const Whole& whole) const
    {
        std::vector<Share> shares;
        for (const GLTplCCHdr& row : consolidationRows_) {
            if (row.CC_No == group)
                shares.push_back({.group = group, .costCenter = row.CC_ID, .percent = row.Pct});
        }
        return spread(shares, whole);
    }

    db::Database& db_;
    const GLTplHdr& header_;
    const Expansion& expansion_;
    std::vector<GLTplDtl> lines_;
    std::vector<GLTplCC> ownRows_;
    std::vector<GLTplCCHdr> consolidationRows_;
    /// The side on which a line empties the source cost center; empty when there is none.
    QString relievingSide_;
};

} // namespace

std::vector<DraftLine> expandTemplate(db::Database& db, const GLTplHdr& header, const Expansion& expansion)
{
    return Expander(db, header, expansion).expand();
}

Outcome GLTplDtl_to_GLTrDtl(db::Database& db, const JournalKey& journal, const QString& templateId,
                            Decimal amount, const QString& login, Formulas formulas)
{
    return store::whileEditable(db, journal, [&](const JournalState& state) -> Outcome {
        const auto header = db.get<GLTplHdr>(templateId);
        const RateTable rates(db, state.header.XRPeriod);
        const auto lines = expandTemplate(
            db, header, {amount, state.header.PeriodID, rates, state.header.XRStdRate, formulas});
        // Asked before replaceLines, so a refusal leaves the journal's present lines in place.
        if (namesBlockedAccount(db, lines))
            return Refusal::NoAccount;
        return replaceLines(db, journal, lines, login);
    });
}

Outcome GLTplDtl_to_GLTrDtl_Delete(db::Database& db, const JournalKey& journal)
{
    // An empty list of new lines is what removes the old ones.
    return replaceLines(db, journal, {}, {});
}

} // namespace books
