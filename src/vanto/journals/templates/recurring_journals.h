#pragma once

#include "books/templates/recurrence.h"
#include "vanto/frame/frame.h"

namespace vanto {

Reach reachOf(const Login& login);

class RecurringJournalForm : public Form<GLJournalToRecur> {
public:
    RecurringJournalForm(Context& context, Request request, const GLJournalToRecur& definition);

private:
    void readState() override;
    void store() override;
    Sql hasTheNumber() const;

    GLTRHdr master_;
};

std::optional<GLJournalToRecur> browseRecurringJournals(Context& context, Request request);

/// The journals that may become masters.
std::optional<GLTRHdr> selectJournalToRecur(Context& context);

/// Every period, by its description.
Choices periodChoices(db::Database& db);

} // namespace vanto
