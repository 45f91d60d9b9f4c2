/*
 * Holds the fixed settings that make one list and one form serve general, budget and system
 * journals. styleOf() picks the set for a kind, and the list and the form read their flags, rights
 * and texts from it. A setting left out here keeps the default from its struct, so an absent flag
 * means the feature is off. journalTypesOf() turns a condition on the journal types into choices
 * for the login.
 */
#include "vanto/journals/entry/kinds.h"

#include "books/posting/batch.h"

namespace vanto {

// Each style is built on the first call and lives until the program ends, so callers may keep
// references into it.
const JournalStyle& styleOf(JournalKind kind)
{
    static const JournalStyle general{
        .kind = JournalKind::General,
        .types = "System_ = 0 AND Budget_ = 0",
        .list = {.name = "TJournalHdr",
                 .title = "Journals",
                 .rights = "Access|Insert|Change|Delete|Post/Unpost||RevMark|Reverse|Print|Restrict ChangeNo|"
                           "Void|Approve||Preview|Create Reversing|Create Recuring|Create Fr Tmplt|Reprint",
                 .voucherId = "5500001",
                 .voucherTitle = "General Journal",
                 .isKeptByUsers = true,
                 .posts = true,
                 .generates = true},
        .form = {
            .name = "fJournalHdr",
            .title = "General Journal",
            .rights = "Access|Insert|Change|Delete|Immediate|Cost Center|Journal Date",
            .quickEntry = "GL_QuickFormJ",
            .historyKey = "Ctrl+H",
            .fullStop = ".",
            .approvalFailure = {"Procedure: GLCreate_GLTRHdr_Approval|", "Create Approval Error", Icon::Stop},
            .templateIdFirst = true,
            .savesLayouts = true,
            .oneCurrency = OneCurrency::KeepsSecondTotals}};

    // With neither `posts` nor `generates` set, the budget list has no post button, no reversals
    // and no creation from templates.
    static const JournalStyle budget{
        .kind = JournalKind::Budget,
        .types = "System_ = 0 AND Budget_ = 1",
        .list = {.name = "TBudgetJournalHdr",
                 .title = "Budget Journals",
                 .rights =
                     "Access|Insert|Change|Delete|Print|Restrict ChangeNo|Void|Approve||Preview|Reprint",
                 .voucherId = "5500002",
                 .voucherTitle = "Budget Journal",
                 .isKeptByUsers = true},
        .form = {.name = "fBudgetJournalHdr",
                 .title = "Budget Journal",
                 .rights = "Access|Insert|Change|Delete|Immediate|Journal Date|Cost Center",
                 .quickEntry = "GL_QuickFormBJ",
                 .typesRates = true}};

    // System_ alone decides here, whatever Budget_ says. Since isKeptByUsers stays false, the list
    // neither filters by the user's batches and types nor enables insert and delete. The form's
    // own `types` is a further limit on new journals and does not narrow the list.
    static const JournalStyle system{
        .kind = JournalKind::System,
        .types = "System_ = 1",
        .list = {.name = "TSystemJournalHdr",
                 .title = "System Generated Journals",
                 .rights = "Access|Insert|Change|Delete|Post/Unpost||Print|Preview|Reprint",
                 .voucherId = "5500003",
                 .voucherTitle = "System Generated Journal",
                 .posts = true},
        .form = {.name = "fSystemJournalHdr",
                 .title = "System Journal",
                 .rights = "Access|Insert|Change|Delete|Restrict Change Desc|Cost Center",
                 .types = "SystemType = 'GL'",
                 .typesRates = true,
                 .savesLayouts = true}};

    // Any kind other than general and budget gets the system style.
    return kind == JournalKind::General ? general : kind == JournalKind::Budget ? budget : system;
}

Choices journalTypesOf(Context& context, const Sql& condition)
{
    // The type is the value that is chosen; the description is only what is shown.
    return choicesOf(
        context.db().all<GLJournalType>(condition && KX_CheckTrType(context.login().CurrentLogin)),
        &GLJournalType::JournalType, &GLJournalType::Description);
}

} // namespace vanto
