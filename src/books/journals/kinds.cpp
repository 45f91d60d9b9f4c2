/*
 * Reads the journal types once into two lists of UTF-8 names, which later tests search without a
 * query; a flag changed afterwards is seen only by a new object.
 */
#include "books/journals/kinds.h"

#include "db/database.h"

#include <algorithm>

namespace books {

JournalKinds::JournalKinds(db::Database& db) : forexRemarks_(forexRemarks.toUtf8())
{
    for (db::Cursor rows = db.query("SELECT JournalType, UFX_, Budget_ FROM GLJournalType"); rows.next();) {
        // The lists need bytes of their own, since the cursor moves on; a type with both flags
        // enters both lists.
        const QByteArray type = rows.utf8(0).toByteArray();
        if (rows.get<bool>(1))
            forexTypes_.push_back(type);
        if (rows.get<bool>(2))
            budgetTypes_.push_back(type);
    }
}

bool JournalKinds::holds(const std::vector<QByteArray>& types, QByteArrayView type)
{
    return std::any_of(types.begin(), types.end(), [&](const QByteArray& each) { return each == type; });
}

bool JournalKinds::isForex(bool typed, QByteArrayView type, QByteArrayView remarks) const
{
    return typed && remarks == forexRemarks_ && holds(forexTypes_, type);
}

bool JournalKinds::isBudget(bool typed, QByteArrayView type) const
{
    return typed && holds(budgetTypes_, type);
}

} // namespace books
