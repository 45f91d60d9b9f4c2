/*
 * Describes the template and recurring-journal records to the database layer: for each record a
 * title, its plural, and the columns with their keys, widths and nulls. A table() function builds
 * its description on the first call and returns that same static object afterwards, so references
 * and pointers to it stay valid while the program runs. templateTables() gathers the descriptions
 * for the schema. The summary records at the end are described in the same way as the stored ones,
 * so callers read both through one interface.
 */
#include "books/records/templates.h"

namespace books {

const db::Table& GLTplHdr::table()
{
    using R = GLTplHdr;
    static const db::Table table{
        "GLTplHdr",
        "Template",
        "templates",
        {COLUMN(TemplateID).key().width(15), COLUMN(Description).width(25), COLUMN(Option_), COLUMN(FixedAmt),
         COLUMN(COAID1).nullable(), COLUMN(COAID2).nullable(), COLUMN(Offset), COLUMN(Factor),
         COLUMN(UseAmtDtl_), COLUMN(CurrencyID).width(3).nullable(), COLUMN(EntityID).width(10).nullable(),
         COLUMN(Auto_), COLUMN(GetFromBegin_), COLUMN(CC_No).nullable(), COLUMN(CC_ID).width(10).nullable(),
         COLUMN(UseBudget_), COLUMN(JournalBudget).width(5).nullable()}};
    return table;
}

// A line is identified by its template and LineNo together, so line numbers may start again in
// another template.
const db::Table& GLTplDtl::table()
{
    using R = GLTplDtl;
    static const db::Table table{"GLTplDtl",
                                 "Template line",
                                 "template lines",
                                 {COLUMN(TemplateID).key().width(15), COLUMN(LineNo).key(), COLUMN(COAID),
                                  COLUMN(DC).width(1), COLUMN(Amount), COLUMN(CurrencyID).width(3).nullable(),
                                  COLUMN(FType).width(2), COLUMN(FFactor), COLUMN(FLineNo)}};
    return table;
}

// The key holds both the group CC_No and the member CC_ID. A line can therefore be split in
// several groups at once, but names a cost center only once within a group.
const db::Table& GLTplCC::table()
{
    using R = GLTplCC;
    static const db::Table table{"GLTplCC",
                                 "Template allocation",
                                 "template allocations",
                                 {COLUMN(TemplateID).key().width(15), COLUMN(LineNo).key(),
                                  COLUMN(CC_No).key(), COLUMN(CC_ID).key().width(10), COLUMN(PCT_),
                                  COLUMN(Pct), COLUMN(Amount)}};
    return table;
}

const db::Table& GLTplCCHdr::table()
{
    using R = GLTplCCHdr;
    static const db::Table table{"GLTplCCHdr",
                                 "Consolidation allocation",
                                 "consolidation allocations",
                                 {COLUMN(TemplateID).key().width(15), COLUMN(CC_No).key(),
                                  COLUMN(CC_ID).key().width(10), COLUMN(PCT_), COLUMN(Pct), COLUMN(Amount)}};
    return table;
}

// SessionID leads the key, so two open windows can hold the same cost center without colliding. A
// reader must filter on its own session.
const db::Table& GLTplCCCopy::table()
{
    using R = GLTplCCCopy;
    static const db::Table table{
        "GLTplCCCopy",
        "Allocation to copy",
        "allocations to copy",
        {COLUMN(SessionID).key(), COLUMN(CC_No).key(), COLUMN(CC_ID).key().width(10), COLUMN(Pct)}};
    return table;
}

const db::Table& GLJournalToRecur::table()
{
    using R = GLJournalToRecur;
    static const db::Table table{
        "GLJournalToRecur",
        "Recurring journal",
        "recurring journals",
        {COLUMN(ID).key(), COLUMN(RecurFrom), COLUMN(RecurTo), COLUMN(Active_), COLUMN(JournalNo).width(15)}};
    return table;
}

// The key is that of GLTplCC without CC_ID: one row sums up a group. Shares of 60 and 40 in group
// 1 of a line give one row with TPct 100.
const db::Table& vSumGLTplCC::table()
{
    using R = vSumGLTplCC;
    static const db::Table table{"vSumGLTplCC",
                                 "Allocation total",
                                 "allocation totals",
                                 {COLUMN(TemplateID).key().width(15), COLUMN(LineNo).key(),
                                  COLUMN(CC_No).key(), COLUMN(TPct), COLUMN(TAmount)}};
    return table;
}

const db::Table& VSUMGLTPLCCHDR::table()
{
    using R = VSUMGLTPLCCHDR;
    static const db::Table table{"VSUMGLTPLCCHDR",
                                 "Allocation total",
                                 "allocation totals",
                                 {COLUMN(TemplateID).key().width(15), COLUMN(CC_No).key(), COLUMN(TPct)}};
    return table;
}

// Totals are kept apart by session as well as by group, matching the key of the work rows.
const db::Table& vSumGLTplCCCopy::table()
{
    using R = vSumGLTplCCCopy;
    static const db::Table table{"vSumGLTplCCCopy",
                                 "Allocation total",
                                 "allocation totals",
                                 {COLUMN(SessionID).key(), COLUMN(CC_No).key(), COLUMN(TPct)}};
    return table;
}

// A record left out of this list does not reach the schema, even though its table() still works
// when called directly.
std::vector<const db::Table*> templateTables()
{
    return {&GLTplHdr::table(),    &GLTplDtl::table(),       &GLTplCC::table(),
            &GLTplCCHdr::table(),  &GLTplCCCopy::table(),    &GLJournalToRecur::table(),
            &vSumGLTplCC::table(), &VSUMGLTPLCCHDR::table(), &vSumGLTplCCCopy::table()};
}

} // namespace books
