#pragma once

#include "books/allocation/split_store.h"
#include "books/journals/gate.h"

namespace books {

/// What limits a user's work on a journal's lines, beyond the journal's own state.
struct LineAccess {
    /// The lines of a system journal are only shown.
    bool system = false;
    /// Those of a budget can be edited whatever the status of the current period.
    bool budget = false;
    int currentPeriod = 0;
};

/// The splits of a journal line.
class JournalSplits : public SplitStore {
public:
    /// `line` must outlive the store. Its key is looked at anew each time, so it may be a line that is
    /// stored only later; until then it has no splits.
    JournalSplits(db::Database& db, const GLTRDtl& line, LineAccess access = {});

    SplitLine read() const override;
    Outcome change(const Edit& edit) const override;

private:
    const GLTRDtl& line_;
    LineAccess access_;
};

} // namespace books
