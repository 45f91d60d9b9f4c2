#include "books/posting/inter_entity.h"

#include "books/rates/rates.h"

namespace books {

using db::Sql;

namespace {

const char* const usableAccountPairs = R"(
    SELECT x.EntityID, x.Entity2 FROM GLXEntity x
    JOIN GLCOA r ON r.COAID = x.COAID_DB AND r.EntityID = x.EntityID AND r.Blocked = 0
    JOIN GLCOA p ON p.COAID = x.COAID_CR AND p.EntityID = x.EntityID AND p.Blocked = 0)";

// One line can carry both nets unless they lie on opposite sides; then each gets a line of its own.
const char* const netsBySide = R"(
    SELECT SiteID, GLTRSys, PeriodID, HomeEntityID, EntityID, Side_,
        CASE WHEN (CASE WHEN Side_ = '2' THEN Net2 ELSE Net1 END) > 0 THEN 1 ELSE 0 END AS IsDebit,
        CASE WHEN Side_ = 'B' THEN abs(Net1) ELSE 0 END AS Amount,
        CASE WHEN Side_ = '2' THEN 0 ELSE abs(Net1) END AS Amount1,
        CASE WHEN Side_ = '1' THEN 0 ELSE abs(Net2) END AS Amount2
    FROM (SELECT n.*, CASE WHEN (Net1 > 0 AND Net2 >= 0) OR (Net1 < 0 AND Net2 <= 0) THEN 1 ELSE 0 END AS Together
          FROM ForeignNets n) n
    CROSS JOIN (SELECT 'B' AS Side_ UNION ALL SELECT '1' UNION ALL SELECT '2') sides
    WHERE CASE Side_ WHEN 'B' THEN Together = 1
                     WHEN '1' THEN Together = 0 AND Net1 <> 0
                     ELSE Together = 0 AND Net2 <> 0 END)";

// The foreign entity takes the side opposite to its net, and the header's entity the same side. Whoever is
// debited uses its receivable, and whoever is credited its payable.
const char* const balancingLines = R"(
    SELECT n.*, party.Home,
        CASE WHEN party.Home = 1 THEN n.HomeEntityID ELSE n.EntityID END AS Booker,
        CASE WHEN party.Home = 1 THEN n.EntityID ELSE n.HomeEntityID END AS Other,
        CASE WHEN party.Home = n.IsDebit THEN 'D' ELSE 'C' END AS DC
    FROM (?) n
    CROSS JOIN (SELECT 0 AS Home UNION ALL SELECT 1) party)";

const char* const insertLines = R"(
    INSERT INTO GLTRDtl (SiteID, GLTRSys, GLDetSys, EntityID, PeriodID, COAID, Code, CurrencyID, DC, Amount,
                         Amount1, Amount2, Description, XRRateAcc, Side_, Changed_by, InterEntity_)
    SELECT b.SiteID, b.GLTRSys,
        (SELECT max(l.GLDetSys) FROM GLTRDtl l WHERE l.SiteID = b.SiteID AND l.GLTRSys = b.GLTRSys)
            + row_number() OVER (PARTITION BY b.SiteID, b.GLTRSys ORDER BY b.EntityID, b.Side_, b.Home),
        a.EntityID, b.PeriodID, a.COAID, a.Code, ?, b.DC, b.Amount, b.Amount1, b.Amount2,
        'Inter-entity with ' || b.Other, 1, b.Side_, ?, 1
    FROM (?) b
    JOIN GLXEntity x ON x.EntityID = b.Booker AND x.Entity2 = b.Other
    JOIN GLCOA a ON a.COAID = CASE WHEN b.DC = 'D' THEN x.COAID_DB ELSE x.COAID_CR END)";

} // namespace

Sql usableInterEntityAccountPairs()
{
    return usableAccountPairs;
}

bool haveInterEntityAccounts(db::Database& db, const QString& entity, const QString& other)
{
    const auto keepsFor = [&](const QString& own, const QString& foreign) {
        return db.exists(Sql(usableAccountPairs) +
                         Sql("WHERE x.EntityID = ? AND x.Entity2 = ?", own, foreign));
    };
    return keepsFor(entity, other) && keepsFor(other, entity);
}

Sql addInterEntityLines(db::Database& db, const QString& login)
{
    db.execute(Sql(insertLines, workingCurrencies(db).first, login, Sql(balancingLines, Sql(netsBySide))));
    // A journal that is not posted has no such lines of its own; unposting removes them.
    return R"(
        SELECT n.PeriodID, l.COAID, l.CurrencyID, l.DC, l.Amount, l.Amount1, l.Amount2, l.STAT
        FROM (SELECT DISTINCT SiteID, GLTRSys, PeriodID FROM ForeignNets) n CROSS JOIN GLTRDtl l
        WHERE l.SiteID = n.SiteID AND l.GLTRSys = n.GLTRSys AND l.InterEntity_ = 1)";
}

void removeInterEntityLines(db::Database& db)
{
    db.execute(
        "DELETE FROM GLTRDtl WHERE InterEntity_ = 1 AND (SiteID, GLTRSys) IN (SELECT SiteID, GLTRSys FROM ForeignNets)");
}

} // namespace books
