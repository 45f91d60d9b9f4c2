/*
 * Describes tables of the modules around the ledger, such as inventory, fixed assets, customers,
 * suppliers, invoices and employees, with a short list of columns for each. ModuleTrType is one
 * record for three tables of the same shape; the other records have one table each. Tables are
 * linked by columns of equal name and width, as ARCustomer is to ARGLGroupDtl by GLGroup.
 * otherModuleTables() gathers pointers to local statics, which live on after the call.
 */
#include "books/records/other_modules.h"

namespace books {

const db::Table& ModuleTrType::table()
{
    using R = ModuleTrType;
    // The table name differs from the record's. The three key columns count together, so a TrType
    // alone may match several rows.
    static const db::Table table{
        "KXTrType",
        "Transaction type",
        "transaction types",
        {COLUMN(TrType).key().width(5), COLUMN(TR).key().width(2), COLUMN(Transcode).key(), COLUMN(System_)}};
    return table;
}

const db::Table& ModuleTrType::RPTrType()
{
    // The sibling is an object with its own address, so it can stand in a list beside table(). It
    // must be static: a plain local would leave the returned reference dangling.
    static const db::Table sibling = renamedTable(table(), "RPTrType");
    return sibling;
}

const db::Table& ModuleTrType::PRTrType()
{
    static const db::Table sibling = renamedTable(table(), "PRTrType");
    return sibling;
}

const db::Table& INTransHdr::table()
{
    using R = INTransHdr;
    static const db::Table table{
        "INTransHdr",
        "Inventory transaction",
        "inventory transactions",
        {COLUMN(SiteID).key().width(10), COLUMN(Sys).key(), COLUMN(TrNo).width(15), COLUMN(RO_)}};
    return table;
}

const db::Table& INLocation::table()
{
    using R = INLocation;
    static const db::Table table{"INLocation",
                                 "Inventory location",
                                 "inventory locations",
                                 {COLUMN(LocationID).key().width(10), COLUMN(WIP_Acc).nullable()}};
    return table;
}

const db::Table& FA_TRANS::table()
{
    using R = FA_TRANS;
    static const db::Table table{"FA_TRANS",
                                 "Fixed asset transaction",
                                 "fixed asset transactions",
                                 {COLUMN(SiteID).key().width(10), COLUMN(Sys).key(), COLUMN(TRNo).width(15)}};
    return table;
}

const db::Table& ARTableNames::table()
{
    using R = ARTableNames;
    static const db::Table table{"ARTableNames",
                                 "Receivables setup",
                                 "receivables setups",
                                 {COLUMN(ID).key(), COLUMN(UseReceivable_)}};
    return table;
}

const db::Table& ARGLGroupDtl::table()
{
    using R = ARGLGroupDtl;
    // The accounts depend on group and entity together: a customer's GLGroup needs an EntityID as
    // well to reach a single row. Either account in that row may be NULL.
    static const db::Table table{"ARGLGroupDtl",
                                 "Customer ledger group",
                                 "customer ledger groups",
                                 {COLUMN(GLGroup).key().width(10), COLUMN(EntityID).key().width(10),
                                  COLUMN(ReceivableAcc).nullable(), COLUMN(DeferredAcc).nullable()}};
    return table;
}

const db::Table& ARCustomer::table()
{
    using R = ARCustomer;
    static const db::Table table{"ARCustomer",
                                 "Customer",
                                 "customers",
                                 {COLUMN(CustomerID).key().width(10), COLUMN(Name).width(200),
                                  COLUMN(Address).width(200), COLUMN(GLGroup).width(10)}};
    return table;
}

const db::Table& APSupplier::table()
{
    using R = APSupplier;
    static const db::Table table{
        "APSupplier", "Supplier", "suppliers", {COLUMN(SupplierID).key().width(10), COLUMN(Name).width(200)}};
    return table;
}

const db::Table& RPTransHdr::table()
{
    using R = RPTransHdr;
    // Customer and supplier invoices share this table, and both ID columns may be NULL. A join to
    // ARCustomer or APSupplier has to keep the rows without a match, or invoices that lack that ID
    // drop out.
    static const db::Table table{"RPTransHdr",
                                 "Invoice",
                                 "invoices",
                                 {COLUMN(SiteID).key().width(10), COLUMN(Sys).key(), COLUMN(TRNo).width(15),
                                  COLUMN(TRManualRef).width(25), COLUMN(CustomerID).width(10).nullable(),
                                  COLUMN(SupplierID).width(10).nullable(), COLUMN(CurrencyID).width(3),
                                  COLUMN(OrderNo).width(255), COLUMN(ShipNo).width(255)}};
    return table;
}

const db::Table& RPSchedule::table()
{
    using R = RPSchedule;
    // The key adds No_ to the SiteID and Sys of an invoice, so one payable in three parts has
    // three rows, each with its own Duedate and Amount.
    static const db::Table table{"RPSchedule",
                                 "Payment schedule",
                                 "payment schedules",
                                 {COLUMN(SiteID).key().width(10), COLUMN(Sys).key(), COLUMN(No_).key(),
                                  COLUMN(Duedate), COLUMN(Amount)}};
    return table;
}

const db::Table& KXEmployee::table()
{
    using R = KXEmployee;
    static const db::Table table{
        "KXEmployee",
        "Employee",
        "employees",
        {COLUMN(EmployeeID).key().width(10), COLUMN(Name).width(50), COLUMN(EmpBlocked)}};
    return table;
}

const db::Table& KXEmployeeEntities::table()
{
    using R = KXEmployeeEntities;
    // Both columns form the key, so an employee may belong to several entities but to each only
    // once.
    static const db::Table table{"KXEmployeeEntities",
                                 "Employee's entity",
                                 "employees' entities",
                                 {COLUMN(EmployeeID).key().width(10), COLUMN(EntityID).key().width(10)}};
    return table;
}

const db::Table& KXProjects::table()
{
    using R = KXProjects;
    static const db::Table table{"KXProjects", "Project", "projects", {COLUMN(ProjectID).key().width(10)}};
    return table;
}

std::vector<const db::Table*> otherModuleTables()
{
    // The three ModuleTrType tables are listed one by one, since each has a description of its
    // own: thirteen records give fifteen entries. A new table has to be added here by hand to be
    // part of the list.
    return {&ModuleTrType::table(), &ModuleTrType::RPTrType(),    &ModuleTrType::PRTrType(),
            &INTransHdr::table(),   &INLocation::table(),         &FA_TRANS::table(),
            &ARTableNames::table(), &ARGLGroupDtl::table(),       &ARCustomer::table(),
            &APSupplier::table(),   &RPTransHdr::table(),         &RPSchedule::table(),
            &KXEmployee::table(),   &KXEmployeeEntities::table(), &KXProjects::table()};
}

} // namespace books
