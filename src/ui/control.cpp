/*
 * Derives a control's state from its own rules and, up the chain of holders, from theirs, and
 * stores no result. refresh() works that state out and puts it on the widget.
 */
#include "ui/control.h"

#include "ui/translator.h"
#include "ui/window.h"

#include <QWidget>

namespace ui {
namespace {

bool allHold(const std::vector<Rule>& rules)
{
    // True for an empty list, so a control without rules depends on its holder alone.
    return std::all_of(rules.begin(), rules.end(), [](const Rule& rule) { return rule(); });
}

} // namespace

bool Control::isVisible() const
{
    return (!holder_ || holder_->isVisible()) && allHold(visibleRules_);
}

bool Control::isVisibleOnceShown(const Control& shown) const
{
    if (this == &shown)
        return true;
    // The climb ends at `shown`, whose own rules and holders are left out. A control that `shown`
    // does not hold runs out of holders and gives false.
    return holder_ && holder_->isVisibleOnceShown(shown) && allHold(visibleRules_);
}

bool Control::isEnabled() const
{
    if (window_.isViewing() && isLockedByViewing() && !evenInView_)
        return false;
    return (!holder_ || holder_->isEnabled()) && allHold(enabledRules_);
}

void Control::need(const QString& right, WhenMissing style)
{
    (style == WhenMissing::Hide ? visibleRules_ : enabledRules_).emplace_back([this, right] {
        return window_.has(right);
    });
}

void Control::applyVisibility(bool visible, bool enabled)
{
    widget_->setVisible(visible);
    widget_->setEnabled(enabled);
}

void Control::refresh()
{
    if (!widget_)
        return;
    applyVisibility(isVisible(), isEnabled());
    if (!tip_.isEmpty())
        focusWidget()->setToolTip(translated(tip_).replace('|', '\n'));
    if (!name_.isEmpty())
        focusWidget()->setObjectName(name_);
    showState();
}

} // namespace ui
