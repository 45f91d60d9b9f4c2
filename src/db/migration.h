#pragma once

#include "db/database.h"

namespace db {

/// One step of the schema: statements that end in ";" at the end of a line.
///
/// Both engines read the same text. These type words are spelt for each in turn:
///
///     TEXT(n)   at most n characters, compared by byte     AMOUNT   a Decimal
///     INTEGER   32 bits                                    RATE     a double
///     FLAG      an integer, 0 or 1                         DATE, TIME, STAMP
///
/// A line that begins with "@sqlite " or "@postgresql " is read by that engine alone. Tables are STRICT
/// on SQLite without saying so. A name that is a reserved word stands in double quotes, in any case.
struct Migration {
    int version = 0;
    QString script;
};

struct Schema {
    std::vector<Migration> migrations;
    /// Every table's record, so that a violated key can be told in words.
    std::vector<const Table*> tables;
};

/// Connects, and brings an empty or older database up to the schema in one transaction. A database that
/// is not ours or is of a newer version is refused untouched. The steps' versions must rise from 1 on.
std::unique_ptr<Database> open(const Location& location, const Schema& schema);

/// Whether there is nothing at the location yet: no file, an empty one, or a server database without any
/// table. Writes nothing and creates nothing, but throws when books could not be created there.
bool isBlank(const Location& location);

/// What a blank place holds, noted before books are made there, so that books which are made but then not
/// wanted can be taken away again and leave the place as it was.
class BlankPlace {
public:
    explicit BlankPlace(Location location);

    /// Takes away every table and view of the books made since, which must be closed here by now, and
    /// nothing when `isInUse` finds that someone has begun to keep the books meanwhile: it is asked under
    /// the same locks that the taking away holds. A file stays, emptied again while no other program has it
    /// open (else only of its tables), and so do side files that were there before; those made since go.
    void restore(const std::function<bool(Database&)>& isInUse = {}) const;

private:
    Location location_;
    QStringList files_;
};

/// Holds, until the transaction ends, the lock under which the books' tables are made, changed and taken
/// away on a server, so that a failed first start's clean-up waits for the whole of another one's write.
/// Nothing on SQLite, where every writing transaction holds the whole file already.
void holdTablesLock(Database& database);

/// Books in memory alone, with the schema and nothing else, for the windows that come before any books.
std::unique_ptr<Database> openInMemory(const Schema& schema);

/// Another connection to a database that is already open, for use on the calling thread.
std::unique_ptr<Database> connectAgain(const Database& database);

} // namespace db
