/*
 * Decides by account type whether a debit or a credit counts as positive, and applies that one
 * rule to amounts in C++, to SQL expressions and to stored beginnings.
 */
#include "books/posting/signs.h"

#include "books/posting/balances.h"

namespace books {

namespace {

const QStringList debitTypes{"A", "X"};

} // namespace

bool isDebitAccount(const QString& accType)
{
    return debitTypes.contains(accType);
}

core::Decimal debitPositive(const QString& accType, core::Decimal amount)
{
    return isDebitAccount(accType) ? amount : -amount;
}

QString debitPositiveSql(const QString& accType, const QString& amount)
{
    // Both arguments are pasted in as SQL text, and the join supplies the inner quotes: IN ('A',
    // 'X').
    return QString("(CASE WHEN %1 IN ('%2') THEN %3 ELSE -(%3) END)")
        .arg(accType, debitTypes.join("', '"), amount);
}

void followAccountType(db::Database& database, int coaid, const QString& oldType, const QString& newType)
{
    // A change from A to X keeps the sign, and negating there would corrupt the beginnings.
    if (isDebitAccount(oldType) == isDebitAccount(newType))
        return;
    for (const BalanceTable* table : balanceTablesWithBeginnings())
        database.execute(db::Sql("UPDATE " + table->name + " SET " + table->each("{begin} = -{begin}") +
                                     " WHERE COAID = ?",
                                 coaid));
}

} // namespace books
