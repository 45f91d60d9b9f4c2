/*
 * Supplies the choices and display names for account types and system account types from two fixed
 * lists. System types are found by position, so the numeric values of SystemAccount and the
 * entries of systemNames must stay in step.
 */
#include "vanto/accounts/account_types.h"

namespace vanto {
namespace {

/// In the order of SystemAccount.
constexpr std::array systemNames{"Non system account",
                                 "Inventory Module (exclude expenses,Shipping cost of purchase/sales)",
                                 "AR Module",
                                 "AP Module",
                                 "AR Advance",
                                 "AP Advance",
                                 "Cash Module",
                                 "Fixed Asset Module",
                                 "Manufacturing Module",
                                 "Entity Account",
                                 "Tax Account"};

} // namespace

Choices accountTypes()
{
    return {{"A", "Assets"}, {"L", "Liability/Equity"}, {"R", "Revenue"}, {"X", "Expense"}};
}

QString accountTypeName(const QString& type)
{
    for (const ui::Choice& choice : accountTypes()) {
        if (choice.key == Value(type))
            return choice.text;
    }
    // An unknown type gets an empty name.
    return {};
}

Choices systemAccountTypes(db::Database& db)
{
    const bool manufactures = suite::configNumber(db, "JW_UseMFModule") != 0;
    Choices choices;
    for (int type = 0; type < std::ssize(systemNames); ++type) {
        // Leaving an entry out does not shift the others: the key is the position in systemNames,
        // not in the returned list.
        if (manufactures || SystemAccount(type) != SystemAccount::Manufacturing)
            choices.push_back({type, systemNames.at(type)});
    }
    return choices;
}

QString systemAccountName(SystemAccount type)
{
    // at() throws for a value beyond the names, such as one added to the enum alone.
    return systemNames.at(static_cast<std::size_t>(type));
}

} // namespace vanto
