/*
 * Carries one table row through an insert, change, delete or view, using two untyped buffers that
 * the derived form owns: record_, which the fields edit, and stored_, the row as last read or
 * written. prepare() settles a delete without opening, while storeNow() and complete() both save
 * through write(), and cleanUp() removes a row that a cancelled insert had stored early.
 * isStored_, not the request, tells whether a save inserts or updates. Column values are copied by
 * their position in the table's column list.
 */
#include "ui/form.h"

#include <map>

namespace ui {
namespace {

/// The record that each form saved last, by the form's name.
std::map<QString, std::vector<Value>> lastSaved;

Request understood(Request request)
{
    const bool edits = request == Request::Insert || request == Request::Change || request == Request::Delete;
    return edits ? request : Request::View;
}

} // namespace

FormBase::FormBase(Host& host, const QString& name, Request request, const db::Table& table)
    : Window(host, name, {}), request_(understood(request)), table_(table),
      history_(action("History").key("Ctrl+'").leavesEditPending().does([this] { recallHistory(); }))
{
    setViewing(request_ == Request::View);
    setTitles("Record Will Be Added", "Record Will Be Changed");
    setButtons({}, Row{okButton(), cancelButton(), helpButton()});
}

void FormBase::attach(void* record, void* stored)
{
    record_ = record;
    stored_ = stored;
    widthsFrom(table_, record_);
    isStored_ = !isNew();
    if (isStored_)
        reread();
}

void FormBase::setTitles(const QString& added, const QString& changed)
{
    setTitle(request_ == Request::View ? "View Record" : isNew() ? added : changed);
}

void FormBase::prepare()
{
    if (isNew())
        prime();
    if (request_ != Request::Delete)
        return;
    checkDelete();
    // Nothing else here stops the erase below, so declining has to leave through refuse().
    if (!askDelete())
        refuse();
    db().transact([this] { erase(); });
    keepResult();
    response_ = Response::Completed;
}

bool FormBase::askDelete()
{
    return ask({"Are you sure you want to delete the highlighted record?", "Confirm Delete", Icon::Question});
}

void FormBase::erase()
{
    db().remove(table_, stored_);
}

void FormBase::store()
{
    if (isStored_)
        db().update(table_, stored_, record_);
    else
        db().insert(table_, record_);
}

void FormBase::storeNow()
{
    if (isViewing())
        return;
    write([this] { store(); });
}

// The work may run more than once, so each attempt first puts back the values held on entry: a
// save() that raises a column from 5 to 6 starts at 5 again on a retry and does not reach 7.
void FormBase::write(const Handler& work)
{
    const std::vector<Value> edited = valuesOf(record_);
    const std::vector<Value> stored = valuesOf(stored_);
    const bool wasStored = isStored_;
    const auto startAfresh = [&] {
        assign(record_, edited);
        assign(stored_, stored);
        isStored_ = wasStored;
    };
    try {
        db().transact([&] {
            startAfresh();
            work();
            // The database may have trimmed a text, and a routine may have set further columns.
            db().readByKey(table_, table_.keyOf(record_), db::Lock::None, record_);
        });
    } catch (...) {
        startAfresh();
        throw;
    }
    // Moved on only after the commit, so a failed write leaves stored_ as it was on entry.
    assign(stored_, valuesOf(record_));
    isStored_ = true;
}

void FormBase::complete()
{
    write([this] { save(); });
    lastSaved[name()] = valuesOf(record_);
    // The record is saved, whatever becomes of the steps that follow.
    guarded([this] { saved(); });
    keepResult();
    if (!repeats_ || !isNew()) {
        response_ = Response::Completed;
        return;
    }
    // Cleared so that the next OK inserts, and so that cancelling the next record does not make
    // cleanUp() discard the row just committed.
    isStored_ = false;
    startNextRecord();
    const auto first = std::find_if(placed_.begin(), placed_.end(), [](Control* control) {
        return dynamic_cast<Field*>(control) != nullptr;
    });
    if (first != placed_.end())
        focus(**first);
    if (!guarded([this] { prime(); }))
        response_ = Response::Cancelled;
}

void FormBase::cleanUp(Response response)
{
    if (isNew() && isStored_ && response != Response::Completed)
        db().transact([this] { discard(); });
}

void FormBase::reread()
{
    db().readByKey(table_, table_.keyOf(stored_), db::Lock::None, stored_);
    assign(record_, valuesOf(stored_));
}

// Compares three states of each column: with 10 read before and 12 in the row now, an untouched 10
// in the record becomes 12, while an edited 11 stays and still differs from stored_.
void FormBase::rereadKeepingEdits()
{
    if (!isStored_)
        return;
    const std::vector<Value> before = valuesOf(stored_);
    db().readByKey(table_, table_.keyOf(stored_), db::Lock::None, stored_);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const db::Column& column = table_.columns[i];
        if (column.get(record_) == before[i])
            column.set(record_, column.get(stored_));
    }
}

void FormBase::recallHistory()
{
    Field* field = focusedField();
    const auto history = lastSaved.find(name());
    if (!field || !field->hasHistory_ || !field->isUsable() || field->isReadOnly() ||
        history == lastSaved.end())
        return;
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
        // Fields are matched to columns by address: a column at offset 16 belongs to the field
        // whose variable lies 16 bytes into record_. A field over some other variable matches
        // nothing.
        if (static_cast<char*>(record_) + table_.columns[i].offset == field->variable_.address) {
            pendingEdit_ = nullptr;
            field->enter(history->second[i]);
        }
    }
}

std::vector<Value> FormBase::valuesOf(const void* record) const
{
    std::vector<Value> values;
    values.reserve(table_.columns.size());
    for (const db::Column& column : table_.columns)
        values.push_back(column.get(record));
    return values;
}

void FormBase::assign(void* record, const std::vector<Value>& values) const
{
    for (std::size_t i = 0; i < values.size(); ++i)
        table_.columns[i].set(record, values[i]);
}

} // namespace ui
