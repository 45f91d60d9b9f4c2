#pragma once

#include "ui/window.h"

namespace ui {

/// The half of Form that does not depend on the record's type.
class FormBase : public Window {
public:
    Request request() const { return request_; }
    bool isNew() const { return request_ == Request::Insert; }
    /// Whether the record has a row: always on a change, and on an insert after storeNow().
    bool isStored() const { return isStored_; }

    /// The titles for an insert and a change, in place of "Record Will Be Added" and "Record Will Be
    /// Changed". A view is "View Record". setTitle() gives one title for all.
    void setTitles(const QString& added, const QString& changed);
    /// "Ctrl+'" unless set. In a field of the record, it brings back the value last saved by this form.
    void setHistoryKey(const QString& sequence) { history_.key(sequence); }
    /// After an insert is saved, the form stays open for the next record.
    void setQuickReentry(bool enabled) { repeats_ = enabled; }

    /// Runs store() now, for a form whose children need its row before OK. If the form is an insert and is
    /// then cancelled, discard() takes the row away again.
    void storeNow();
    /// Reads the row again, dropping all edits.
    void reread();
    /// Reads the row again but keeps the columns that were edited and are not stored yet.
    void rereadKeepingEdits();

protected:
    FormBase(Host& host, const QString& name, Request request, const db::Table& table);
    void attach(void* record, void* stored);

    // Hooks that run inside a transaction must not ask or tell; they can refuse(). After a refusal, a
    // failure or a retry, the record is as it was before.

    /// Gives a new record its defaults: before opening(), and again for each quick re-entry.
    virtual void prime() {}
    /// In a transaction: inserts the record, or updates the columns that differ from stored().
    /// Override it to write through a routine of the books.
    virtual void store();
    /// In OK's transaction: store(), and whatever must be saved with it.
    virtual void save() { store(); }
    /// After OK's transaction has been committed.
    virtual void saved() {}
    /// A delete request shows no form: checkDelete(), the question, then erase() in a transaction.
    virtual void checkDelete() {}
    virtual bool askDelete();
    virtual void erase();
    /// In a transaction: undoes storeNow() of a cancelled insert.
    virtual void discard() { erase(); }

private:
    void prepare() final;
    void complete() final;
    void cleanUp(Response response) final;
    virtual void keepResult() = 0;
    virtual void startNextRecord() = 0;

    void write(const Handler& work);
    void recallHistory();
    std::vector<Value> valuesOf(const void* record) const;
    void assign(void* record, const std::vector<Value>& values) const;

    Request request_;
    const db::Table& table_;
    void* record_ = nullptr;
    void* stored_ = nullptr;
    Action& history_;
    bool isStored_ = false;
    bool repeats_ = false;
};

/// A window that inserts, changes, deletes or views one row. Fields over members of record() get their
/// widths from the table. OK, Cancel and Help are there from the start.
template <class R>
class Form : public FormBase {
public:
    /// For an insert, `record` holds what the caller proposes, such as the parent's key. For any other
    /// request only its key counts: the row is read here.
    Form(Host& host, const QString& name, Request request, R record, const db::Table& table = R::table())
        : FormBase(host, name, request, table), proposed_(std::move(record)), record_(proposed_),
          stored_(proposed_)
    {
        attach(&record_, &stored_);
    }

    /// The record as it was saved or deleted (the last one, after quick re-entry); nothing when cancelled.
    std::optional<R> run()
    {
        Window::run();
        return result_;
    }

    R& record() { return record_; }
    const R& record() const { return record_; }
    /// The row as this form last read or wrote it.
    const R& stored() const { return stored_; }

private:
    void keepResult() final { result_ = record_; }
    void startNextRecord() final { record_ = stored_ = proposed_; }

    R proposed_;
    R record_;
    R stored_;
    std::optional<R> result_;
};

} // namespace ui
