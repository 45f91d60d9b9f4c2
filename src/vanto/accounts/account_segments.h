#pragma once

#include "books/records/accounts.h"
#include "books/records/segments.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// How an account form takes the value of a validated segment.
enum class SegmentStyle { DropLists, Lookups };

/// The segment rows of an account form, of which it is a member.
class AccountSegments {
public:
    AccountSegments(Form<GLCOA>& form, SegmentStyle style);

    /// One row for each segment that has a name.
    void addRows(Fields& fields);
    bool hasLayout() const { return layout_.has_value(); }
    /// Brings the entity segment up to date.
    void followEntity();
    /// Refuses at the first drop list that is empty.
    void checkChosen();
    /// Reads the descriptions of the values.
    void readState();

private:
    Item dropListRow(int segment);
    Field& lookupEntry(int segment);
    Field& freeEntry(int segment);
    QString& valueOf(int segment) const;

    Form<GLCOA>& form_;
    SegmentStyle style_;
    std::optional<GLTableNames> layout_;
    /// The same, or an empty one.
    GLTableNames names_;
    std::vector<int> inDropLists_;
    /// By segment.
    std::map<int, QString> descriptions_;
};

} // namespace vanto
