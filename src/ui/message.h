#pragma once

#include "core/error.h"

#include <functional>
#include <optional>

namespace ui {

enum class Icon { None, Information, Exclamation, Stop, Question };

/// The content of a message box. A "|" in the text breaks the line.
struct Message {
    QString text;
    QString caption;
    Icon icon = Icon::None;
    QString detail;
};

/// The commonest boxes: captioned "Warning" and "Information". A warning has the exclamation mark unless its
/// caller names another icon, which the box then shows.
Message warning(const QString& text, Icon icon = Icon::Exclamation);
Message information(const QString& text);

/// Shows a box with an OK button. Like every window, it must not be opened inside a transaction.
void tell(const Message& message);

enum class Answer { Yes, No };

/// Shows a box with Yes and No; true for Yes.
bool ask(const Message& question, Answer byDefault = Answer::No);

/// Ends the running action on purpose. Thrown, so that an open transaction is rolled back before the
/// message is shown. Inside a window, use Window::refuse().
struct Refusal {
    std::optional<Message> message;
    /// The message tells of an error, and so goes to the error manager.
    bool isFailure = false;
};

/// Reports failures. This one shows each in a box; a main program may put its own in force.
class ErrorManager {
public:
    virtual ~ErrorManager() = default;
    virtual void report(const Message& failure) { tell(failure); }
};

/// Null brings the frame's own back.
void setErrorManager(ErrorManager* manager);

/// How a core::Error is shown: its sentence behind the prefix, and the driver's text as detail.
struct FailureStyle {
    QString prefix;
    QString caption;
    Icon icon = Icon::None;

    /// What a failure looks like unless its call names another style.
    static FailureStyle fileError(Icon icon = Icon::Stop) { return {{}, "File Error", icon}; }
    static FailureStyle plain() { return {}; }
    static FailureStyle prefixed(const QString& prefix) { return {prefix}; }
    static FailureStyle stop() { return {{}, "Stop", Icon::Stop}; }

    Message messageFor(const core::Error& error) const;
};

/// Runs the work and returns its result. A failure ends the action and is shown in this style.
template <class Work>
auto failingAs(const FailureStyle& style, Work&& work)
{
    try {
        return work();
    } catch (const core::Error& error) {
        throw Refusal{style.messageFor(error), true};
    }
}

/// Runs one whole action of the user. A refusal or a failure is shown once, and the answer is false.
/// Windows do this for their own controls; a menu or an exported procedure has to ask for it.
bool guarded(const std::function<void()>& action);

} // namespace ui
