/*
 * Works out, stores and removes the lines that make a journal balance within each entity it
 * touches. The usable accounts are read once into a map, from which addBalancingLines() turns a
 * net between two entities into lines in memory; insertInterEntityLines() then writes them in one
 * statement. The stored lines carry InterEntity_ = 1, and by that mark removeInterEntityLines()
 * finds them again.
 */
#include "books/posting/inter_entity.h"

#include "db/bound_rows.h"

namespace books {

using db::Sql;

namespace {

// Both joins are inner, so a pair with one account blocked or owned by another entity is missing
// altogether, even if its other account is usable.
const char* const usableAccountPairs = R"(
    SELECT x.EntityID, x.Entity2, r.COAID, r.Code, p.COAID, p.Code FROM GLXEntity x
    JOIN GLCOA r ON r.COAID = x.COAID_DB AND r.EntityID = x.EntityID AND r.Blocked = 0
    JOIN GLCOA p ON p.COAID = x.COAID_CR AND p.EntityID = x.EntityID AND p.Blocked = 0)";

} // namespace

UsableInterEntityAccounts usableInterEntityAccounts(db::Database& db)
{
    UsableInterEntityAccounts accounts;
    for (db::Cursor rows = db.query(usableAccountPairs); rows.next();)
        accounts[{rows.get<QString>(0), rows.get<QString>(1)}] = {rows.get<int>(2), rows.get<QString>(3),
                                                                  rows.get<int>(4), rows.get<QString>(5)};
    return accounts;
}

bool haveInterEntityAccounts(db::Database& db, const QString& entity, const QString& other)
{
    // Each entity books on its own accounts, so the pair is needed in both directions.
    const auto keepsFor = [&](const QString& own, const QString& foreign) {
        return db.exists(Sql(usableAccountPairs) +
                         Sql("WHERE x.EntityID = ? AND x.Entity2 = ?", own, foreign));
    };
    return keepsFor(entity, other) && keepsFor(other, entity);
}

void addBalancingLines(const RunReading::ForeignNet& net, const UsableInterEntityAccounts& accounts,
                       const QString& currency, int& lastNumber, std::vector<GLTRDtl>& lines)
{
    struct Side {
        const char* name;
        bool debit;
        Decimal amount;
        Decimal amount1;
        Decimal amount2;
    };
    // One line can carry both nets unless they lie on opposite sides; then each gets a line of its own.
    std::vector<Side> sides;
    // A net1 of 0 goes to the other branch, where a net of zero gets no side; two zero nets add no
    // lines. Nets of 100 and 90 make one side "B" and two lines, nets of 100 and -5 make sides "1"
    // and "2" and four lines.
    const bool together = (net.net1 > 0 && net.net2 >= 0) || (net.net1 < 0 && net.net2 <= 0);
    if (together) {
        sides.push_back({"B", net.net1 > 0, net.net1.abs(), net.net1.abs(), net.net2.abs()});
    } else {
        if (!net.net1.isZero())
            sides.push_back({"1", net.net1 > 0, {}, net.net1.abs(), {}});
        if (!net.net2.isZero())
            sides.push_back({"2", net.net2 > 0, {}, {}, net.net2.abs()});
    }
    // The other entity takes the side opposite to its net, and the header's entity the same side. Whoever is
    // debited uses its receivable, and whoever is credited its payable.
    for (const Side& side : sides) {
        for (const bool home : {false, true}) {
            const QString& entity = home ? net.homeEntity : net.entity;
            const QString& other = home ? net.entity : net.homeEntity;
            // at() throws when the pair is not in the map, so both directions must be there before
            // the call.
            const InterEntityAccounts& kept = accounts.at({entity, other});
            // With a net1 of 100 the other entity is credited 100 on its payable and the home
            // entity debited 100 on its receivable.
            const bool debit = home == side.debit;
            lines.push_back({.SiteID = net.journal.site,
                             .GLTRSys = net.journal.id,
                             .GLDetSys = ++lastNumber,
                             .EntityID = entity,
                             .PeriodID = net.period,
                             .COAID = debit ? kept.receivable : kept.payable,
                             .Code = debit ? kept.receivableCode : kept.payableCode,
                             .CurrencyID = currency,
                             .DC = debit ? "D" : "C",
                             .Amount = side.amount,
                             .Amount1 = side.amount1,
                             .Amount2 = side.amount2,
                             .Description = "Inter-entity with " + other,
                             .XRRateAcc = 1,
                             .Side_ = side.name,
                             .InterEntity_ = true});
        }
    }
}

void insertInterEntityLines(db::Database& db, const std::vector<GLTRDtl>& lines, const QString& login)
{
    if (lines.empty())
        return;
    db::BoundRows rows(db);
    for (const GLTRDtl& line : lines) {
        // Every line of posting's has the rate 1.
        Q_ASSERT(line.XRRateAcc == 1 && line.InterEntity_);
        // The values go in by position through m.*, so their order must be that of the column list
        // below up to Changed_by; the two constants fill XRRateAcc and InterEntity_.
        rows.row() << line.SiteID << line.GLTRSys << line.GLDetSys << line.EntityID << line.PeriodID
                   << line.COAID << line.Code << line.CurrencyID << line.DC << line.Amount << line.Amount1
                   << line.Amount2 << line.STAT << line.Description << line.Side_ << login;
    }
    db.execute(Sql(R"(
        INSERT INTO GLTRDtl (SiteID, GLTRSys, GLDetSys, EntityID, PeriodID, COAID, Code, CurrencyID, DC, Amount,
                             Amount1, Amount2, STAT, Description, Side_, Changed_by, XRRateAcc, InterEntity_)
        SELECT m.*, 1, 1 FROM (?) m)",
                   rows.query()));
}

void removeInterEntityLines(db::Database& db)
{
    // ForeignNets must hold the journals before this runs, as lines of a journal not in it stay.
    // The mark spares the lines that were entered.
    db.execute(
        "DELETE FROM GLTRDtl WHERE InterEntity_ = 1 AND (SiteID, GLTRSys) IN (SELECT SiteID, GLTRSys FROM ForeignNets)");
}

} // namespace books
