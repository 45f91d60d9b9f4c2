/*
 * Adds entities, and reads an entity's company information, creating its row on demand.
 */
#include "books/company/entities.h"

namespace books {

void addEntity(db::Database& db, KXEntity entity)
{
    if (const auto first = db.first<KXEntity>()) {
        entity.GL_UFXType = first->GL_UFXType;
        entity.BatchID = first->BatchID;
    }
    db.insert(entity);
}

KXCompanyInfo ensureCompanyInfo(db::Database& db, const QString& entity)
{
    return db.transact([&] {
        db.get<KXEntity>(entity);
        // An existing row is left as it is, so repeated calls lose nothing.
        db.execute(db::Sql("INSERT INTO KXCompanyInfo (ENTITYID) VALUES (?) ON CONFLICT DO NOTHING", entity));
        return db.get<KXCompanyInfo>(entity);
    });
}

} // namespace books
