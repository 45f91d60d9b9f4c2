#pragma once

#include "books/journals/line_splits.h"
#include "vanto/frame/frame.h"

// A journal's lines are read and written against its stored header, so the journal form stores its rate
// period, standard rate, type and entity before it opens one of these windows.

namespace vanto {

/// Inserts, changes, deletes or views a line of the journal, in the line form of that kind of journal.
/// `line` is ignored for an insert. Returns the line that was saved (the last one, after quick re-entry)
/// or deleted. A cancelled change may have stored the line all the same.
std::optional<GLTRDtl> editJournalLine(Context& context, Request request, const JournalKey& journal,
                                       const GLTRDtl& line, JournalKind kind);

/// Opens "Cost Center Allocation" for a stored line.
void allocateJournalLine(Context& context, const GLTRDtl& line, JournalKind kind);

/// A new line proposes the description of the line saved last, until its journal is completed.
void forgetLastLineDescription();

/// The line form with each of its choices spelt out.
struct LineFormOptions {
    /// The form of general journals, or else that of budget and system journals.
    bool general = true;
    LineAccess access;
    /// 1 takes the accounts of the journal's entity, 0 those of the login's range, anything else none.
    int openingBalance = 0;
};

std::optional<GLTRDtl> runLineForm(Context& context, Request request, const JournalKey& journal,
                                   const GLTRDtl& line, const LineFormOptions& options);

} // namespace vanto
