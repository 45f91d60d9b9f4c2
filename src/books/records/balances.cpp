/*
 * Ties the balance records to their database columns. Each table() keeps its description in a
 * function-local static, built on the first call, so later calls return the same object.
 * balanceTables() hands out the addresses of those statics, which stay valid until the program
 * ends and must not be deleted by the caller.
 */
#include "books/records/balances.h"

namespace books {

// COLUMN is given only a member's name, so the alias R must name the struct that the member
// belongs to.
const db::Table& GLBalance::table()
{
    using R = GLBalance;
    static const db::Table table{"GLBalance",
                                 "Balance",
                                 "balances",
                                 {COLUMN(COAID).key(), COLUMN(PeriodID).key(), COLUMN(Begin_), COLUMN(Dr),
                                  COLUMN(Cr), COLUMN(Begin1), COLUMN(Dr1), COLUMN(Cr1), COLUMN(Begin2),
                                  COLUMN(Dr2), COLUMN(Cr2), COLUMN(StatBeg), COLUMN(StatDr), COLUMN(StatCr)}};
    return table;
}

// The group and the center are both in the key: an account split in one period over centers A and
// B of group 1 has two rows.
const db::Table& GLTransCCBalance::table()
{
    using R = GLTransCCBalance;
    static const db::Table table{"GLTransCCBalance",
                                 "Cost center balance",
                                 "cost center balances",
                                 {COLUMN(COAID).key(), COLUMN(PeriodID).key(), COLUMN(CC_No).key(),
                                  COLUMN(CC_ID).key().width(10), COLUMN(Begin_), COLUMN(Dr), COLUMN(Cr),
                                  COLUMN(Begin1), COLUMN(Dr1), COLUMN(Cr1), COLUMN(Begin2), COLUMN(Dr2),
                                  COLUMN(Cr2)}};
    return table;
}

// Without a beginning, a holding is the sum over its periods: Dr 100 and Cr 30 in one, then Dr 20
// in the next, leave 90.
const db::Table& GLCurrencyBalance::table()
{
    using R = GLCurrencyBalance;
    static const db::Table table{"GLCurrencyBalance",
                                 "Currency balance",
                                 "currency balances",
                                 {COLUMN(COAID).key(), COLUMN(PeriodID).key(),
                                  COLUMN(CurrencyID).key().width(3), COLUMN(Dr), COLUMN(Cr), COLUMN(Dr1),
                                  COLUMN(Cr1), COLUMN(Dr2), COLUMN(Cr2)}};
    return table;
}

// Shares its display names with GLBalance, but not its signs. For an L account that begins at 100
// in credit, GLBalance holds 100 and this view -100; with debits of 30 and credits of 50 it ends
// at -120.
const db::Table& vGLBalanceSummary::table()
{
    using R = vGLBalanceSummary;
    static const db::Table table{"vGLBalanceSummary",
                                 "Balance",
                                 "balances",
                                 {COLUMN(COAID).key(), COLUMN(PeriodID).key(), COLUMN(Begin1), COLUMN(Debit1),
                                  COLUMN(Credit1), COLUMN(Ending1), COLUMN(Begin2), COLUMN(Debit2),
                                  COLUMN(Credit2), COLUMN(Ending2)}};
    return table;
}

// The same four fields as in GLTransCCBalance make the key, with the period first. Code is outside
// it and only labels the row.
const db::Table& vGLCCAccountSummary::table()
{
    using R = vGLCCAccountSummary;
    static const db::Table table{"vGLCCAccountSummary",
                                 "Cost center balance",
                                 "cost center balances",
                                 {COLUMN(PeriodID).key(), COLUMN(COAID).key(), COLUMN(CC_No).key(),
                                  COLUMN(CC_ID).key().width(10), COLUMN(Code).width(100), COLUMN(Begin1),
                                  COLUMN(DB1), COLUMN(CR1), COLUMN(Ending1), COLUMN(Begin2), COLUMN(DB2),
                                  COLUMN(CR2), COLUMN(Ending2)}};
    return table;
}

std::vector<const db::Table*> balanceTables()
{
    return {&GLBalance::table(), &GLTransCCBalance::table(), &GLCurrencyBalance::table(),
            &vGLBalanceSummary::table(), &vGLCCAccountSummary::table()};
}

} // namespace books
