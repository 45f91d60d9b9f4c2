#include "ui/widgets/window_dialog.h"

#include "ui/translator.h"
#include "ui/widgets/layout_builder.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/window_stack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {
namespace {

/// What fits on the smallest screen we design for, 1366 by 768, beside its task bar and the title bar.
constexpr QSize largestAtOpening{1320, 690};

} // namespace

WindowDialog::WindowDialog(Window& window)
    : QDialog(frontWidget()), window_(window), notice_(new QLabel(this))
{
    setObjectName(window.name());
    auto* body = new QWidget(this);
    isResizable_ = LayoutBuilder(window, body, nullptr).fill(window.body_, margin).down;

    notice_->setProperty("role", "notice");
    notice_->setTextFormat(Qt::PlainText);
    notice_->setContentsMargins(margin, 0, margin, spacing);
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    notice_->hide();

    auto* bar = new QWidget(this);
    bar->setObjectName("buttonBar");
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LayoutBuilder(window, bar, nullptr)
        .fill(Row{window.leftButtons_, stretch, Stack{stretch, window.rightButtons_}}, 0);
    bar->layout()->setContentsMargins(margin, spacing + 2, margin, spacing + 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(body, 1);
    layout->addWidget(notice_);
    layout->addWidget(bar);
    layout->addStrut(360);
    if (isResizable_)
        setWindowFlag(Qt::WindowMaximizeButtonHint);
    else
        layout->setSizeConstraint(QLayout::SetFixedSize);

    // Queued, because accepting may open a box, which must not happen in the middle of a click.
    connect(
        qApp, &QApplication::focusChanged, this, [this] { window_.focusLeftEdit(); }, Qt::QueuedConnection);
}

WindowDialog::~WindowDialog()
{
    // A window that runs beside this one outlives it.
    for (QDialog* beside : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        const bool visible = beside->isVisible();
        beside->setParent(parentWidget(), beside->windowFlags());
        beside->setVisible(visible);
    }
}

void WindowDialog::showNotice(const QString& text)
{
    notice_->setText(translated(text));
    notice_->setToolTip(notice_->text().toHtmlEscaped());
    notice_->setVisible(!text.isEmpty());
}

void WindowDialog::fitToContent()
{
    if (!isResizable_ || isMaximized())
        return;
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    const QSize hint = sizeHint().boundedTo(largestAtOpening);
    if (!fittedHint_.isValid()) {
        resize(hint);
    } else if (hint.height() != fittedHint_.height()) {
        layout()->activate();
        resize(std::max(width(), hint.width()), hint.height());
    }
    fittedHint_ = hint;
}

void WindowDialog::reject()
{
    if (window_.runningActions_ == 0)
        window_.perform([this] { window_.dismiss(window_.dismissal_); });
}

bool WindowDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        window_.activated();
    return handled;
}

void WindowDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (button && !button->isCheckable())
        button->click();
    else
        window_.pressEnter();
}

bool WindowDialog::focusNextPrevChild(bool next)
{
    // Accepted first, so that the focus can move on to a field which this very edit enables.
    if (window_.runningActions_ == 0 && window_.pendingEdit_) {
        const QWidget* edited = focusWidget();
        if (!window_.acceptPendingEdit() || focusWidget() != edited)
            return true;
    }
    return QDialog::focusNextPrevChild(next);
}

} // namespace ui
