#pragma once

#include "db/database.h"

/// GLBalance and GLTransCCBalance keep beginnings in the account's natural sign: a debit is positive for
/// assets and expenses, a credit for liabilities and revenue. Movements are plain debit and credit sums.
namespace books {

bool isDebitAccount(const QString& accType);

/// Turns an amount in the account's natural sign into a debit-positive one, and back.
core::Decimal debitPositive(const QString& accType, core::Decimal amount);
/// The same in SQL, of two expressions.
QString debitPositiveSql(const QString& accType, const QString& amount);

/// Keeps the meaning of an account's stored beginnings when its type changes. Call it in the transaction
/// that stores the new type.
void followAccountType(db::Database& database, int coaid, const QString& oldType, const QString& newType);

} // namespace books
