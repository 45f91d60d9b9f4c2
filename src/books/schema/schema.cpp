/*
 * Puts together what the database layer needs to create, upgrade and use the books: the numbered
 * SQL scripts built into the program and the descriptions of the records. schema() joins the two
 * once and keeps the result, and open() passes it on with the location.
 */
#include "books/schema/schema.h"

#include "books/records/accounts.h"
#include "books/records/approval.h"
#include "books/records/balances.h"
#include "books/records/cash_flow.h"
#include "books/records/cash_masters.h"
#include "books/records/company.h"
#include "books/records/cost_centers.h"
#include "books/records/journal_types.h"
#include "books/records/journal_views.h"
#include "books/records/journals.h"
#include "books/records/logs.h"
#include "books/records/other_modules.h"
#include "books/records/periods.h"
#include "books/records/rates.h"
#include "books/records/segments.h"
#include "books/records/statements.h"
#include "books/records/suite.h"
#include "books/records/templates.h"
#include "books/records/voucher_views.h"
#include "books/records/vouchers.h"

#include <QDir>
#include <QFile>

namespace books {
namespace {

/// A script's version is the number with which its name begins.
std::vector<db::Migration> migrations()
{
    std::vector<db::Migration> result;
    // Without the padding of zeros, name order is not number order: "10_x" sorts before "9_x". An
    // empty or absent resource folder gives no scripts and no error.
    for (const QFileInfo& script : QDir(":/books/schema").entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(script.filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            throw core::Error(QString("The program's script %1 cannot be read.").arg(script.fileName()));
        // The text before the first underscore becomes the version, so "012_rates.sql" gives 12. A
        // name that does not begin with a plain number gives 0, since toInt() returns 0 when it
        // fails.
        result.push_back({script.fileName().section('_', 0, 0).toInt(), QString::fromUtf8(file.readAll())});
    }
    return result;
}

std::vector<const db::Table*> tables()
{
    std::vector<const db::Table*> result;
    // A new topic's list must be added here, or its records stay unknown to the schema.
    for (const auto& topic :
         {suiteTables(),     rateTables(),        periodTables(),     approvalTables(), journalTypeTables(),
          companyTables(),   cashFlowTables(),    segmentTables(),    accountTables(),  costCenterTables(),
          journalTables(),   journalViews(),      balanceTables(),    logTables(),      templateTables(),
          statementTables(), otherModuleTables(), cashMasterTables(), voucherTables(),  voucherViews()})
        result.insert(result.end(), topic.begin(), topic.end());
    return result;
}

} // namespace

const db::Schema& schema()
{
    // If a script cannot be read, the exception leaves this static uninitialized, and the next
    // call tries again from the start.
    static const db::Schema whole{migrations(), tables()};
    return whole;
}

std::unique_ptr<db::Database> open(const db::Location& location)
{
    return db::open(location, schema());
}

} // namespace books
