/*
 * Supplies pieces shared by the forms of a statement definition: the choices of amount types and
 * an account entry with its lookup.
 */
#include "vanto/reports/definition_fields.h"

#include "vanto/accounts/account_selector.h"

namespace vanto {

Choices amountTypes()
{
    using enum AmountType;
    return {{Beginning, "Begin"},
            {BalanceSheet, "Balance Sheet"},
            {IncomeStatement, "Income Statement"},
            {Debits, "DB only"},
            {Credits, "CR only"},
            {DebitEnding, "Begin+DB-CR"},
            {CreditEnding, "Begin-DB+CR"}};
}

Field& accountBound(ui::Window& window, Context& context, QString& code)
{
    // The lookup starts from the current `code`. It holds `code` and `context` by reference, so
    // both must outlive the field.
    return window.entry(code).lookup([&] { return selectAccount(context, accountsInRange(), code); },
                                     &GLCOA::Code);
}

} // namespace vanto
