/*
 * Prints a master list for each kind of journal type, with the logins that may use a type noted
 * under its row. `printTypes` picks the columns by kind, `reportOf` wraps it in a definition, and
 * the constants at the end are built from those definitions at start-up.
 */
#include "suite/reports/report.h"
#include "vanto/journals/types/type_kinds.h"

namespace vanto {
namespace {

using R = GLJournalType;

// Prints a code as its choice's text, so numbering 4 comes out as "YYMM", and a code without a
// choice as blank. The choices are held by reference and must outlive the returned function.
template <class T>
auto namedIn(const Choices& choices, T R::*member)
{
    return [&choices, member](const R& type) {
        const auto choice = std::ranges::find(choices, Value(type.*member), &ui::Choice::key);
        return choice == choices.end() ? QString() : choice->text;
    };
}

void printTypes(suite::Report& report, const TypeKind& kind)
{
    std::vector<suite::RecordColumn<R>> columns{
        {"Type", &R::JournalType},
        {"Description", &R::Description},
        {"Numbering", namedIn(numberingModes(), &R::Numbering)},
        {"Counter Length", &R::CL},
        {"Rate Type", &R::XRType},
        {"Approval Set", &R::AppSetID},
    };
    if (kind.isSystem) {
        columns.emplace_back("System Type", namedIn(systemModules(), &R::SystemType));
        columns.emplace_back("Forex", &R::UFX_);
    }
    if (kind.isGeneral()) {
        // `Role_` holds text, so it is compared with "1" to give a yes or no like the column after
        // it.
        columns.emplace_back("Reversal", [](const R& type) { return type.Role_ == "1"; });
        columns.emplace_back("Opening", &R::OpeningBalance_);
    }
    report.list<R>({
        .columns = columns,
        .where = kind.listed(),
        .children =
            [&](const R& type, suite::ReportTable& table) {
                table.note(listedUsers(report.db, typeUsers, type.JournalType));
            },
    });
}

suite::ReportDefinition reportOf(const TypeKind& kind)
{
    // The definition outlives this call and keeps `kind` by reference, so only kinds with static
    // storage may be passed.
    return {.id = kind.reportId, .title = kind.reportTitle, .fill = [&kind](suite::Report& report) {
                printTypes(report, kind);
            }};
}

const suite::BuiltInReport generalReport(reportOf(generalTypes));
const suite::BuiltInReport systemReport(reportOf(systemTypes));
const suite::BuiltInReport budgetReport(reportOf(budgetTypes));

} // namespace
} // namespace vanto
