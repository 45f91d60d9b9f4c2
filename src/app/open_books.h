#pragma once

#include "db/database.h"

namespace app {

/// What openBooks() found.
struct FoundBooks {
    /// Null when there are no books yet, or when the user gave up.
    std::unique_ptr<db::Database> database;
    /// Where books may be made, when there are none yet: with the password that the user gave, if any.
    std::optional<db::Location> blank;
};

/// Opens the books, or those in the user's data folder when the location is empty, and asks for a server's
/// password if it wants one. Where there are no books yet, it makes none. Throws core::Error when they
/// cannot be opened.
FoundBooks openBooks(db::Location location);

} // namespace app
