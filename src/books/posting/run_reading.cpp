#include "books/posting/run_reading.h"

#include "books/allocation/allocation.h"
#include "books/journals/kinds.h"
#include "books/posting/inter_entity.h"
#include "books/records/periods.h"
#include "db/bound_rows.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace books {

using db::Sql;
using db::Type;

namespace {

/// Journals are read so many at a time: a page holds their lines and splits, and no more.
constexpr int journalsPerPage = 2'500;

/// Where a page of the run begins: in this period and site, after this journal or at the site's first.
struct PageStart {
    int period = 0;
    QString site;
    int after = 0;

    bool operator==(const PageStart&) const = default;
};

/// The few texts that recur on every line, such as currencies, entities and cost centers, each made a
/// QString once and known after that by a small number.
class Names {
public:
    int of(QByteArrayView utf8)
    {
        const std::string_view text(utf8.data(), std::size_t(utf8.size()));
        // Most rows repeat the text of the row before.
        if (last_ >= 0 && text == lastText_)
            return last_;
        auto found = numbers_.find(text);
        if (found == numbers_.end()) {
            found = numbers_.emplace(std::string(text), int(names_.size())).first;
            names_.push_back(QString::fromUtf8(utf8));
        }
        lastText_ = found->first;
        last_ = found->second;
        return last_;
    }
    int of(const QString& name) { return of(QByteArrayView(name.toUtf8())); }

    const QString& operator[](int number) const { return names_[std::size_t(number)]; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> numbers_;
    std::vector<QString> names_;
    std::string_view lastText_;
    int last_ = -1;
};

struct Line {
    /// The journal's place in the page, and the line's GLDetSys.
    int place = 0;
    int number = 0;
    int account = 0;
    /// Whether the account is another entity's than the header's, and then that entity.
    bool foreign = false;
    int entity = 0;
    int currency = 0;
    bool debit = true;
    /// 0 for Amount, 1 for Amount1 and 2 for Amount2: the column in which the line was entered, as its splits
    /// were.
    int enteredColumn = 0;
    /// Amount, Amount1, Amount2 and STAT.
    std::array<Decimal, 4> amounts;
    /// The cost-center groups that the account requires, once they are known.
    const std::vector<int>* groups = nullptr;
};

struct Split {
    /// The journal's place in the page, and the line's GLDetSys.
    int place = 0;
    int line = 0;
    int group = 0;
    int costCenter = 0;
    std::array<Decimal, 3> amounts;
};

bool inKeyOrder(const Split& a, const Split& b)
{
    return std::tie(a.place, a.line) < std::tie(b.place, b.line);
}

bool inPlaceOrder(const Line& a, const Line& b)
{
    return a.place < b.place;
}

using SplitRange = std::pair<std::vector<Split>::const_iterator, std::vector<Split>::const_iterator>;

/// The journals of one page, as they were read.
struct PageJournal {
    RunReading::Journal key;
    int period = 0;
    int entity = 0;
    bool forex = false;
    std::span<const Line> lines;
    bool onDefaultCostCenter = false;
    /// Its splits.
    SplitRange splits;

    SplitRange splitsOf(const Line& line) const
    {
        return std::equal_range(splits.first, splits.second, line.number,
                                [](const auto& a, const auto& b) { return lineOf(a) < lineOf(b); });
    }

private:
    static int lineOf(int line) { return line; }
    static int lineOf(const Split& split) { return split.line; }
};

struct Page {
    /// The journals that the rules on the header took, in the order of their ids.
    std::vector<PageJournal> journals;
    /// In the order of place; a journal's lines in the order read.
    std::vector<Line> lines;
    /// In the order of place and line.
    std::vector<Split> splits;
    /// How many headers it read, and the id of the last of them.
    int read = 0;
    int lastRead = 0;
};

/// What a header shows to the rules of posting.
struct Header {
    bool posted = false;
    bool void_ = false;
    bool approved = false;
    bool budget = false;
    bool inBatch = false;
    QDate date;
};

/// The first rule that the header breaks, in the order in which posting applies them.
Refusal whyNotPosted(const Header& header, const std::optional<KXPeriod>& period)
{
    if (header.posted)
        return Refusal::Posted;
    if (header.void_)
        return Refusal::Void;
    if (!header.approved)
        return Refusal::NotApproved;
    if (header.budget)
        return Refusal::Budget;
    if (!period || period->GLStatus != PeriodStatus::Open)
        return Refusal::PeriodClosed;
    if (!header.inBatch)
        return Refusal::NoBatch;
    // A date that is not known lies in no period, and a period that lacks either of its dates holds none.
    if (!header.date.isValid() || !period->StartDate.isValid() || !period->EndDate.isValid() ||
        header.date < period->StartDate || period->EndDate < header.date)
        return Refusal::DateOutsidePeriod;
    return Refusal::None;
}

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

/// What a sum is kept by while the pass runs: period, account, and a group or 0, and a name's number.
struct SumKey {
    int period;
    int account;
    int group;
    int name;

    bool operator==(const SumKey&) const = default;
};

/// Sums by their keys, in one array that is probed from a key's hash onwards: a line finds its sum with one
/// read of memory, where a map of nodes reads a bucket and a node, each in a place of its own.
template <std::size_t measures>
class Sums {
public:
    Movements<measures>& operator[](const SumKey& key)
    {
        if (2 * (size_ + 1) > slots_.size())
            grow();
        const std::size_t last = slots_.size() - 1;
        std::size_t at = hashOf(key) & last;
        while (slots_[at].used && !(slots_[at].key == key))
            at = (at + 1) & last;
        Slot& slot = slots_[at];
        if (!slot.used) {
            slot = {key, true, {}};
            ++size_;
        }
        return slot.sums;
    }

    template <class Visit>
    void forEach(const Visit& visit) const
    {
        for (const Slot& slot : slots_) {
            if (slot.used)
                visit(slot.key, slot.sums);
        }
    }

private:
    struct Slot {
        SumKey key{};
        bool used = false;
        Movements<measures> sums{};
    };

    static std::size_t hashOf(const SumKey& key)
    {
        std::uint64_t hash = std::uint32_t(key.period);
        for (const int part : {key.account, key.group, key.name})
            hash = (hash ^ std::uint32_t(part)) * 0x100000001b3ULL;
        return std::size_t((hash * 0x9e3779b97f4a7c15ULL) >> 17);
    }

    void grow()
    {
        std::vector<Slot> old(std::max<std::size_t>(1024, 2 * slots_.size()));
        std::swap(old, slots_);
        size_ = 0;
        for (const Slot& slot : old) {
            if (slot.used)
                (*this)[slot.key] = slot.sums;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

/// The page's lines and splits are read from a range of ids when the run holds most of the journals in it;
/// else, as for a run of a few journals among many, by their ids.
bool isDense(const Page& page)
{
    const qint64 first = page.journals.front().key.id;
    const qint64 last = page.journals.back().key.id;
    return last - first + 1 <= 2 * qint64(page.journals.size());
}

/// The cost-center groups that each account requires, as they are read: a line finds its account's in one
/// place of a small array, which holds the account looked up there last.
class AccountGroups {
public:
    const std::vector<int>* find(int account)
    {
        Recent& recent = recent_[std::uint32_t(account) % recent_.size()];
        if (recent.groups && recent.account == account)
            return recent.groups;
        const auto found = groups_.find(account);
        if (found == groups_.end())
            return nullptr;
        recent = {account, &found->second};
        return recent.groups;
    }

    void add(int account, std::vector<int> groups) { groups_.try_emplace(account, std::move(groups)); }

private:
    struct Recent {
        int account = 0;
        const std::vector<int>* groups = nullptr;
    };

    /// Its nodes stay where they are as it grows.
    std::unordered_map<int, std::vector<int>> groups_;
    std::vector<Recent> recent_ = std::vector<Recent>(8192);
};

class Reader {
public:
    Reader(db::Database& db, const RunJournals& journals, Pass pass, QDateTime postedAt)
        : db_(db), journals_(journals), pass_(pass), postedAt_(std::move(postedAt)), kinds_(db)
    {
        defaultCostCenter_ = costCenters_.of(defaultCostCenter);
    }

    RunReading read()
    {
        // A page holds the journals of one period and site: the headers' index by period reads them in the
        // order of their ids, and a journal's id tells its place in the page.
        for (const int period : journals_.periods) {
            period_ = db_.find<KXPeriod>(period);
            for (auto site = siteAfter(period, {}); site; site = siteAfter(period, site)) {
                PageStart start{period, *site};
                for (;;) {
                    Page page = readPage(start);
                    const std::size_t refusedBefore = reading_.refused.size();
                    for (std::size_t place = 0; place < page.journals.size(); ++place)
                        take(page.journals[place]);
                    mark(page, refusedBefore);
                    if (page.read < journalsPerPage)
                        break;
                    start.after = page.lastRead;
                }
            }
        }
        if (mark_)
            db_.execute(*std::exchange(mark_, std::nullopt));
        byCurrency_.forEach([&](const SumKey& key, const Movements<4>& moved) {
            reading_.byCurrency.emplace(
                RunReading::CurrencyKey{key.period, key.account, currencies_[key.name]}, moved);
        });
        byCostCenter_.forEach([&](const SumKey& key, const Movements<3>& moved) {
            reading_.byCostCenter.emplace(
                RunReading::CostCenterKey{key.period, key.account, key.group, costCenters_[key.name]}, moved);
        });
        for (const auto& [entity, since] : staleSince_)
            reading_.staleSince.emplace(entities_[entity], since);
        return std::move(reading_);
    }

private:
    /// Marks the page's journals but those refused since the given one. It is run with the next page's
    /// lines, which the server reads while it marks these.
    void mark(const Page& page, std::size_t firstRefused)
    {
        if (page.journals.empty() || reading_.refused.size() - firstRefused == page.journals.size())
            return;
        const RunReading::Journal& first = page.journals.front().key;
        const int last = page.journals.back().key.id;
        std::vector<db::Value> refused;
        for (auto journal = reading_.refused.begin() + qsizetype(firstRefused);
             journal != reading_.refused.end(); ++journal)
            refused.push_back(journal->journal.id);
        // When the page took every journal of its range of ids, the range alone says which, but for those
        // refused since; else the ids are bound.
        Sql which;
        if (last - first.id + 1 == static_cast<int>(page.journals.size())) {
            which = refused.empty() ? Sql() : Sql("GLTRSys NOT IN (?)", Sql::list(refused));
        } else {
            db::BoundRows ids(db_);
            auto refusedOne = reading_.refused.begin() + qsizetype(firstRefused);
            for (const PageJournal& journal : page.journals) {
                if (refusedOne != reading_.refused.end() && refusedOne->journal.id == journal.key.id)
                    ++refusedOne;
                else
                    ids.row() << journal.key.id;
            }
            which = Sql("GLTRSys IN (?)", ids.query());
        }
        mark_ = Sql("UPDATE GLTRHdr SET ? WHERE SiteID = ? || '' AND GLTRSys BETWEEN ? AND ? AND ?",
                    pass_ == Pass::Posting ? Sql("Posted = 1, POSTDATE = ?", postedAt_)
                                           : Sql("Posted = 0, POSTDATE = NULL"),
                    first.site, first.id, last, which);
    }

    /// The period's first site after this one, or its first.
    std::optional<QString> siteAfter(int period, const std::optional<QString>& site)
    {
        db::Cursor rows =
            db_.query(Sql("SELECT SiteID FROM GLTRHdr WHERE ? ORDER BY SiteID LIMIT 1",
                          Sql("PeriodID = ?", period) && (site ? Sql("SiteID > ? || ''", *site) : Sql())));
        return rows.next() ? std::optional(rows.get<QString>(0)) : std::nullopt;
    }

    /// Whether the pass takes the journal of this header, and when posting does not, why.
    Refusal refusalOf(const Header& header) const
    {
        if (pass_ == Pass::Posting)
            return whyNotPosted(header, period_);
        return header.posted && period_ && period_->GLStatus == PeriodStatus::Open ? Refusal::None
                                                                                   : Refusal::NotPosted;
    }

    /// The headers of a page.
    Sql headersOf(const PageStart& start) const
    {
        // A key finds its journals through an index at once. Any other condition is taken as a column of
        // the headers that the page reads by its period and site.
        const Sql inPage =
            Sql("PeriodID = ? AND SiteID = ? || '' AND GLTRSys > ?", start.period, start.site, start.after);
        const Sql headers = journals_.byKey
                                ? Sql("GLTRHdr WHERE ?", inPage && journals_.condition) +
                                      Sql("ORDER BY GLTRSys LIMIT " + QString::number(journalsPerPage))
                                : db_.firstRows("GLTRHdr", inPage, "GLTRSys", journalsPerPage);
        // The kinds of journal are told from the type and the remarks as they are read.
        return Sql("SELECT GLTRSys, EntityID, CASE WHEN JournalType IS NULL THEN 0 ELSE 1 END, JournalType, "
                   "Posted, Void_, Approved, CASE WHEN BatchID IS NULL THEN 0 ELSE 1 END, TRDate, ?, Remarks "
                   "FROM ?",
                   journals_.byKey ? Sql("1") : Sql("CASE WHEN ? THEN 1 ELSE 0 END", journals_.condition),
                   headers);
    }

    Page readPage(const PageStart& start)
    {
        Page page;
        std::optional<db::Cursor> rows;
        if (nextHeaders_ && nextHeaders_->first == start)
            rows.emplace(std::move(nextHeaders_->second));
        else
            rows.emplace(db_.query(headersOf(start)));
        nextHeaders_.reset();
        while (rows->next()) {
            ++page.read;
            page.lastRead = rows->get<int>(0);
            if (!rows->get<bool>(9))
                continue;
            ++reading_.seen;
            const bool typed = rows->get<bool>(2);
            const Header header{.posted = rows->get<bool>(4),
                                .void_ = rows->get<bool>(5),
                                .approved = rows->get<bool>(6),
                                .budget = kinds_.isBudget(typed, rows->utf8(3)),
                                .inBatch = rows->get<bool>(7),
                                .date = rows->get<QDate>(8)};
            if (const Refusal refusal = refusalOf(header); refusal != Refusal::None) {
                if (reading_.chosen == 0 && reading_.firstRefusal == Refusal::None)
                    reading_.firstRefusal = refusal;
                continue;
            }
            ++reading_.chosen;
            PageJournal& journal = page.journals.emplace_back();
            journal.key = {start.site, page.lastRead};
            journal.period = start.period;
            journal.entity = entities_.of(rows->utf8(1));
            journal.forex = kinds_.isForex(typed, rows->utf8(3), rows->utf8(10));
        }
        // Its statement goes back to be used for the next page.
        rows.reset();
        if (page.journals.empty())
            return page;

        // Where the rows of each table come from, with an alias for its own columns: the range of the page's
        // ids, or the ids themselves.
        const bool dense = isDense(page);
        std::optional<db::BoundRows> ids;
        if (!dense) {
            ids.emplace(db_);
            for (const PageJournal& journal : page.journals)
                ids->row() << journal.key.id;
        }
        const auto from = [&](const QString& table, const QString& alias) {
            return Sql(table + ' ' + alias + " WHERE " + alias + ".SiteID = ? || '' AND " + alias +
                           ".GLTRSys BETWEEN ? AND ? AND ?",
                       start.site, page.journals.front().key.id, page.journals.back().key.id,
                       dense ? Sql() : Sql(alias + ".GLTRSys IN (?)", ids->query()));
        };
        // In the order of their ids, as the page was read; -1 for a journal of the range that is not in the
        // run. The rows of a journal follow each other.
        int lastJournal = -1;
        int lastPlace = -1;
        const auto placeOf = [&](int journal) {
            if (journal != lastJournal) {
                const auto found =
                    std::partition_point(page.journals.begin(), page.journals.end(),
                                         [&](const PageJournal& each) { return each.key.id < journal; });
                lastJournal = journal;
                lastPlace = found != page.journals.end() && found->key.id == journal
                                ? static_cast<int>(found - page.journals.begin())
                                : -1;
            }
            return lastPlace;
        };

        if (mark_)
            db_.defer(*std::exchange(mark_, std::nullopt));
        // A full page may have more after it, whose headers come with this page's lines and splits, so
        // that a server finds them while these are read.
        std::vector<Sql> reads{
            Sql("SELECT l.GLTRSys, l.GLDetSys, l.COAID, l.EntityID, l.CurrencyID, l.DC, l.Side_, l.Amount, "
                "l.Amount1, l.Amount2, l.STAT FROM ?",
                from("GLTRDtl", "l")),
            Sql("SELECT c.GLTRSys, c.GLDetSys, c.CC_No, c.CC_ID, c.Amount, c.Amount1, c.Amount2 FROM ?",
                from("GLTRCCDtl", "c"))};
        const PageStart next{start.period, start.site, page.lastRead};
        if (page.read == journalsPerPage)
            reads.push_back(headersOf(next));
        std::vector<db::Cursor> cursors = db_.queries(reads);
        for (db::Cursor& rows = cursors[0]; rows.next();) {
            const int place = placeOf(rows.get<int>(0));
            if (place < 0)
                continue;
            const PageJournal& journal = page.journals[std::size_t(place)];
            Line& line = page.lines.emplace_back();
            line.place = place;
            line.number = rows.get<int>(1);
            line.account = rows.get<int>(2);
            line.entity = entities_.of(rows.utf8(3));
            line.foreign = line.entity != journal.entity;
            line.currency = currencies_.of(rows.utf8(4));
            line.debit = rows.utf8(5) == "D";
            const QByteArrayView side = rows.utf8(6);
            line.enteredColumn = side == "1" ? 1 : side == "2" ? 2 : 0;
            line.amounts = {rows.get<Decimal>(7), rows.get<Decimal>(8), rows.get<Decimal>(9),
                            rows.get<Decimal>(10)};
            if (pass_ == Pass::Posting) {
                line.groups = groups_.find(line.account);
                if (!line.groups)
                    newAccounts_.insert(line.account);
            }
        }

        for (db::Cursor& rows = cursors[1]; rows.next();) {
            const int place = placeOf(rows.get<int>(0));
            if (place < 0)
                continue;
            Split& split = page.splits.emplace_back();
            split.place = place;
            split.line = rows.get<int>(1);
            split.group = rows.get<int>(2);
            split.costCenter = costCenters_.of(rows.utf8(3));
            split.amounts = {rows.get<Decimal>(4), rows.get<Decimal>(5), rows.get<Decimal>(6)};
            if (split.costCenter == defaultCostCenter_)
                page.journals[std::size_t(place)].onDefaultCostCenter = true;
        }
        if (cursors.size() > 2)
            nextHeaders_.emplace(next, std::move(cursors[2]));
        // They mostly come in the order of the key already.
        if (!std::is_sorted(page.lines.begin(), page.lines.end(), inPlaceOrder))
            std::stable_sort(page.lines.begin(), page.lines.end(), inPlaceOrder);
        if (!std::is_sorted(page.splits.begin(), page.splits.end(), inKeyOrder))
            std::stable_sort(page.splits.begin(), page.splits.end(), inKeyOrder);
        auto line = page.lines.cbegin();
        auto split = page.splits.cbegin();
        for (std::size_t place = 0; place < page.journals.size(); ++place) {
            const auto firstLine = line;
            while (line != page.lines.cend() && line->place == int(place))
                ++line;
            page.journals[place].lines = {firstLine, line};
            const auto firstSplit = split;
            while (split != page.splits.cend() && split->place == int(place))
                ++split;
            page.journals[place].splits = {firstSplit, split};
        }
        if (readGroupsOfNewAccounts()) {
            for (Line& line : page.lines) {
                if (!line.groups)
                    line.groups = groups_.find(line.account);
            }
        }
        return page;
    }

    /// The cost-center groups that each account of the page requires, for those not read before. Whether
    /// there were any.
    bool readGroupsOfNewAccounts()
    {
        std::vector<db::Value> accounts(newAccounts_.begin(), newAccounts_.end());
        newAccounts_.clear();
        if (accounts.empty())
            return false;
        std::map<int, std::vector<int>> read;
        for (const db::Value& account : accounts)
            read[account.as<int>()];
        for (db::Cursor rows = db_.query(
                 Sql("SELECT DISTINCT COAID, CC_No FROM GLCOACCDTL WHERE COAID IN (?)", Sql::list(accounts)));
             rows.next();)
            read[rows.get<int>(0)].push_back(rows.get<int>(1));
        for (auto& [account, groups] : read)
            groups_.add(account, std::move(groups));
        return true;
    }

    /// In some group that the account requires, the splits' total of the entered column differs from the
    /// line's; no splits count as 0.
    bool misallocated(const PageJournal& journal, const Line& line) const
    {
        if (!line.groups)
            return false;
        const auto [first, last] = journal.splitsOf(line);
        for (const int group : *line.groups) {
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

    /// A journal's nets in each entity other than its header's, in the order of the entities.
    using ForeignNets = std::vector<std::pair<int, std::pair<Decimal, Decimal>>>;

    /// The first rule that the journal breaks, in the order in which posting applies them.
    Refusal judge(const PageJournal& journal, const ForeignNets& foreign, Decimal net1, Decimal net2)
    {
        if (journal.lines.empty())
            return Refusal::NoLines;
        if (!net1.isZero() || !net2.isZero())
            return Refusal::Unbalanced;
        for (const Line& line : journal.lines) {
            if (misallocated(journal, line))
                return Refusal::SplitsIncomplete;
        }
        if (!journal.forex && journal.onDefaultCostCenter)
            return Refusal::DefaultCostCenter;
        for (const auto& [entity, nets] : foreign) {
            if ((!nets.first.isZero() || !nets.second.isZero()) &&
                !haveAccountsBetween(entities_[journal.entity], entities_[entity]))
                return Refusal::NoInterEntityAccounts;
        }
        return Refusal::None;
    }

    void take(const PageJournal& journal)
    {
        Decimal net1;
        Decimal net2;
        ForeignNets foreign;
        for (const Line& line : journal.lines) {
            const Decimal amount1 = line.debit ? line.amounts[1] : -line.amounts[1];
            const Decimal amount2 = line.debit ? line.amounts[2] : -line.amounts[2];
            net1 += amount1;
            net2 += amount2;
            if (line.foreign) {
                auto nets = std::find_if(foreign.begin(), foreign.end(),
                                         [&](const auto& each) { return each.first == line.entity; });
                if (nets == foreign.end())
                    nets = foreign.insert(foreign.end(), {line.entity, {}});
                nets->second.first += amount1;
                nets->second.second += amount2;
            }
        }
        std::sort(foreign.begin(), foreign.end(),
                  [&](const auto& a, const auto& b) { return entities_[a.first] < entities_[b.first]; });
        if (pass_ == Pass::Posting) {
            const Refusal refusal = judge(journal, foreign, net1, net2);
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
        for (const auto& [entity, nets] : foreign) {
            reading_.foreignNets.push_back({journal.key, journal.period, entities_[journal.entity],
                                            entities_[entity], nets.first, nets.second});
            stale(entity);
        }
        for (const Line& line : journal.lines) {
            add(byCurrency_[{journal.period, line.account, 0, line.currency}],
                linesMovement(line.debit, line.amounts));
            const auto [first, last] = journal.splitsOf(line);
            for (auto split = first; split != last; ++split) {
                Movements<3> moved;
                for (std::size_t measure = 0; measure < split->amounts.size(); ++measure)
                    moved[2 * measure + (line.debit ? 0 : 1)] = split->amounts[measure];
                add(byCostCenter_[{journal.period, line.account, split->group, split->costCenter}], moved);
            }
        }
    }

    db::Database& db_;
    const RunJournals& journals_;
    const Pass pass_;
    const QDateTime postedAt_;
    const JournalKinds kinds_;
    /// The period whose pages are read.
    std::optional<KXPeriod> period_;
    /// The marking of the last page's journals, until it is sent.
    std::optional<Sql> mark_;
    /// The headers of the page to read next, when they came with the rows of the page before.
    std::optional<std::pair<PageStart, db::Cursor>> nextHeaders_;
    RunReading reading_;
    Names entities_;
    Names currencies_;
    Names costCenters_;
    int defaultCostCenter_ = 0;
    Sums<4> byCurrency_;
    Sums<3> byCostCenter_;
    /// By entity.
    std::unordered_map<int, int> staleSince_;
    std::unordered_set<int> newAccounts_;
    AccountGroups groups_;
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
            linesMovement(rows.utf8(3) == "D", {rows.get<Decimal>(4), rows.get<Decimal>(5),
                                                rows.get<Decimal>(6), rows.get<Decimal>(7)}));
    }
}

RunReading readRun(db::Database& db, const RunJournals& journals, Pass pass, const QDateTime& postedAt)
{
    return Reader(db, journals, pass, postedAt).read();
}

} // namespace books
