#pragma once

#include "ui/control.h"
#include "ui/message.h"

namespace ui {

/// A command, shown as a button. However it is reached (button, key, double click, menu), it first accepts
/// a pending edit and tests its right and its rules, and the window is refreshed after it.
class Action : public Declared<Action> {
public:
    Action(Window& window, Text text);

    Action& does(Handler handler);
    /// The style in which its failures are shown.
    Action& failsAs(FailureStyle style);
    /// A key of the whole window, such as "Ctrl+P".
    Action& key(const QString& sequence);
    /// Shows this icon in place of the text, which becomes the tip.
    Action& icon(const QString& name);
    Action& text(Text text);
    /// A button whose caption turns between these keeps the room of the widest, so that nothing beside it
    /// moves as it turns.
    Action& roomFor(QStringList captions);
    /// Enter runs it.
    Action& byDefault();
    /// Runs without accepting the edit in progress, as Cancel and Help do.
    Action& leavesEditPending();

    /// As if the user had pressed it.
    void trigger();
    QString caption() const;

private:
    friend class Window;
    QWidget* createWidget(QWidget* parent) override;
    void showState() override;
    bool isLockedByViewing() const override { return true; }

    Text text_;
    QStringList captions_;
    Handler handler_;
    FailureStyle failureStyle_ = FailureStyle::fileError();
    QString key_;
    QString icon_;
    bool isDefault_ = false;
    bool acceptsEdit_ = true;
};

} // namespace ui
