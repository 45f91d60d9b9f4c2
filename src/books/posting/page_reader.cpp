#include "books/posting/page_reader.h"

#include "db/bound_rows.h"

#include <algorithm>
#include <map>

namespace books {

using db::Sql;

namespace {

/// Journals are read so many at a time: a page holds their lines and splits, and no more.
constexpr int journalsPerPage = 2'500;

bool inKeyOrder(const Split& a, const Split& b)
{
    return std::tie(a.place, a.line) < std::tie(b.place, b.line);
}

bool inPlaceOrder(const Line& a, const Line& b)
{
    return a.place < b.place;
}

/// The page's lines and splits are read from a range of ids when the run holds most of the journals in it;
/// else, as for a run of a few journals among many, by their ids.
bool isDense(const Page& page)
{
    const qint64 first = page.journals.front().key.id;
    const qint64 last = page.journals.back().key.id;
    return last - first + 1 <= 2 * qint64(page.journals.size());
}

} // namespace

Sql siteIs(const QString& column, const char* comparison, const QString& site)
{
    return Sql(column + ' ' + comparison + " ? || ''", site);
}

PageReader::PageReader(db::Database& db, const RunJournals& journals, bool withGroups, Choice choose)
    : db_(db), journals_(journals), withGroups_(withGroups), choose_(std::move(choose)), kinds_(db)
{
}

bool PageReader::next(Page& page)
{
    // A page holds the journals of one period and site: the headers' index by period reads them in the
    // order of their ids, and a journal's id tells its place in the page.
    if (siteRead_) {
        if (site_)
            site_ = siteAfter(journals_.periods[periodAt_], site_);
        while (!site_) {
            if (started_)
                ++periodAt_;
            started_ = true;
            if (periodAt_ >= journals_.periods.size())
                return false;
            const int period = journals_.periods[periodAt_];
            period_ = db_.find<KXPeriod>(period);
            site_ = siteAfter(period, {});
        }
        after_ = 0;
        siteRead_ = false;
    }
    read({journals_.periods[periodAt_], *site_, after_}, page);
    if (page.read < journalsPerPage)
        siteRead_ = true;
    else
        after_ = page.lastRead;
    return true;
}

std::optional<QString> PageReader::siteAfter(int period, const std::optional<QString>& site)
{
    db::Cursor rows =
        db_.query(Sql("SELECT SiteID FROM GLTRHdr WHERE ? ORDER BY SiteID LIMIT 1",
                      Sql("PeriodID = ?", period) && (site ? siteIs("SiteID", ">", *site) : Sql())));
    return rows.next() ? std::optional(rows.get<QString>(0)) : std::nullopt;
}

Sql PageReader::headersOf(const Start& start) const
{
    // A key finds its journals through an index at once. Any other condition is taken as a column of the
    // headers that the page reads by its period and site.
    const Sql inPage = Sql("PeriodID = ?", start.period) && siteIs("SiteID", "=", start.site) &&
                       Sql("GLTRSys > ?", start.after);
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

void PageReader::read(const Start& start, Page& page)
{
    // The page's rows go where the last page's were, which spares a page the growing of its arrays.
    page.journals.clear();
    page.lines.clear();
    page.splits.clear();
    page.read = 0;
    page.lastRead = 0;
    page.period = period_;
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
        const bool typed = rows->get<bool>(2);
        const Header header{.posted = rows->get<bool>(4),
                            .void_ = rows->get<bool>(5),
                            .approved = rows->get<bool>(6),
                            .budget = kinds_.isBudget(typed, rows->utf8(3)),
                            .inBatch = rows->get<bool>(7),
                            .date = rows->get<QDate>(8)};
        if (!choose_(header, period_))
            continue;
        PageJournal& journal = page.journals.emplace_back();
        journal.key = {start.site, page.lastRead};
        journal.period = start.period;
        journal.entity = entities_.of(rows->utf8(1));
        journal.forex = kinds_.isForex(typed, rows->utf8(3), rows->utf8(10));
    }
    // Its statement goes back to be used for the next page.
    rows.reset();
    if (page.journals.empty())
        return;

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
        return Sql(table + ' ' + alias + " WHERE ?",
                   siteIs(alias + ".SiteID", "=", start.site) &&
                       Sql(alias + ".GLTRSys BETWEEN ? AND ?", page.journals.front().key.id,
                           page.journals.back().key.id) &&
                       (dense ? Sql() : Sql(alias + ".GLTRSys IN (?)", ids->query())));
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

    // A full page may have more after it, whose headers come with this page's lines and splits, so that a
    // server finds them while these are read.
    std::vector<Sql> reads{
        Sql("SELECT l.GLTRSys, l.GLDetSys, l.COAID, l.EntityID, l.CurrencyID, l.DC, l.Side_, l.Amount, "
            "l.Amount1, l.Amount2, l.STAT FROM ?",
            from("GLTRDtl", "l")),
        Sql("SELECT c.GLTRSys, c.GLDetSys, c.CC_No, c.CC_ID, c.Amount, c.Amount1, c.Amount2 FROM ?",
            from("GLTRCCDtl", "c"))};
    const Start next{start.period, start.site, page.lastRead};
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
        if (withGroups_) {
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
}

/// The cost-center groups that each account of the page requires, for those not read before. Whether there
/// were any.
bool PageReader::readGroupsOfNewAccounts()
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

} // namespace books
