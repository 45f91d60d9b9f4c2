#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace ui {

class Window;

using Handler = std::function<void()>;
using Rule = std::function<bool()>;

/// A caption: fixed, or computed anew at each refresh. Written in English; the frame translates it.
class Text {
public:
    Text() = default;
    Text(const char* text) : fixed_(QString::fromUtf8(text)) {}
    Text(QString text) : fixed_(std::move(text)) {}
    template <std::invocable F>
    Text(F compute) : compute_(std::move(compute))
    {
    }

    QString operator()() const { return compute_ ? compute_() : fixed_; }

    /// A computed text that turns between these keeps the room of the widest, so that nothing beside it
    /// moves as it turns.
    Text& turnsBetween(QStringList texts)
    {
        turns_ = std::move(texts);
        return *this;
    }
    const QStringList& turns() const { return turns_; }

private:
    QString fixed_;
    std::function<QString()> compute_;
    QStringList turns_;
};

/// What a missing right does to its control.
enum class WhenMissing { Disable, Hide };

/// Anything in a window that has a state. The window owns it. Its state is never set: each refresh
/// derives it from its rights and its rules, and from the pane or tab that holds it.
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool isVisible() const;
    /// Whether it would be shown once `shown`, which holds it, came: by its own rules and those of what holds
    /// it inside that.
    virtual bool isVisibleOnceShown(const Control& shown) const;
    bool isEnabled() const;
    bool isUsable() const { return isVisible() && isEnabled(); }

protected:
    explicit Control(Window& window) : window_(window) {}

    struct Growth {
        bool across = false;
        bool down = false;
    };

    virtual QWidget* createWidget(QWidget* parent) = 0;
    /// Brings the widget up to date with the window's state.
    virtual void showState() {}
    /// Reads what it shows from the database, where that can have changed.
    virtual void reload() {}
    virtual Growth growth() const { return {}; }
    virtual QWidget* focusWidget() const { return widget_; }
    /// Makes a control inside this one visible to the user, as a sheet does by turning to its tab.
    virtual void reveal(Control&) {}
    virtual void applyVisibility(bool visible, bool enabled);
    virtual bool isLockedByViewing() const { return false; }

    Window& window() const { return window_; }
    QWidget* widget() const { return widget_; }
    void need(const QString& right, WhenMissing style);

    std::vector<Rule> enabledRules_;
    std::vector<Rule> visibleRules_;
    QString tip_;
    QString name_;
    bool evenInView_ = false;

private:
    friend class Window;
    friend class WindowDialog;
    friend class LayoutBuilder;
    void refresh();

    Window& window_;
    Control* holder_ = nullptr;
    QWidget* widget_ = nullptr;
};

/// The declarations that every control takes. Rules add up: all of them must hold.
template <class Self>
class Declared : public Control {
public:
    Self& enabledWhen(Rule rule)
    {
        enabledRules_.push_back(std::move(rule));
        return self();
    }
    Self& visibleWhen(Rule rule)
    {
        visibleRules_.push_back(std::move(rule));
        return self();
    }
    /// The right is named as in the window's rights list.
    Self& needs(const QString& right, WhenMissing style)
    {
        need(right, style);
        return self();
    }
    Self& tip(const QString& text)
    {
        tip_ = text;
        return self();
    }
    /// What screen readers and tests call it, when no label stands before it.
    Self& named(const QString& name)
    {
        name_ = name;
        return self();
    }
    /// A window opened for viewing disables its fields and actions, but for those that change nothing.
    Self& evenInView()
    {
        evenInView_ = true;
        return self();
    }

protected:
    using Control::Control;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace ui
