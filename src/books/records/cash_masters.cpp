/*
 * Describes the cash module's master records for the database layer. Each description is a
 * function-local static, made when its table() is first called and shared from then on. The
 * transaction type is the hub: its users and its counters carry TRType in their own keys.
 * cashMasterTables() gathers the descriptions as pointers that the caller does not own.
 */
#include "books/records/cash_masters.h"

namespace books {

const db::Table& CACashAccounts::table()
{
    using R = CACashAccounts;
    static const db::Table table{
        "CACashAccounts", "Cash account", "cash accounts", {COLUMN(COAID).key(), COLUMN(CB_)}};
    return table;
}

// AppSetID and XRType are nullable, so a type can do without an approval set or a related type,
// but COAID is not. XRType has the width of TRType.
const db::Table& CATrType::table()
{
    using R = CATrType;
    static const db::Table table{"CATrType",
                                 "Cash transaction type",
                                 "cash transaction types",
                                 {COLUMN(TRType).key().width(5), COLUMN(COAID), COLUMN(Description).width(40),
                                  COLUMN(DocType).width(1), COLUMN(AppSetID).width(10).nullable(),
                                  COLUMN(XRType).width(5).nullable(), COLUMN(Numbering), COLUMN(System_),
                                  COLUMN(Checks_)}};
    return table;
}

// Both columns form the key and there are no others: the row's presence is all that it says.
const db::Table& CATrTypeUsers::table()
{
    using R = CATrTypeUsers;
    static const db::Table table{"CATrTypeUsers",
                                 "Cash type user",
                                 "cash type users",
                                 {COLUMN(TRType).key().width(5), COLUMN(LoginID).key().width(12)}};
    return table;
}

// SeqSet is part of the key, so a type has a separate counter for each month. Its four characters
// must hold both year and month.
const db::Table& CANumbering::table()
{
    using R = CANumbering;
    static const db::Table table{
        "CANumbering",
        "Voucher counter",
        "voucher counters",
        {COLUMN(TRType).key().width(5), COLUMN(SeqSet).key().width(4), COLUMN(NextNo)}};
    return table;
}

const db::Table& CAContraAccList::table()
{
    using R = CAContraAccList;
    static const db::Table table{"CAContraAccList",
                                 "Contra list",
                                 "contra lists",
                                 {COLUMN(ListID).key().width(10), COLUMN(COAID),
                                  COLUMN(Description).width(50), COLUMN(ListKind), COLUMN(AllowAllocation),
                                  COLUMN(NoAccDesc)}};
    return table;
}

const db::Table& CABanks::table()
{
    using R = CABanks;
    static const db::Table table{
        "CABanks", "Bank", "banks", {COLUMN(BankID).key().width(10), COLUMN(Description).width(40)}};
    return table;
}

// The columns and display names equal those of CAContraAccList, but the tables are separate, so
// one ListID can stand in both. A column added to only one makes them differ.
const db::Table& CACRContraAccList::table()
{
    using R = CACRContraAccList;
    static const db::Table table{"CACRContraAccList",
                                 "Contra list",
                                 "contra lists",
                                 {COLUMN(ListID).key().width(10), COLUMN(COAID),
                                  COLUMN(Description).width(50), COLUMN(ListKind), COLUMN(AllowAllocation),
                                  COLUMN(NoAccDesc)}};
    return table;
}

// The key needs all three columns, as a type's code alone need not be unique across modules.
// Transcode is a number where DocType is text: a cash type with DocType "1" appears as "CA" with
// 1.
const db::Table& vKXAllTrType::table()
{
    using R = vKXAllTrType;
    static const db::Table table{
        "vKXAllTrType",
        "Transaction type",
        "transaction types",
        {COLUMN(TrType).key().width(5), COLUMN(TR).key().width(2), COLUMN(Transcode).key(), COLUMN(System_)}};
    return table;
}

std::vector<const db::Table*> cashMasterTables()
{
    return {&CACashAccounts::table(),    &CATrType::table(),        &CATrTypeUsers::table(),
            &CANumbering::table(),       &CAContraAccList::table(), &CABanks::table(),
            &CACRContraAccList::table(), &vKXAllTrType::table()};
}

} // namespace books
