#pragma once

#include "books/posting/run_reading.h"
#include "books/records/periods.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

// A page of the journals of a posting run as the reader hands it over: their headers, lines and splits, with
// the texts that recur on them known by small numbers.

namespace books {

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

/// What a header shows to the rules of posting.
struct Header {
    bool posted = false;
    bool void_ = false;
    bool approved = false;
    bool budget = false;
    bool inBatch = false;
    QDate date;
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
    /// The cost-center groups that the account requires, when the pass asked for them.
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

using SplitRange = std::pair<std::vector<Split>::const_iterator, std::vector<Split>::const_iterator>;

/// A journal of a page, as it was read.
struct PageJournal {
    RunReading::Journal key;
    int period = 0;
    int entity = 0;
    bool forex = false;
    std::span<const Line> lines;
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

/// The journals of one period and site that the pass chose among the headers it was shown.
struct Page {
    std::optional<KXPeriod> period;
    /// In the order of their ids.
    std::vector<PageJournal> journals;
    /// In the order of place; a journal's lines in the order read.
    std::vector<Line> lines;
    /// In the order of place and line.
    std::vector<Split> splits;
    /// How many headers it read, and the id of the last of them.
    int read = 0;
    int lastRead = 0;
};

} // namespace books
