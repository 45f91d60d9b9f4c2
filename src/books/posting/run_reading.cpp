#include "books/posting/run_reading.h"

#include "books/allocation/allocation.h"
#include "books/posting/inter_entity.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

namespace books {

using db::Sql;
using db::Type;

namespace {

/// Journals are read so many at a time: a page holds their lines and splits, and no more.
constexpr int journalsPerPage = 2'500;

/// Where a page of the run begins: after this journal of the site, or at the site's first.
struct PageStart {
    QString site;
    int after = 0;
};

/// The page's journals: the run's own columns, with an alias j. The "||" keeps a site's trailing blanks.
Sql journalPage(const PageStart& start)
{
    return Sql("(SELECT * FROM PostingSet WHERE SiteID = ? || '' AND GLTRSys > ? ORDER BY GLTRSys LIMIT " +
                   QString::number(journalsPerPage) + ") j",
               start.site, start.after);
}

struct Line {
    int number = 0;
    int account = 0;
    /// Whether the account is another entity's than the header's, and then that entity.
    bool foreign = false;
    QString entity;
    QString currency;
    bool debit = true;
    /// 0 for Amount, 1 for Amount1 and 2 for Amount2: the column in which the line was entered, as its splits
    /// were.
    int enteredColumn = 0;
    /// Amount, Amount1, Amount2 and STAT.
    std::array<Decimal, 4> amounts;
};

struct Split {
    /// The journal's place in the page, and the line's GLDetSys.
    int place = 0;
    int line = 0;
    int group = 0;
    QString costCenter;
    std::array<Decimal, 3> amounts;

    auto operator<=>(const Split& other) const
    {
        return std::tie(place, line) <=> std::tie(other.place, other.line);
    }
};

/// The journals of one page, as they were read.
struct PageJournal {
    RunReading::Journal key;
    int period = 0;
    QString entity;
    bool forex = false;
    std::vector<Line> lines;
    bool onDefaultCostCenter = false;
};

struct Page {
    std::vector<PageJournal> journals;
    /// In the order of place and line.
    std::vector<Split> splits;

    /// The splits of a line.
    std::pair<std::vector<Split>::const_iterator, std::vector<Split>::const_iterator> splitsOf(int place,
                                                                                               int line) const
    {
        Split wanted;
        wanted.place = place;
        wanted.line = line;
        return std::equal_range(splits.begin(), splits.end(), wanted);
    }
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

class Reader {
public:
    Reader(db::Database& db, Judgement judgement) : db_(db), judgement_(judgement) {}

    RunReading read()
    {
        // A page holds the journals of one site, so that a journal's id tells its place in the page.
        for (auto site = siteAfter({}); site; site = siteAfter(site)) {
            PageStart start{*site};
            for (;;) {
                Page page = readPage(start);
                for (std::size_t place = 0; place < page.journals.size(); ++place)
                    take(page, page.journals[place], static_cast<int>(place));
                if (static_cast<int>(page.journals.size()) < journalsPerPage)
                    break;
                start.after = page.journals.back().key.id;
            }
        }
        return std::move(reading_);
    }

private:
    /// The run's first site after this one, or its first.
    std::optional<QString> siteAfter(const std::optional<QString>& site)
    {
        db::Cursor rows = db_.query(Sql("SELECT SiteID FROM PostingSet WHERE ? ORDER BY SiteID LIMIT 1",
                                        site ? Sql("SiteID > ? || ''", *site) : Sql()));
        return rows.next() ? std::optional(rows.get<QString>(0)) : std::nullopt;
    }

    Page readPage(const PageStart& start)
    {
        Page page;
        const Sql journals = journalPage(start);
        // A query need not keep the order of the rows it selects from, and a journal is found by its place.
        for (db::Cursor rows = db_.query(
                 Sql("SELECT GLTRSys, PeriodID, EntityID, Forex FROM ? ORDER BY GLTRSys", journals));
             rows.next();) {
            page.journals.push_back({{start.site, rows.get<int>(0)},
                                     rows.get<int>(1),
                                     rows.get<QString>(2),
                                     rows.get<bool>(3),
                                     {},
                                     false});
        }
        // In the order of their ids, as the page was read.
        const auto placeOf = [&](int journal) {
            const auto found =
                std::partition_point(page.journals.begin(), page.journals.end(),
                                     [&](const PageJournal& each) { return each.key.id < journal; });
            return static_cast<int>(found - page.journals.begin());
        };

        for (
            db::Cursor rows = db_.query(Sql(
                "SELECT l.GLTRSys, l.GLDetSys, l.COAID, CASE WHEN l.EntityID = j.EntityID THEN 0 ELSE 1 END, "
                "l.EntityID, l.CurrencyID, CASE WHEN l.DC = 'D' THEN 1 ELSE 0 END, "
                "CASE l.Side_ WHEN '1' THEN 1 WHEN '2' THEN 2 ELSE 0 END, l.Amount, l.Amount1, l.Amount2, "
                "l.STAT FROM ? CROSS JOIN GLTRDtl l WHERE l.SiteID = j.SiteID AND l.GLTRSys = j.GLTRSys",
                journals));
            rows.next();) {
            Line& line = page.journals.at(placeOf(rows.get<int>(0))).lines.emplace_back();
            line.number = rows.get<int>(1);
            line.account = rows.get<int>(2);
            line.foreign = rows.get<int>(3) == 1;
            if (line.foreign)
                line.entity = rows.get<QString>(4);
            line.currency = rows.get<QString>(5);
            line.debit = rows.get<int>(6) == 1;
            line.enteredColumn = rows.get<int>(7);
            line.amounts = {rows.get<Decimal>(8), rows.get<Decimal>(9), rows.get<Decimal>(10),
                            rows.get<Decimal>(11)};
            if (judgement_ == Judgement::Apply && !groups_.contains(line.account))
                newAccounts_.insert(line.account);
        }

        for (db::Cursor rows = db_.query(
                 Sql("SELECT c.GLTRSys, c.GLDetSys, c.CC_No, c.CC_ID, c.Amount, c.Amount1, c.Amount2 "
                     "FROM ? CROSS JOIN GLTRCCDtl c WHERE c.SiteID = j.SiteID AND c.GLTRSys = j.GLTRSys",
                     journals));
             rows.next();) {
            Split& split = page.splits.emplace_back();
            split.place = placeOf(rows.get<int>(0));
            split.line = rows.get<int>(1);
            split.group = rows.get<int>(2);
            split.costCenter = rows.get<QString>(3);
            split.amounts = {rows.get<Decimal>(4), rows.get<Decimal>(5), rows.get<Decimal>(6)};
            if (split.costCenter == defaultCostCenter)
                page.journals.at(split.place).onDefaultCostCenter = true;
        }
        std::stable_sort(page.splits.begin(), page.splits.end());
        readGroupsOfNewAccounts();
        return page;
    }

    /// The cost-center groups that each account of the page requires, for those not read before.
    void readGroupsOfNewAccounts()
    {
        std::vector<db::Value> accounts;
        for (const int account : newAccounts_) {
            groups_.try_emplace(account);
            accounts.push_back(account);
        }
        newAccounts_.clear();
        if (accounts.empty())
            return;
        for (db::Cursor rows = db_.query(
                 Sql("SELECT DISTINCT COAID, CC_No FROM GLCOACCDTL WHERE COAID IN (?)", Sql::list(accounts)));
             rows.next();)
            groups_[rows.get<int>(0)].push_back(rows.get<int>(1));
    }

    /// In some group that the account requires, the splits' total of the entered column differs from the
    /// line's; no splits count as 0.
    bool misallocated(const Page& page, int place, const Line& line) const
    {
        const auto groups = groups_.find(line.account);
        if (groups == groups_.end())
            return false;
        const auto [first, last] = page.splitsOf(place, line.number);
        for (const int group : groups->second) {
            Decimal total;
            for (auto split = first; split != last; ++split) {
                if (split->group == group)
                    total += split->amounts[line.enteredColumn];
            }
            if (total != line.amounts[line.enteredColumn])
                return true;
        }
        return false;
    }

    /// Whether a receivable and a payable that are their own and not blocked stand for each of the two with
    /// the other.
    bool haveAccountsBetween(const QString& entity, const QString& other)
    {
        if (!usablePairs_) {
            usablePairs_.emplace();
            for (db::Cursor rows = db_.query(usableInterEntityAccountPairs()); rows.next();)
                usablePairs_->insert({rows.get<QString>(0), rows.get<QString>(1)});
        }
        return usablePairs_->contains({entity, other}) && usablePairs_->contains({other, entity});
    }

    /// The first rule that the journal breaks, in the order in which posting applies them.
    Refusal judge(const Page& page, const PageJournal& journal, int place,
                  const std::map<QString, std::pair<Decimal, Decimal>>& foreign, Decimal net1, Decimal net2)
    {
        if (journal.lines.empty())
            return Refusal::NoLines;
        if (!net1.isZero() || !net2.isZero())
            return Refusal::Unbalanced;
        for (const Line& line : journal.lines) {
            if (misallocated(page, place, line))
                return Refusal::SplitsIncomplete;
        }
        if (!journal.forex && journal.onDefaultCostCenter)
            return Refusal::DefaultCostCenter;
        for (const auto& [entity, nets] : foreign) {
            if ((!nets.first.isZero() || !nets.second.isZero()) &&
                !haveAccountsBetween(journal.entity, entity))
                return Refusal::NoInterEntityAccounts;
        }
        return Refusal::None;
    }

    void take(const Page& page, const PageJournal& journal, int place)
    {
        Decimal net1;
        Decimal net2;
        std::map<QString, std::pair<Decimal, Decimal>> foreign;
        for (const Line& line : journal.lines) {
            const Decimal amount1 = line.debit ? line.amounts[1] : -line.amounts[1];
            const Decimal amount2 = line.debit ? line.amounts[2] : -line.amounts[2];
            net1 += amount1;
            net2 += amount2;
            if (line.foreign) {
                auto& nets = foreign[line.entity];
                nets.first += amount1;
                nets.second += amount2;
            }
        }
        if (judgement_ == Judgement::Apply) {
            const Refusal refusal = judge(page, journal, place, foreign, net1, net2);
            if (refusal != Refusal::None) {
                reading_.refused.push_back({journal.key, refusal});
                return;
            }
        }
        for (const auto& [entity, nets] : foreign)
            reading_.foreignNets.push_back({journal.key, entity, nets.first, nets.second});
        for (const Line& line : journal.lines) {
            add(reading_.byCurrency[{journal.period, line.account, line.currency}],
                linesMovement(line.debit, line.amounts));
            const auto [first, last] = page.splitsOf(place, line.number);
            for (auto split = first; split != last; ++split) {
                Movements<3> moved;
                for (std::size_t measure = 0; measure < split->amounts.size(); ++measure)
                    moved[2 * measure + (line.debit ? 0 : 1)] = split->amounts[measure];
                add(reading_.byCostCenter[{journal.period, line.account, split->group, split->costCenter}],
                    moved);
            }
        }
    }

    db::Database& db_;
    const Judgement judgement_;
    RunReading reading_;
    std::unordered_set<int> newAccounts_;
    std::unordered_map<int, std::vector<int>> groups_;
    std::optional<std::set<std::pair<QString, QString>>> usablePairs_;
};

} // namespace

std::map<RunReading::AccountKey, Movements<4>> RunReading::byAccount() const
{
    std::map<AccountKey, Movements<4>> sums;
    for (const auto& [key, moved] : byCurrency)
        add(sums[{std::get<0>(key), std::get<1>(key)}], moved);
    return sums;
}

void RunReading::addLines(db::Database& db, const Sql& lines)
{
    for (db::Cursor rows = db.query(lines); rows.next();) {
        add(byCurrency[{rows.get<int>(0), rows.get<int>(1), rows.get<QString>(2)}],
            linesMovement(rows.get<QString>(3) == "D", {rows.get<Decimal>(4), rows.get<Decimal>(5),
                                                        rows.get<Decimal>(6), rows.get<Decimal>(7)}));
    }
}

RunReading readRun(db::Database& db, Judgement judgement)
{
    return Reader(db, judgement).read();
}

} // namespace books
