#pragma once

#include "books/allocation/allocation.h"
#include "books/allocation/split_check.h"

#include <functional>

namespace books {

/// A stored split of any kind of document's line.
struct StoredSplit {
    QString SiteID;
    int DocumentID = 0;
    int LineID = 0;
    int CC_No = 0;
    QString CC_ID;
    bool PCT_ = false;
    Decimal Pct;
    Decimal Amount;
    Decimal Amount1;
    Decimal Amount2;

    Share share() const { return {CC_No, CC_ID, PCT_, Pct, amountsOf(*this)}; }
};

/// A document's line as it is stored, with all that allocating it depends on.
struct SplitLine {
    QString site;
    int document = 0;
    int line = 0;
    int account = 0;
    QString currency;
    Allocation allocation;
    bool readOnly = false;
    /// Why the line can only be viewed, where its document has a reason to tell the user.
    QString whyReadOnly;
    /// Lets a line that can be edited be left with splits that do not add up.
    bool mayStayIncomplete = false;

    Side side() const { return allocation.whole.side; }
    bool mustBeComplete() const { return !readOnly && !mayStayIncomplete; }
    /// With nothing but its key.
    StoredSplit splitOn(int group, const QString& costCenter = {}) const
    {
        return {site, document, line, group, costCenter};
    }
    /// Selects its splits in SplitStore::rows().
    db::Sql splits() const;
};

/// The splits of one line. A kind of document says how the line is read and how its splits are written.
class SplitStore {
public:
    using Edit = std::function<Outcome(Allocation&)>;

    SplitStore(db::Database& db, const SplitTables& tables);
    virtual ~SplitStore() = default;

    virtual SplitLine read() const = 0;
    /// In one transaction behind the document's gate: hands the stored allocation to `edit`, and stores
    /// its shares unless that refuses.
    virtual Outcome change(const Edit& edit) const = 0;

    /// The splits of all documents of this kind, as StoredSplit records. For reading only.
    const db::Table& rows() const { return rows_; }

    /// Adds a split, or changes that of the cost center `replacing`. Refuses as Allocation::put() does,
    /// against the splits as they are stored now, and with NoCostCenter for a new one that is unknown or
    /// closed.
    Outcome save(const Share& share, const QString& replacing = {}) const;
    Outcome remove(int group, const QString& costCenter) const;
    /// Replaces the groups that the account's template has. Also refuses with NoTemplate.
    Outcome applyTemplate(const QString& templateId) const;

protected:
    db::Database& db() const { return db_; }

private:
    db::Database& db_;
    db::Table rows_;
};

} // namespace books
