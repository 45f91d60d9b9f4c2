#pragma once

#include "books/posting/batch.h"
#include "db/database.h"

namespace bench {

/// Books of a given size in a database of their own, which goes with this object. The same size always gives
/// the same books.
///
/// The entities 01 and 02 have 2,500 accounts each, of which one in fifty is in dollars and revalued. Periods
/// 1 to 24 are the months of 2017 and 2018, in rupiah and dollars, with a closing rate above the journals'
/// rate. Journals have the ids 1, 2, 3 ... and four lines, the first split between two of 20 cost centers;
/// one in a hundred reaches into the other entity. They are approved and not posted.
class GeneratedBooks {
public:
    static inline const QString site = "HQ";
    static inline const QString login = "SUPER";
    static constexpr int linesPerJournal = 4;

    /// The journals are spread evenly over the first `periods` periods. Books of `onlyPeriod` alone hold the
    /// journals of that period and no others, with the same ids and lines as the books of all the periods:
    /// books that only ever had that period.
    GeneratedBooks(db::Engine engine, int lines, int periods = 1, int onlyPeriod = 0);
    /// Another database with the same rows. It closes the original's connection and opens a new one.
    explicit GeneratedBooks(GeneratedBooks& original);
    ~GeneratedBooks();

    db::Database& db() const { return *db_; }
    const db::Location& location() const { return location_; }
    /// Lets the server tidy up and count the rows anew, as in use it does by itself after many have changed.
    void settle() const;
    /// Gives up the connection and the memory that it holds. There is no db() afterwards.
    void disconnect() { db_.reset(); }
    /// The journals of every period, whether these books hold them all or one period's.
    int journals() const { return journals_; }
    /// All the journals of the period.
    books::PostingRange range(int period) const;

private:
    db::Location location_;
    int journals_;
    std::unique_ptr<db::Database> db_;
};

} // namespace bench
