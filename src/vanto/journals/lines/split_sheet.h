#pragma once

#include "books/journals/line_splits.h"
#include "vanto/costcenters/allocation/share_list.h"
#include "vanto/costcenters/allocation/split_controls.h"

namespace vanto {

/// The "Cost Center" sheet of the line forms: the splits of one group, and beside them the one being entered.
class SplitSheet {
public:
    /// `stored` is the form's line as it is stored. `saveRefusal` is what Save says to an approved journal.
    SplitSheet(Context& context, ui::Window& window, const GLTRDtl& stored, LineAccess access,
               QString saveRefusal);

    ui::Pane& pane() const { return *pane_; }
    const SplitLine& line() const { return line_; }
    const SplitStore& store() const { return store_; }
    BulkAllocation& bulk() { return bulk_; }

    /// Call it from the form's readState().
    void readState();
    /// After the line or its splits have been written: shows them, with an empty edit area.
    void startOver();
    /// Shows the group, with the focus where its allocation goes on.
    void turnTo(int group);

private:
    void declareList();
    Item editArea();
    void load();
    void clear();
    void save();
    void remove();
    void refuseIfApproved(const QString& text);

    Context& context_;
    ui::Window& window_;
    const GLTRDtl& stored_;
    QString saveRefusal_;
    JournalSplits store_;
    SplitLine line_;
    StoredSplit split_;
    /// The stored cost center of the split in the edit area; empty while that holds a new one.
    QString replacing_;
    /// The highlight also moves when the list is read again, which must not load a split.
    bool followsHighlight_ = false;
    db::Table table_;
    List<Named<StoredSplit>>& list_;
    CostCenterField costCenter_;
    SplitFigures figures_;
    BulkAllocation bulk_;
    ui::Pane* pane_ = nullptr;
};

/// As it is stored now: another user may have approved since the window was refreshed.
bool approvalHasBegun(db::Database& db, const JournalKey& journal);

} // namespace vanto
