#pragma once

#include "core/error.h"

namespace db {

/// The database refused or failed. The message says so in words; the detail is the driver's own text.
class Error : public core::Error {
public:
    enum class Kind {
        Duplicate,   ///< "Currency USD already exists."
        InUse,       ///< "Currency USD is used by accounts."
        NoReference, ///< the row names something that does not exist
        Invalid,     ///< a text too long, an amount out of range, a failed check
        Gone,        ///< the row to change or delete is no longer there
        Busy,        ///< a deadlock or a locked file, after the retries
        Unavailable, ///< cannot be opened, or the server went away
        Foreign,     ///< not our database, or one of a newer version
        ReadOnly,
        Full,
        Damaged, ///< the file is broken, and only a backup can mend it
        Other,
    };

    Error(Kind kind, const QString& message, QString detail = {})
        : core::Error(message, std::move(detail)), kind_(kind)
    {
    }

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace db
