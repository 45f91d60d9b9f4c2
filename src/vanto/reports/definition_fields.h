#pragma once

// What the forms of a statement's definition have in common.

#include "books/statements/definition.h"
#include "vanto/frame/frame.h"

namespace vanto {

Choices amountTypes();

/// One end of a range of accounts, with its "..." button. It need not name an account.
Field& accountBound(ui::Window& window, Context& context, QString& code);

/// The form of a row or a column, whose stored figures follow it.
template <class Part>
class StatementPartForm : public Form<Part> {
protected:
    using Form<Part>::Form;

private:
    void store() override
    {
        if (this->isStored())
            changeStatementPart(this->db(), this->stored(), this->record());
        else
            Form<Part>::store();
    }

    void erase() override { removeStatementPart(this->db(), this->stored()); }
};

} // namespace vanto
