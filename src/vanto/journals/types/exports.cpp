/*
 * Offers the journal type, batch and counter windows as plain entry points. Most entries pick a
 * kind, an owner or an upkeep mode and pass a callback to one of the suite's export helpers, which
 * supplies the context and the request. The record forms take their row from the shared buffer of
 * its record type, so a caller has to fill that buffer beforehand, along with the owner's buffer
 * where the owner is read from one.
 */
#include "vanto/journals/types/exports.h"

#include "suite/calling.h"
#include "vanto/journals/types/batches.h"
#include "vanto/journals/types/counters.h"
#include "vanto/journals/types/type_form.h"
#include "vanto/journals/types/type_lists.h"

namespace vanto {

using namespace suite::calling;

namespace {

// Returns a copy, so a later change of the buffer does not reach a caller that already holds the
// code.
QString bufferedType()
{
    return buffer<GLJournalType>().JournalType;
}

void exportTypeList(const TypeKind& kind)
{
    exportBrowse(
        [&](Context& context, Request request) { return browseJournalTypes(context, request, kind); });
}

void exportTypeForm(const TypeKind& kind)
{
    // The buffer is read inside the callback, so the form gets the row as it stands when the
    // callback runs.
    exportRecord([&](Context& context, Request request) {
        return editJournalType(context, request, buffer<GLJournalType>(), kind);
    });
}

template <class R>
void exportUserForm(const UserList<R>& kind, const QString& owner)
{
    // Unlike the row, `owner` was read before this call and stays the same even if its buffer
    // changes meanwhile.
    exportRecord([&](Context& context, Request request) {
        return editUser(context, request, buffer<R>(), kind, owner);
    });
}

void exportTypeCopy(const QString& fromType, const TypeKind& kind)
{
    exportWindow([&](Context& context, Request) { return copyTypeUsers(context, fromType, kind); });
}

void exportCounters(const QString& journalType, CounterUpkeep upkeep)
{
    exportBrowse([&](Context& context, Request request) {
        return browseCounters(context, request, journalType, upkeep);
    });
}

} // namespace

// clang-format off
void TGLTYPE() { exportTypeList(generalTypes); }
void TGLBUDGETTYPE() { exportTypeList(budgetTypes); }
void TGLSYSTEMTYPE() { exportTypeList(systemTypes); }
void TGLTYPE_MASTER() { exportBrowse(browseAllJournalTypes); }
void FGLTYPE() { exportTypeForm(generalTypes); }
void FGLBUDGETTYPE() { exportTypeForm(budgetTypes); }
void FGLSYSTEMTYPE() { exportTypeForm(systemTypes); }
void FSELECTGLTYPE(int kind) { exportTypeForm(kind == 1 ? generalTypes : kind == 2 ? systemTypes : budgetTypes); }
void FGLTYPEUSERS() { exportUserForm(typeUsers, bufferedType()); }
void PRECOPYGLTYPE(const QString& fromType) { exportTypeCopy(fromType, generalTypes); }
void PRECOPYGLBUDGETTYPE(const QString& fromType) { exportTypeCopy(fromType, budgetTypes); }
void PRECOPYGLSYSTYPE(const QString& fromType) { exportTypeCopy(fromType, systemTypes); }

void TGLBATCH() { exportBrowse(browseBatches); }
void FGLBATCH() { exportForm<BatchForm>(); }
void FGLBATCHUSERS() { exportUserForm(batchUsers, buffer<GLBatch>().BatchID); }

// Full upkeep goes with the buffered type; the entry below takes its type as an argument and
// allows changes only.
void TGLNUMBERING() { exportCounters(bufferedType(), CounterUpkeep::Full); }
void TGLNUMBERING1(const QString& journalType) { exportCounters(journalType, CounterUpkeep::ChangeOnly); }
// clang-format on

void PRECOPYGLBATCH(const QString& fromBatch)
{
    exportWindow([&](Context& context, Request) { return copyBatchUsers(context, fromBatch); });
}

void FGLNUMBERING(int period)
{
    // Two buffers are involved: the counter's row, and the type it belongs to. The type matters
    // for an insert only, since an existing counter carries its own.
    exportRecord([&](Context& context, Request request) {
        return editCounter(context, request, buffer<GLNumbering>(), bufferedType(), period);
    });
}

} // namespace vanto
