#pragma once

#include "books/journals/kinds.h"
#include "books/posting/run_page.h"

#include <functional>
#include <unordered_set>

// Reads the journals of a posting run one page at a time, in the order of their keys, and nothing else: which
// journals of a page are wanted is its caller's choice, and what is done with them too.

namespace books {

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
    /// Accounts are numbered from a counter, so a chart of up to this many accounts finds each in a place of
    /// its own, while the array's 128 KiB stay in the processor's cache beside a page's lines.
    std::vector<Recent> recent_ = std::vector<Recent>(8192);
};

class PageReader {
public:
    /// Whether the lines and splits of the journal of this header are wanted. It is asked of each header of
    /// the run, in the order in which they are read.
    using Choice = std::function<bool(const Header&, const std::optional<KXPeriod>& period)>;

    /// With `withGroups`, each line comes with the cost-center groups that its account requires.
    PageReader(db::Database& db, const RunJournals& journals, bool withGroups, Choice choose);

    /// The next page of the run, which may hold no journals; false after the last.
    bool next(Page& page);

    Names& entities() { return entities_; }
    Names& currencies() { return currencies_; }
    Names& costCenters() { return costCenters_; }

private:
    /// Where a page of the run begins: in this period and site, after this journal or at the site's first.
    struct Start {
        int period = 0;
        QString site;
        int after = 0;

        bool operator==(const Start&) const = default;
    };

    /// Reads into the page, in place of what it held.
    void read(const Start& start, Page& page);
    db::Sql headersOf(const Start& start) const;
    std::optional<QString> siteAfter(int period, const std::optional<QString>& site);
    bool readGroupsOfNewAccounts();

    db::Database& db_;
    const RunJournals& journals_;
    const bool withGroups_;
    const Choice choose_;
    const JournalKinds kinds_;
    /// Where the reader stands: the place of the period in the run's periods, and the site, whose last page
    /// has been read when `siteRead_` is true.
    std::size_t periodAt_ = 0;
    std::optional<KXPeriod> period_;
    std::optional<QString> site_;
    int after_ = 0;
    bool siteRead_ = true;
    bool started_ = false;
    /// The headers of the page to read next, when they came with the rows of the page before.
    std::optional<std::pair<Start, db::Cursor>> nextHeaders_;
    Names entities_;
    Names currencies_;
    Names costCenters_;
    std::unordered_set<int> newAccounts_;
    AccountGroups groups_;
};

/// A condition that a column holds the site just as it was read from the rows, trailing blanks and all. A
/// bound text loses its trailing blanks unless "||" follows it, and a page must find the rows of its own
/// site alone.
db::Sql siteIs(const QString& column, const char* comparison, const QString& site);

} // namespace books
