#include "books/posting/inter_entity.h"

#include "db/bound_rows.h"

namespace books {

using db::Sql;

namespace {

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
    const auto keepsFor = [&](const QString& own, const QString& foreign) {
        return db.exists(Sql(usableAccountPairs) +
                         Sql("WHERE x.EntityID = ? AND x.Entity2 = ?", own, foreign));
    };
    return keepsFor(entity, other) && keepsFor(other, entity);
}

void addBalancingLines(const RunReading::ForeignNet& net, const UsableInterEntityAccounts& accounts,
                       int& lastNumber, std::vector<RunReading::InterEntityLine>& lines)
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
            const InterEntityAccounts& kept = accounts.at({entity, other});
            const bool debit = home == side.debit;
            lines.push_back({.journal = net.journal,
                             .period = net.period,
                             .number = ++lastNumber,
                             .entity = entity,
                             .other = other,
                             .account = debit ? kept.receivable : kept.payable,
                             .code = debit ? kept.receivableCode : kept.payableCode,
                             .debit = debit,
                             .side = side.name,
                             .amount = side.amount,
                             .amount1 = side.amount1,
                             .amount2 = side.amount2});
        }
    }
}

void insertInterEntityLines(db::Database& db, const std::vector<RunReading::InterEntityLine>& lines,
                            const QString& currency, const QString& login)
{
    if (lines.empty())
        return;
    db::BoundRows rows(db);
    for (const RunReading::InterEntityLine& line : lines)
        rows.row() << line.journal.site << line.journal.id << line.number << line.entity << line.period
                   << line.account << line.code << currency << QString(line.debit ? "D" : "C") << line.amount
                   << line.amount1 << line.amount2 << "Inter-entity with " + line.other << 1 << line.side
                   << login << 1;
    db.execute(Sql(R"(
        INSERT INTO GLTRDtl (SiteID, GLTRSys, GLDetSys, EntityID, PeriodID, COAID, Code, CurrencyID, DC, Amount,
                             Amount1, Amount2, Description, XRRateAcc, Side_, Changed_by, InterEntity_)
        SELECT * FROM (?) m)",
                   rows.query()));
}

void removeInterEntityLines(db::Database& db)
{
    db.execute(
        "DELETE FROM GLTRDtl WHERE InterEntity_ = 1 AND (SiteID, GLTRSys) IN (SELECT SiteID, GLTRSys FROM ForeignNets)");
}

} // namespace books
