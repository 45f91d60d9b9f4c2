#include "books/posting/run_reading.h"

#include "books/allocation/allocation.h"
#include "books/posting/balances.h"
#include "books/posting/inter_entity.h"
#include "books/posting/page_reader.h"
#include "books/posting/rules.h"
#include "books/rates/rates.h"
#include "core/probed_table.h"
#include "db/bound_rows.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

namespace books {

using db::Sql;

namespace {

/// A sum of amounts in units, wide enough for any journal's lines.
__extension__ typedef __int128 Wide;

struct WideNets {
    Wide net1 = 0;
    Wide net2 = 0;

    void add(Wide amount1, Wide amount2)
    {
        net1 += amount1;
        net2 += amount2;
    }

    static Decimal narrowedOne(Wide units)
    {
        if (units > std::numeric_limits<std::int64_t>::max() ||
            units < -std::numeric_limits<std::int64_t>::max())
            throw core::ArithmeticError("An amount is out of range.");
        return Decimal::fromUnits(static_cast<std::int64_t>(units));
    }

    std::pair<Decimal, Decimal> narrowed() const { return {narrowedOne(net1), narrowedOne(net2)}; }
};

Movements<4> linesMovement(bool debit, const std::array<Decimal, 4>& amounts)
{
    Movements<4> moved;
    for (std::size_t measure = 0; measure < amounts.size(); ++measure)
        moved[2 * measure + (debit ? 0 : 1)] = amounts[measure];
    return moved;
}

template <std::size_t columns>
void add(std::array<Decimal, columns>& sums, const std::array<Decimal, columns>& moved)
{
    for (std::size_t column = 0; column < sums.size(); ++column)
        sums[column] += moved[column];
}

/// What a sum is kept by while the pass runs: period, account, a cost-center group or 0, and the number of
/// a currency's or a cost center's name.
struct SumKey {
    int period;
    int account;
    int group;
    int name;

    bool operator==(const SumKey&) const = default;
};

struct SumKeyHash {
    std::size_t operator()(const SumKey& key) const
    {
        std::uint64_t hash = std::uint32_t(key.period);
        for (const int part : {key.account, key.group, key.name})
            hash = (hash ^ std::uint32_t(part)) * 0x100000001b3ULL;
        // The table takes a slot from the lowest bits, which the multiplication leaves least mixed.
        return std::size_t((hash * 0x9e3779b97f4a7c15ULL) >> 17);
    }
};

template <std::size_t measures>
using Sums = core::ProbedTable<SumKey, Movements<measures>, SumKeyHash>;

/// One forward pass over the pages of a run: it applies the rules to each journal, sums what those it takes
/// move, and marks them.
class RunPass {
public:
    RunPass(db::Database& db, const RunJournals& journals, Pass pass, QDateTime postedAt)
        : db_(db), pass_(pass), postedAt_(std::move(postedAt)),
          pages_(db, journals, pass == Pass::Posting,
                 [this](const Header& header, const std::optional<KXPeriod>& period) {
                     return choose(header, period);
                 })
    {
        rules_.defaultCostCenter = pages_.costCenters().of(defaultCostCenter);
        rules_.haveAccountsBetween = [this](int entity, int other) {
            return haveAccountsBetween(pages_.entities()[entity], pages_.entities()[other]);
        };
    }

    RunReading read()
    {
        for (Page page; pages_.next(page);) {
            const std::size_t refusedBefore = reading_.refused.size();
            for (const PageJournal& journal : page.journals)
                take(journal);
            mark(page, refusedBefore);
        }
        const Names& currencies = pages_.currencies();
        const Names& costCenters = pages_.costCenters();
        byCurrency_.forEach([&](const SumKey& key, const Movements<4>& moved) {
            reading_.byCurrency.emplace(
                RunReading::CurrencyKey{key.period, key.account, currencies[key.name]}, moved);
        });
        byCostCenter_.forEach([&](const SumKey& key, const Movements<3>& moved) {
            reading_.byCostCenter.emplace(
                RunReading::CostCenterKey{key.period, key.account, key.group, costCenters[key.name]}, moved);
        });
        for (const auto& [entity, since] : staleSince_)
            reading_.staleSince.emplace(pages_.entities()[entity], since);
        return std::move(reading_);
    }

private:
    /// Whether the pass takes the journal of this header; when posting does not, why is kept for the run.
    bool choose(const Header& header, const std::optional<KXPeriod>& period)
    {
        ++reading_.seen;
        const Refusal refusal = pass_ == Pass::Posting ? firstBroken(header, period)
                                : header.posted && period && period->GLStatus == PeriodStatus::Open
                                    ? Refusal::None
                                    : Refusal::NotPosted;
        if (refusal != Refusal::None) {
            if (reading_.chosen == 0 && reading_.firstRefusal == Refusal::None)
                reading_.firstRefusal = refusal;
            return false;
        }
        ++reading_.chosen;
        return true;
    }

    /// Marks the page's journals but those refused since the given one. A server is sent the marking with
    /// the run's next query, mostly the next page's reads, and marks these while it reads those.
    void mark(const Page& page, std::size_t firstRefused)
    {
        if (page.journals.empty() || reading_.refused.size() - firstRefused == page.journals.size())
            return;
        const RunReading::Journal& first = page.journals.front().key;
        const int last = page.journals.back().key.id;
        const auto refusedSince = reading_.refused.begin() + qsizetype(firstRefused);
        // When the page took every journal of its range of ids, the range alone says which, but for those
        // refused since; else the ids are bound.
        Sql which;
        if (last - first.id + 1 == static_cast<int>(page.journals.size())) {
            std::vector<db::Value> refused;
            for (auto journal = refusedSince; journal != reading_.refused.end(); ++journal)
                refused.push_back(journal->journal.id);
            which = refused.empty() ? Sql() : Sql("GLTRSys NOT IN (?)", Sql::list(refused));
        } else {
            db::BoundRows ids(db_);
            auto refusedOne = refusedSince;
            for (const PageJournal& journal : page.journals) {
                if (refusedOne != reading_.refused.end() && refusedOne->journal.id == journal.key.id)
                    ++refusedOne;
                else
                    ids.row() << journal.key.id;
            }
            which = Sql("GLTRSys IN (?)", ids.query());
        }
        db_.defer(Sql("UPDATE GLTRHdr SET ? WHERE ?",
                      pass_ == Pass::Posting ? Sql("Posted = 1, POSTDATE = ?", postedAt_)
                                             : Sql("Posted = 0, POSTDATE = NULL"),
                      siteIs("SiteID", "=", first.site) && Sql("GLTRSys BETWEEN ? AND ?", first.id, last) &&
                          which));
    }

    const UsableInterEntityAccounts& interEntityAccounts()
    {
        if (!interEntityAccounts_)
            interEntityAccounts_ = usableInterEntityAccounts(db_);
        return *interEntityAccounts_;
    }

    /// Whether a receivable and a payable that are their own and not blocked stand for each of the two with
    /// the other.
    bool haveAccountsBetween(const QString& entity, const QString& other)
    {
        return interEntityAccounts().contains({entity, other}) &&
               interEntityAccounts().contains({other, entity});
    }

    /// Makes the lines that balance the journal's entity and the other of the net, numbered on from
    /// `lastNumber`, and adds them to the sums.
    void balance(const RunReading::ForeignNet& net, int& lastNumber)
    {
        if (interEntityCurrency_ < 0) {
            interEntityCurrencyID_ = workingCurrencies(db_).first;
            interEntityCurrency_ = pages_.currencies().of(interEntityCurrencyID_);
        }
        std::vector<GLTRDtl>& lines = reading_.interEntityLines;
        const std::size_t first = lines.size();
        addBalancingLines(net, interEntityAccounts(), interEntityCurrencyID_, lastNumber, lines);
        for (auto line = lines.begin() + qsizetype(first); line != lines.end(); ++line)
            addTo(byCurrency_, {line->PeriodID, line->COAID, 0, interEntityCurrency_},
                  linesMovement(line->DC == "D", {line->Amount, line->Amount1, line->Amount2, line->STAT}));
    }

    /// Adds the movement to the sum of the key, or names the account and period whose balance it would take
    /// out of range.
    template <class Table, class Moved>
    void addTo(Table& sums, const SumKey& key, const Moved& moved)
    {
        try {
            add(sums[key], moved);
        } catch (const core::ArithmeticError&) {
            throw balanceOutOfRange(db_, key.period, key.account);
        }
    }

    /// A journal whose own amounts cannot be added up: names the account whose debits or credits in the
    /// journal alone already leave the range, or else the journal, whose total does.
    [[noreturn]] void refuseJournalOutOfRange(const PageJournal& journal)
    {
        Sums<4> byAccount;
        for (const Line& line : journal.lines)
            addTo(byAccount, {journal.period, line.account, 0, 0}, linesMovement(line.debit, line.amounts));
        const auto number = db_.value<QString>(
            Sql("SELECT JournalNo FROM GLTRHdr WHERE ?",
                siteIs("SiteID", "=", journal.key.site) && Sql("GLTRSys = ?", journal.key.id)));
        throw core::ArithmeticError(QString("Posting would take the total of journal %1 out of range.")
                                        .arg(number.isEmpty()
                                                 ? QString("%1, %2").arg(journal.key.site).arg(journal.key.id)
                                                 : number));
    }

    void take(const PageJournal& journal)
    {
        JournalFacts facts{journal, {}, {}, {}};
        const Names& entities = pages_.entities();
        int lastNumber = 0;
        // The nets are added up wide, so that the order of a balanced journal's lines cannot take a sum on
        // the way out of range: only a net that stays out of range refuses the journal.
        WideNets home;
        std::vector<WideNets> foreign;
        for (const Line& line : journal.lines) {
            lastNumber = std::max(lastNumber, line.number);
            const Wide amount1 = line.debit ? Wide(line.amounts[1].units()) : -Wide(line.amounts[1].units());
            const Wide amount2 = line.debit ? Wide(line.amounts[2].units()) : -Wide(line.amounts[2].units());
            home.add(amount1, amount2);
            if (line.foreign) {
                auto nets = std::find_if(facts.foreign.begin(), facts.foreign.end(),
                                         [&](const auto& each) { return each.entity == line.entity; });
                if (nets == facts.foreign.end()) {
                    nets = facts.foreign.insert(facts.foreign.end(), {line.entity, {}, {}});
                    foreign.emplace_back();
                }
                foreign[std::size_t(nets - facts.foreign.begin())].add(amount1, amount2);
            }
        }
        try {
            std::tie(facts.net1, facts.net2) = home.narrowed();
            for (std::size_t each = 0; each < foreign.size(); ++each)
                std::tie(facts.foreign[each].net1, facts.foreign[each].net2) = foreign[each].narrowed();
        } catch (const core::ArithmeticError&) {
            refuseJournalOutOfRange(journal);
        }
        std::sort(facts.foreign.begin(), facts.foreign.end(),
                  [&](const auto& a, const auto& b) { return entities[a.entity] < entities[b.entity]; });
        if (pass_ == Pass::Posting) {
            const Refusal refusal = firstBroken(facts, rules_);
            if (refusal != Refusal::None) {
                reading_.refused.push_back({journal.key, refusal});
                return;
            }
        }
        if (reading_.periods.empty() || reading_.periods.back() != journal.period)
            reading_.periods.push_back(journal.period);
        const int staleFrom = journal.period + (pass_ == Pass::Posting && journal.forex ? 1 : 0);
        const auto stale = [&](int entity) {
            const auto [since, added] = staleSince_.try_emplace(entity, staleFrom);
            if (!added)
                since->second = std::min(since->second, staleFrom);
        };
        stale(journal.entity);
        for (const JournalFacts::ForeignNet& nets : facts.foreign) {
            const RunReading::ForeignNet& net = reading_.foreignNets.emplace_back(
                RunReading::ForeignNet{journal.key, journal.period, entities[journal.entity],
                                       entities[nets.entity], nets.net1, nets.net2});
            stale(nets.entity);
            if (pass_ == Pass::Posting)
                balance(net, lastNumber);
        }
        for (const Line& line : journal.lines) {
            addTo(byCurrency_, {journal.period, line.account, 0, line.currency},
                  linesMovement(line.debit, line.amounts));
            const auto [first, last] = journal.splitsOf(line);
            for (auto split = first; split != last; ++split) {
                Movements<3> moved;
                for (std::size_t measure = 0; measure < split->amounts.size(); ++measure)
                    moved[2 * measure + (line.debit ? 0 : 1)] = split->amounts[measure];
                addTo(byCostCenter_, {journal.period, line.account, split->group, split->costCenter}, moved);
            }
        }
    }

    db::Database& db_;
    const Pass pass_;
    const QDateTime postedAt_;
    PageReader pages_;
    LineRuleContext rules_;
    RunReading reading_;
    Sums<4> byCurrency_;
    Sums<3> byCostCenter_;
    /// By entity.
    std::unordered_map<int, int> staleSince_;
    std::optional<UsableInterEntityAccounts> interEntityAccounts_;
    /// The currency of the inter-entity lines, and its number, once there are any.
    QString interEntityCurrencyID_;
    int interEntityCurrency_ = -1;
};

} // namespace

std::map<RunReading::AccountKey, Movements<4>> RunReading::byAccount(db::Database& db) const
{
    std::map<AccountKey, Movements<4>> sums;
    for (const auto& [key, moved] : byCurrency) {
        try {
            add(sums[{std::get<0>(key), std::get<1>(key)}], moved);
        } catch (const core::ArithmeticError&) {
            throw balanceOutOfRange(db, std::get<0>(key), std::get<1>(key));
        }
    }
    return sums;
}

RunReading readRun(db::Database& db, const RunJournals& journals, Pass pass, const QDateTime& postedAt)
{
    return RunPass(db, journals, pass, postedAt).read();
}

} // namespace books
