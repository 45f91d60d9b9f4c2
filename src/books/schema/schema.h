#pragma once

#include "db/migration.h"

namespace books {

/// The numbered scripts of this folder, and the record of every table and view that they create.
const db::Schema& schema();

/// Connects to the books, creating them or bringing them up to date as db::open() does.
std::unique_ptr<db::Database> open(const db::Location& location);

} // namespace books
