#include "books/inquiry/journals.h"

#include "books/journals/kinds.h"
#include "books/posting/batch.h"

namespace books {

db::Sql journalsOfBatch(const QString& batch, const PendingScope& scope)
{
    // Given a BETWEEN, SQLite would read the whole period by site and sort it, instead of the batch in order.
    return db::Sql("PeriodID = ? AND BatchID = ? AND Void_ = 0", scope.period, batch) &&
           db::Sql("NOT (SiteID < ? OR SiteID > ?)", scope.firstSite, scope.lastSite) &&
           db::between(&GLTRHdr::EntityID, scope.firstEntity, scope.lastEntity) && !isBudgetJournal() &&
           KX_CheckBatch(scope.login) && KX_CheckTrType(scope.login);
}

} // namespace books
