#pragma once

#include "books/journals/generated.h"
#include "books/records/templates.h"

// Turning a template's lines into a journal's, for the entry forms and the routines alike.

namespace books {

enum class Formulas {
    All,
    /// Only fixed lines and factors of the amount get an amount, and every split is a percentage of the
    /// line's own allocation: what the budget and system forms do with a template that they expand
    /// themselves.
    FixedAndFactor,
};

struct Expansion {
    /// What a "factor of amount" line takes its factor of.
    Decimal amount;
    /// Whose balances the formulas read.
    int period = 0;
    const RateTable& rates;
    double standardRate = 0;
    Formulas formulas = Formulas::All;
};

/// One line for each of the template's, in order. A negative result swaps the side, and a currency without a
/// rate has 0 in both working currencies. Groups that the template leaves open have no splits yet.
std::vector<DraftLine> expandTemplate(db::Database& db, const GLTplHdr& header, const Expansion& expansion);

/// Makes the template's lines those of an editable journal, at the rate period and standard rate of its
/// stored header. The lines that it had are gone only if this succeeds. Refuses with NoAccount
/// when an account has been blocked, and with JournalState::whyReadOnly().
Outcome GLTplDtl_to_GLTrDtl(db::Database& db, const JournalKey& journal, const QString& templateId,
                            Decimal amount, const QString& login, Formulas formulas = Formulas::All);

/// Removes all the lines of an editable journal.
Outcome GLTplDtl_to_GLTrDtl_Delete(db::Database& db, const JournalKey& journal);

} // namespace books
