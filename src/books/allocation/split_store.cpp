/*
 * Edits the cost center splits of one document line. The three edits pass a lambda to change(),
 * which the kind of document implements, so a split is tested against the allocation as it is
 * stored at that moment. A refusal that the lambda returns keeps its shares from being stored.
 */
#include "books/allocation/split_store.h"

#include "books/allocation/cost_centers.h"

namespace books {

namespace {

// The aliases give the id columns of any kind of document the names DocumentID and LineID, which
// StoredSplit and the condition in SplitLine::splits() rely on.
db::Table splitsIn(const SplitTables& tables)
{
    using R = StoredSplit;
    return {
        "Splits",
        "Cost center split",
        "cost center splits",
        {COLUMN(SiteID).key().width(10), COLUMN(DocumentID).key(), COLUMN(LineID).key(), COLUMN(CC_No).key(),
         COLUMN(CC_ID).key().width(10), COLUMN(PCT_), COLUMN(Pct), COLUMN(Amount), COLUMN(Amount1),
         COLUMN(Amount2)},
        QString("SELECT SiteID, %1 AS DocumentID, %2 AS LineID, CC_No, CC_ID, PCT_, Pct, Amount, Amount1, "
                "Amount2 FROM %3")
            .arg(tables.documentId, tables.lineId, tables.splits)};
}

} // namespace

db::Sql SplitLine::splits() const
{
    return {"SiteID = ? AND DocumentID = ? AND LineID = ?", site, document, line};
}

SplitStore::SplitStore(db::Database& db, const SplitTables& tables) : db_(db), rows_(splitsIn(tables)) {}

Outcome SplitStore::save(const Share& share, const QString& replacing) const
{
    return change([&](Allocation& allocation) -> Outcome {
        // A split that keeps its cost center skips this test, so its share can still be changed
        // after that center was closed.
        if (share.costCenter != replacing && !isOpenCostCenter(db_, share.group, share.costCenter))
            return Refusal::NoCostCenter;
        return allocation.put(share, replacing);
    });
}

Outcome SplitStore::remove(int group, const QString& costCenter) const
{
    return change([&](Allocation& allocation) -> Outcome {
        allocation.remove(group, costCenter);
        return {};
    });
}

Outcome SplitStore::applyTemplate(const QString& templateId) const
{
    return change([&](Allocation& allocation) -> Outcome {
        const auto shares = costCenterTemplate(db_, templateId, read().account);
        if (!shares)
            return {Refusal::NoTemplate, templateId};
        allocation.applyTemplate(*shares);
        return {};
    });
}

} // namespace books
