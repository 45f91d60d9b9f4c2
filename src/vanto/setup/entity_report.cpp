#include "suite/reports/report.h"
#include "vanto/accounts/account_selector.h"
#include "vanto/setup/entity_form.h"

namespace vanto {
namespace {

void listAccountsOf(const KXEntity& entity, db::Database& db, suite::ReportTable accounts)
{
    const auto add = [&](const QString& use, int id) {
        const GLCOA account = db.find<GLCOA>(id).value_or(GLCOA{});
        accounts.row({use, account.Code, account.LongDesc});
    };
    for (const auto& [prompt, member] : specialAccounts)
        add(QString(prompt).remove(':'), entity.*member);
    for (const GLXEntity& pair : db.all<GLXEntity>(db::is(&GLXEntity::EntityID, entity.EntityID))) {
        add("Inter-entity A/R, " + pair.Entity2, pair.COAID_DB);
        add("Inter-entity A/P, " + pair.Entity2, pair.COAID_CR);
    }
}

void listEntities(suite::Report& report)
{
    report.list<KXEntity>(
        {.columns = {{"Entity ID", &KXEntity::EntityID}, {"Description", &KXEntity::Description}},
         .where = inEntityRange(report.login),
         .children = [&report](const KXEntity& entity, suite::ReportTable& table) {
             listAccountsOf(entity, report.db, table.child({{"Used As"}, {"Account Code"}, {"Description"}}));
         }});
}

const suite::BuiltInReport
    entities({.id = "5510039", .title = "Master Entity Account", .fill = listEntities});

} // namespace
} // namespace vanto
