#pragma once

#include "ui/window.h"

namespace suite {

/// A new password, typed twice.
class NewPassword {
public:
    /// Adds its two entries. OK goes on only when they agree, and when they are filled unless `optional`.
    void addTo(ui::Window& window, ui::Fields& fields, const QString& label, bool optional = false);
    const QString& text() const { return text_; }

private:
    QString text_;
    QString repeated_;
};

} // namespace suite
