#pragma once

// What posting has added up. Beginnings are stored in the account's natural sign (A and X debit-positive, L
// and R credit-positive), and movements as plain sums. The views are debit-positive for every type.

#include "books/records/record.h"

namespace books {

/// Columns without a digit are in the lines' own currencies, those with 1 and 2 in the working currencies.
struct GLBalance {
    int COAID = 0;
    int PeriodID = 0;
    Decimal Begin_;
    Decimal Dr;
    Decimal Cr;
    Decimal Begin1;
    Decimal Dr1;
    Decimal Cr1;
    Decimal Begin2;
    Decimal Dr2;
    Decimal Cr2;
    Decimal StatBeg;
    Decimal StatDr;
    Decimal StatCr;

    static const db::Table& table();
    bool operator==(const GLBalance&) const = default;
};

struct GLTransCCBalance {
    int COAID = 0;
    int PeriodID = 0;
    int CC_No = 0;
    QString CC_ID;
    Decimal Begin_;
    Decimal Dr;
    Decimal Cr;
    Decimal Begin1;
    Decimal Dr1;
    Decimal Cr1;
    Decimal Begin2;
    Decimal Dr2;
    Decimal Cr2;

    static const db::Table& table();
    bool operator==(const GLTransCCBalance&) const = default;
};

/// What posting has moved on an account in one currency of its lines, with no beginning: forex adds up the
/// periods of a holding. Columns without a digit are in that currency.
struct GLCurrencyBalance {
    int COAID = 0;
    int PeriodID = 0;
    QString CurrencyID;
    Decimal Dr;
    Decimal Cr;
    Decimal Dr1;
    Decimal Cr1;
    Decimal Dr2;
    Decimal Cr2;

    static const db::Table& table();
    bool operator==(const GLCurrencyBalance&) const = default;
};

struct vGLBalanceSummary {
    int COAID = 0;
    int PeriodID = 0;
    Decimal Begin1;
    Decimal Debit1;
    Decimal Credit1;
    Decimal Ending1;
    Decimal Begin2;
    Decimal Debit2;
    Decimal Credit2;
    Decimal Ending2;

    static const db::Table& table();
    bool operator==(const vGLBalanceSummary&) const = default;
};

struct vGLCCAccountSummary {
    int PeriodID = 0;
    int COAID = 0;
    int CC_No = 0;
    QString CC_ID;
    QString Code;
    Decimal Begin1;
    Decimal DB1;
    Decimal CR1;
    Decimal Ending1;
    Decimal Begin2;
    Decimal DB2;
    Decimal CR2;
    Decimal Ending2;

    static const db::Table& table();
    bool operator==(const vGLCCAccountSummary&) const = default;
};

std::vector<const db::Table*> balanceTables();

} // namespace books
