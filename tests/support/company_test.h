#pragma once

#include "books/schema/schema.h"
#include "support/company.h"
#include "support/scratch_database.h"

namespace books {

inline void PrintTo(Refusal refusal, std::ostream* stream)
{
    *stream << (refusal == Refusal::None ? "done" : Outcome(refusal).sentence().toStdString());
}

inline void PrintTo(const Outcome& outcome, std::ostream* stream)
{
    *stream << (outcome ? "done" : outcome.sentence().toStdString());
}

} // namespace books

namespace support {

/// The base of a fixture whose tests each get a fresh Company, once on each engine.
class CompanyTest : public OnBothEngines {
protected:
    ScratchDatabase scratch{engine(), books::schema()};
    db::Database& db = *scratch;
    Company company{db};

    /// What the action answers. If it is a refusal and the books have changed all the same, the test fails.
    books::Outcome attempt(const std::function<books::Outcome()>& action)
    {
        const QString before = company.snapshot();
        const books::Outcome outcome = action();
        if (!outcome) {
            EXPECT_EQ(company.snapshot(), before) << "after: " << outcome.sentence().toStdString();
        }
        return outcome;
    }
};

} // namespace support
