/*
 * Binds two secret entries to the object's own texts, so a NewPassword must live as long as the
 * window it is added to.
 */
#include "suite/masters/new_password.h"

namespace suite {

void NewPassword::addTo(ui::Window& window, ui::Fields& fields, const QString& label, bool optional)
{
    fields.add(label, window.entry(text_).secret().required([optional] { return !optional; }));
    fields.add("Repeat Password:", window.entry(repeated_).secret().check([this, &window] {
        // The texts are compared in the OK pass only, so a half-typed repeat is not refused.
        if (window.inOkPass() && repeated_ != text_)
            window.refuse(repeated_, ui::warning("The two passwords are not the same."));
    }));
}

} // namespace suite
