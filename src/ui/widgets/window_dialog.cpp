#include "ui/widgets/window_dialog.h"

#include "ui/translator.h"
#include "ui/widgets/layout_builder.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/window_stack.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWindow>

namespace ui {
namespace {

/// What fits on the smallest screen we design for, 1366 by 768, beside its task bar, the title bar and the
/// window's border.
constexpr QSize largestAtOpening{1360, 690};
constexpr int narrowest = 360;

/// What the pointer is on. Accepting an edit can move a control, or put other rows into a list.
struct Aim {
    QWidget* widget = nullptr;
    QPoint place;
    QStringList row;

    bool operator==(const Aim&) const = default;
};

Aim aimAt(const QWidget& window, QPoint point)
{
    Aim aim{window.childAt(point)};
    if (!aim.widget)
        return aim;
    aim.place = aim.widget->mapFrom(&window, point);
    const auto* list = qobject_cast<QAbstractItemView*>(aim.widget->parentWidget());
    if (list && aim.widget == list->viewport()) {
        const QModelIndex cell = list->indexAt(aim.place);
        for (int column = 0; cell.isValid() && column < list->model()->columnCount(); ++column)
            aim.row << cell.siblingAtColumn(column).data().toString();
    }
    return aim;
}

/// Buttons do not count: each decides for itself what becomes of an edit.
bool leadsAwayFrom(const QWidget* edited, const QWidget* clicked)
{
    for (; clicked && !clicked->isWindow(); clicked = clicked->parentWidget()) {
        if (qobject_cast<const QTabBar*>(clicked) || (clicked->focusPolicy() & Qt::ClickFocus) != 0)
            return clicked != edited && !edited->isAncestorOf(clicked);
        if (qobject_cast<const QAbstractButton*>(clicked))
            break;
    }
    return false;
}

/// The text on at most `most` lines of `width`, the last cut short where the text is longer. Its own breaks
/// and tabs would only waste the little room there is.
QString inLines(QString text, const QFont& font, int width, int most)
{
    text.replace('\n', ' ').replace('\t', ' ');
    text = text.simplified();
    const QFontMetrics metrics(font);
    QTextLayout wrapped(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapped.setTextOption(option);
    QStringList lines;
    wrapped.beginLayout();
    for (QTextLine line = wrapped.createLine(); line.isValid(); line = wrapped.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == most) {
            lines << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    wrapped.endLayout();
    return lines.join('\n');
}

} // namespace

/// The window's body, which keeps the room for the parts that it may show.
class WindowBody : public QWidget {
public:
    using QWidget::QWidget;

    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(reservedHint); }
    QSize minimumSizeHint() const override { return QWidget::minimumSizeHint().expandedTo(reservedLeast); }

    /// The width that the window opens with, and the height below which it cannot shrink.
    QSize reservedHint;
    QSize reservedLeast;
};

WindowDialog::WindowDialog(Window& window)
    : QDialog(frontWidget()), window_(window), notice_(new QLabel(this)), barNotice_(new QLabel),
      titleRoom_(new QSpacerItem(narrowest, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
{
    setObjectName(window.name());
    setProperty("accessName", window.accessName_);
    setProperty("rightsList", window.rightsList_);
    auto* body = new WindowBody(this);
    body_ = body;
    isResizable_ = LayoutBuilder(window, body, nullptr).fill(window.body_, margin).down;

    notice_->setProperty("role", "notice");
    notice_->setTextFormat(Qt::PlainText);
    notice_->setContentsMargins(margin, 0, margin, spacing);
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    notice_->hide();

    auto* bar = new QWidget(this);
    bar_ = bar;
    bar->setObjectName("buttonBar");
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LayoutBuilder(window, bar, nullptr)
        .fill(Row{window.leftButtons_, stretch, Stack{stretch, window.rightButtons_}}, 0);
    bar->layout()->setContentsMargins(margin, spacing + 2, margin, spacing + 2);
    // A window without buttons ends with its body, not with an empty strip.
    if (window.leftButtons_.kind == Item::Kind::Nothing && window.rightButtons_.kind == Item::Kind::Nothing)
        bar->hide();
    barNotice_->setParent(bar);
    barNotice_->setObjectName("noticeBesideButtons");
    barNotice_->setProperty("role", "notice");
    barNotice_->setTextFormat(Qt::PlainText);
    barNotice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    barNotice_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(body, 1);
    layout->addWidget(notice_);
    layout->addWidget(bar);
    layout->addItem(titleRoom_);
    if (isResizable_)
        setWindowFlag(Qt::WindowMaximizeButtonHint);
    else
        layout->setSizeConstraint(QLayout::SetFixedSize);

    // Queued, because accepting may open a box, which must not happen in the middle of a change of focus.
    connect(
        qApp, &QApplication::focusChanged, this, [this] { window_.focusLeftEdit(); }, Qt::QueuedConnection);
}

WindowDialog::~WindowDialog()
{
    // A window that runs beside this one outlives it.
    for (QDialog* beside : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        const bool visible = beside->isVisible();
        const QRect place = beside->geometry();
        beside->setParent(parentWidget(), beside->windowFlags());
        beside->setGeometry(place);
        beside->setVisible(visible);
    }
}

/// The notice takes a strip under the body, which the window makes room for above it or from its body. Where
/// it has no such room, as when it stands at the top of the screen with nothing to give, the notice goes
/// beside the buttons instead, so that they stay where they are.
void WindowDialog::showNotice(const QString& text, const QString& detail)
{
    noticeText_ = translated(text);
    fitStrip();
    const QString tip = detail.isEmpty() ? noticeText_ : noticeText_ + '\n' + detail;
    notice_->setToolTip("<qt>" + tip.toHtmlEscaped().replace('\n', "<br>") + "</qt>");
    barNotice_->setToolTip(notice_->toolTip());
    if (text.isEmpty()) {
        notice_->hide();
        barNotice_->hide();
    } else if (barNotice_->isVisible()) {
        placeBarNotice();
    } else if (!notice_->isVisible()) {
        if (!isVisible() || bar_->isHidden() || roomForStrip() >= notice_->sizeHint().height())
            notice_->show();
        else
            placeBarNotice();
    }
}

/// The strip under the body in the window's width, on at most three lines.
void WindowDialog::fitStrip()
{
    const QMargins margins = notice_->contentsMargins();
    notice_->setText(inLines(noticeText_, notice_->font(), width() - margins.left() - margins.right(), 3));
}

/// Room above the window, and the body's spare room. A body that holds a button has none: the window that
/// grows upwards takes the body and its buttons with it, and a body that gives up room moves the buttons
/// below the part that shrinks.
int WindowDialog::roomForStrip() const
{
    const QList<QAbstractButton*> buttons = body_->findChildren<QAbstractButton*>();
    const bool holdsButtons =
        std::any_of(buttons.begin(), buttons.end(), [this](const QAbstractButton* button) {
            return button->window() == this && button->isVisibleTo(this);
        });
    if (holdsButtons)
        return 0;
    const int above = geometry().top() - room().top();
    const int spare = isResizable_ ? height() - minimumHeight() : 0;
    return above + spare;
}

/// In the widest gap between the controls of the button bar, cut short where it is too long for it.
void WindowDialog::placeBarNotice()
{
    QList<QRect> taken;
    for (const QWidget* control : bar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != barNotice_ && control->isVisibleTo(bar_))
            taken << control->geometry();
    }
    std::sort(taken.begin(), taken.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    const QMargins margins = bar_->layout()->contentsMargins();
    int from = margins.left();
    QRect gap;
    for (qsizetype i = 0; i <= taken.size(); ++i) {
        const int to = i < taken.size() ? taken[i].left() - spacing : bar_->width() - margins.right();
        if (to - from > gap.width())
            gap = QRect(from, margins.top(), to - from, bar_->height() - margins.top() - margins.bottom());
        if (i < taken.size())
            from = std::max(from, taken[i].right() + 1 + spacing);
    }
    // On as many lines as the bar has room for, at most two; what is longer still is shown whole as the tip.
    const int lineSpacing = barNotice_->fontMetrics().lineSpacing();
    const QString text =
        inLines(noticeText_, barNotice_->font(), gap.width(), std::clamp(bar_->height() / lineSpacing, 1, 2));
    const int height = int(text.count('\n') + 1) * lineSpacing;
    gap.setTop(std::max(0, (bar_->height() - height) / 2));
    gap.setHeight(height);
    barNotice_->setGeometry(gap);
    barNotice_->setText(text);
    barNotice_->show();
}

void WindowDialog::fitToContent()
{
    if (!std::exchange(hasReservedRoom_, true))
        reserveRoomForParts();
    if (!isResizable_ || isMaximized())
        return;
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    followHint();
}

QList<WindowDialog::ShownPane> WindowDialog::panes() const
{
    QList<ShownPane> panes;
    for (const auto& control : window_.controls_) {
        const auto* pane = dynamic_cast<const Pane*>(control.get());
        if (pane && pane->isShownApart() && pane->widget() && pane->widget()->window() == this)
            panes << ShownPane{pane->widget(), pane->isSizingWindow()};
    }
    return panes;
}

void WindowDialog::showPane(QWidget* pane, bool shown)
{
    const Control* holder = nullptr;
    for (const auto& control : window_.controls_) {
        if (control->widget() == pane)
            holder = control.get();
    }
    if (!holder)
        return;
    for (const auto& control : window_.controls_) {
        QWidget* widget = control->widget();
        if (widget && (widget == pane || pane->isAncestorOf(widget)))
            control->applyVisibility(shown ? control->isVisibleOnceShown(*holder) : control->isVisible(),
                                     control->isEnabled());
    }
    fitToContent();
}

std::weak_ptr<const WindowPlaces> WindowDialog::places() const
{
    return window_.host().places();
}

bool WindowDialog::showsPaneThatSizesIt() const
{
    const QList<ShownPane> all = panes();
    return std::any_of(all.begin(), all.end(), [this](const ShownPane& pane) {
        return pane.sizesWindow && pane.widget->isVisibleTo(this);
    });
}

/// A part that comes while the window is in use, a pane or a single control, finds its room in the body, so
/// that nothing moves under the pointer: the body is never smaller, across or down, than with every hidden
/// part shown, even where the window could grow, and where it cannot, as at the top of the screen. Where a
/// part is hidden, what grows in the body has its room, or else the body ends in a blank beside or above the
/// buttons. A pane that sizes the window has no room kept for it down, nor has anything that it holds.
void WindowDialog::reserveRoomForParts()
{
    for (const auto& control : window_.controls_) {
        if (auto* label = dynamic_cast<Label*>(control.get()))
            label->keepUsualRoomIfEmpty();
    }
    QList<QWidget*> sizing;
    for (const ShownPane& pane : panes()) {
        if (pane.sizesWindow)
            sizing << pane.widget;
    }
    const auto withinSizing = [&](const QWidget* widget) {
        return std::any_of(sizing.begin(), sizing.end(),
                           [&](const QWidget* pane) { return pane == widget || pane->isAncestorOf(widget); });
    };
    // What its rules hide, and what a hidden pane holds, since any of that may come with the pane or later,
    // as its state goes. A tab's sheet hides the tabs that are not turned to, which it measures itself.
    QList<QWidget*> hidden;
    // A pane that sizes the window gives it its height alone: across, the window has the room of the pane
    // with all it may hold, so that only the height changes as it comes.
    QList<QWidget*> sizingHidden;
    for (QWidget* pane : sizing) {
        if (pane->isHidden())
            sizingHidden << pane;
    }
    for (const Control* control : window_.placed_) {
        QWidget* widget = control->widget();
        if (widget && widget->window() == this && body_->isAncestorOf(widget) &&
            widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden() &&
            !sizingHidden.contains(widget))
            (withinSizing(widget) ? sizingHidden : hidden) << widget;
    }
    // Also where nothing is hidden yet: a part shown at opening may go later, as the beginning balance and
    // the unposted totals go from a ledger that turns to its budget, and the window keeps its size then.
    // Each widget's size is kept by the layout that holds it, until the widget says it has changed.
    const auto relayout = [this] {
        for (QWidget* inner : body_->findChildren<QWidget*>())
            inner->updateGeometry();
        for (QLayout* inner : body_->findChildren<QLayout*>())
            inner->invalidate();
        body_->layout()->invalidate();
    };
    for (QWidget* part : hidden + sizingHidden)
        part->setVisible(true);
    relayout();
    const int wide = body_->sizeHint().width();
    for (QWidget* part : sizingHidden)
        part->setVisible(false);
    relayout();
    const int least = body_->minimumSizeHint().height();
    // What the body would like with every part shown, so that its hint does not change as a part comes.
    const int tall = body_->layout()->sizeHint().height();
    for (QWidget* part : hidden)
        part->setVisible(false);
    relayout();
    // Across, the window opens as wide as it would with them, and keeps the width that the user gives it
    // later. Down, it cannot be made so short that a part would push the buttons.
    auto* body = static_cast<WindowBody*>(body_);
    body->reservedHint =
        QSize(std::min(wide, largestAtOpening.width()), std::min(tall, largestAtOpening.height()));
    body->reservedLeast = QSize(0, std::min(least, largestAtOpening.height()));
    body_->updateGeometry();
}

void WindowDialog::followHint()
{
    if (!isResizable_ || isMaximized())
        return;
    const QSize hint = sizeHint();
    if (!fittedHint_.isValid()) {
        wantedSize_ = hint.boundedTo(largestAtOpening);
        resize(wantedSize_);
        showedSizingPane_ = showsPaneThatSizesIt();
    } else if (hint != fittedHint_) {
        // By as much as the content has changed, so that hiding a part again gives back the size that the
        // user had. Once the user has worked in the window it keeps its width, unless what it shows no
        // longer fits: a list whose values have grown scrolls instead.
        layout()->activate();
        wantedSize_.rheight() += hint.height() - fittedHint_.height();
        if (!isInUse_ || std::exchange(widensOnce_, false))
            wantedSize_.rwidth() += hint.width() - fittedHint_.width();
        // A pane that sizes the window comes and goes below what the user works in, which stays where it
        // is: the window keeps its upper left corner and its foot, with the buttons, moves, and it goes up
        // only by as much as the screen lacks below.
        const bool showsSizingPane = showsPaneThatSizesIt();
        const bool paneChanged = std::exchange(showedSizingPane_, showsSizingPane) != showsSizingPane;
        const QSize room = showsSizingPane ? this->room().size() : roomAboveButtons();
        QSize size = wantedSize_.boundedTo(room).expandedTo(minimumSize());
        // A window that opened as wide as the smallest screen allows grows no wider for what it shows: it
        // would only creep towards the screen's edge, a pixel or so at a time, as wider values come.
        size.setWidth(
            std::max(std::min(size.width(), std::max(largestAtOpening.width(), width())), minimumWidth()));
        if (isVisible() && anchor_ && paneChanged)
            anchor_ = QRect(geometry().topLeft(), size).bottomRight();
        if (isVisible() && anchor_)
            keepInPlace(size);
        else
            resize(size);
    }
    fittedHint_ = hint;
}

/// The largest the window can be while its lower right corner, and so its buttons, stay where they are.
QSize WindowDialog::roomAboveButtons() const
{
    const QRect screen = room();
    if (!anchor_ || !isVisible())
        return screen.size();
    return QSize(anchor_->x() - screen.left() + 1, anchor_->y() - screen.top() + 1).boundedTo(screen.size());
}

QRect WindowDialog::room() const
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown->availableGeometry().marginsRemoved(frame());
}

/// The widget's own frame geometry keeps the frame that it found when first asked, which is none where that
/// was before the window manager had framed the window, as on a busy desktop, and stays so until the window
/// next moves. The window's handle follows the manager.
QMargins WindowDialog::frame() const
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // A frame that the manager has only begun to build can seem to lie inside the window.
    return {std::max(0, frame.left()), std::max(0, frame.top()), std::max(0, frame.right()),
            std::max(0, frame.bottom())};
}

/// The buttons stand in the lower right corner, and stay under the pointer while the window changes its size
/// there: it grows to the left and upwards, as far as the screen allows.
///
/// The new size and place go to the window manager as one request: given a size first, it would answer with
/// the window grown from its upper left corner, and might never see the move that follows.
void WindowDialog::keepInPlace(QSize size)
{
    QRect place(geometry().topLeft(), size);
    place.moveBottomRight(*anchor_);
    const QRect screen = room();
    place.moveRight(std::min(place.right(), screen.right()));
    place.moveLeft(std::max(place.left(), screen.left()));
    place.moveBottom(std::min(place.bottom(), screen.bottom()));
    place.moveTop(std::max(place.top(), screen.top()));
    if (place != geometry()) {
        const QScopedValueRollback placing(isPlacing_, true);
        if (place.size() == this->size())
            move(pos() + place.topLeft() - geometry().topLeft());
        else
            setGeometry(place);
    }
    placedTo_ = geometry();
    placedAt_.start();
}

/// A window manager answers a new size or place in its own time, by steps that are no doing of the user's.
/// Those steps come within a few tenths of a second, also on a busy desktop; a user cannot see the window
/// change and then take its border to resize it in less, so a change that comes later is the user's. A
/// shorter while would take a slow manager's last step for the user's, who would then seem to have chosen
/// the size that the frame asked for; a longer one would miss a quick user's resizing.
constexpr qint64 answersWithin = 700;

bool WindowDialog::isAnswerToPlacing()
{
    if (!placedTo_ || placedAt_.elapsed() > answersWithin)
        return false;
    if (geometry() == *placedTo_)
        placedTo_.reset();
    return true;
}

void WindowDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (barNotice_->isVisible())
        placeBarNotice();
    if (notice_->isVisible())
        fitStrip();
    if (!isVisible() || isMaximized() || !anchor_)
        return;
    // The user's own resizing comes from the desktop, and moves nothing. The layout's own, as a pane that
    // sizes the window comes or goes, keeps the upper left corner, as the window does when it follows.
    if (!event->spontaneous()) {
        if (showsPaneThatSizesIt() != showedSizingPane_)
            anchor_ = geometry().bottomRight();
        keepInPlace(size());
    } else if (!isAnswerToPlacing()) {
        anchor_ = geometry().bottomRight();
        wantedSize_ = size();
    }
}

void WindowDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (isVisible() && !isPlacing_ && !(event->spontaneous() && isAnswerToPlacing()))
        anchor_ = geometry().bottomRight();
}

/// A window opens where it was when it last closed, with its buttons where they were, as far as the screen
/// allows.
void WindowDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The size it opens with is the one it keeps: what polishing or a new title changes is followed
        // before the window is placed, not after it shows.
        ensurePolished();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (const auto last = window_.host().places()->of(objectName())) {
            if (layout())
                layout()->activate();
            const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
            const QRect screen = shown->availableGeometry();
            QRect place(QPoint(), size());
            place.moveBottomRight(last->corner);
            place = place.marginsAdded(last->frame);
            place.moveRight(std::min(place.right(), screen.right()));
            place.moveBottom(std::min(place.bottom(), screen.bottom()));
            place.moveLeft(std::max(place.left(), screen.left()));
            place.moveTop(std::max(place.top(), screen.top()));
            setGeometry(place.marginsRemoved(last->frame));
        }
    } else if (!visible && isVisible() && !isMaximized()) {
        window_.host().places()->keep(objectName(), {geometry().bottomRight(), frame()});
    }
    QDialog::setVisible(visible);
}

void WindowDialog::reject()
{
    if (window_.runningActions_ == 0)
        window_.perform([this] { window_.dismiss(window_.dismissal_); }, Window::Judges::Nothing);
}

bool WindowDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowTitleChange) {
        titleRoom_->changeSize(std::max(narrowest, titleBarWidth(windowTitle())), 0, QSizePolicy::Minimum,
                               QSizePolicy::Fixed);
        layout()->invalidate();
    } else if (event->type() == QEvent::WindowActivate)
        window_.activated();
    else if (event->type() == QEvent::WindowBlocked)
        wasInterrupted_ = true;
    else if (event->type() == QEvent::Show) {
        windowHandle()->installEventFilter(this);
        anchor_ = geometry().bottomRight();
    } else if (event->type() == QEvent::LayoutRequest) {
        // A part was shown or hidden.
        followHint();
    }
    return handled;
}

/// Sees a click before any widget does, and before it moves the focus.
bool WindowDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPress =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched != windowHandle() || !isPress || QApplication::activePopupWidget())
        return QDialog::eventFilter(watched, event);
    const auto& press = static_cast<const QMouseEvent&>(*event);
    // The second half of a double click goes the way of the first.
    if (press.timestamp() < dropsClicksUntil_)
        return true;
    if (hasJustChanged(press)) {
        dropsClicksUntil_ = lastPress_ + QApplication::doubleClickInterval();
        return true;
    }
    noteButtons(press);
    if (acceptBeforeClick(press.position().toPoint()))
        return false;
    dropsClicksUntil_ = press.timestamp() + QApplication::doubleClickInterval();
    return true;
}

namespace {

/// What a button would do if clicked now, as far as the user can tell.
QString meaningOf(const QAbstractButton& button)
{
    return button.isEnabled() && button.isVisible() ? button.text() : QString();
}

} // namespace

const QAbstractButton* WindowDialog::buttonAt(QPoint point) const
{
    for (const QWidget* under = childAt(point); under && under != this; under = under->parentWidget()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(under))
            return button;
    }
    return nullptr;
}

bool WindowDialog::hasJustChanged(const QMouseEvent& press) const
{
    if (lastPress_ == 0 || press.timestamp() >= lastPress_ + QApplication::doubleClickInterval())
        return false;
    const QAbstractButton* button = buttonAt(press.position().toPoint());
    if (!button)
        return false;
    // A row that the user has just clicked, the user has seen highlighted.
    if (wasLastPressOnButton_ && haveTargetsMoved_)
        return true;
    const auto before = buttonsAtLastPress_.constFind(button);
    return before == buttonsAtLastPress_.cend() || *before != meaningOf(*button);
}

/// A double click on a button whose caption turns, such as Post into Unpost, would otherwise undo itself;
/// one on Approve, which takes the approved row out of its list, would approve the next as well.
void WindowDialog::noteButtons(const QMouseEvent& press)
{
    lastPress_ = press.timestamp();
    wasLastPressOnButton_ = buttonAt(press.position().toPoint()) != nullptr;
    haveTargetsMoved_ = false;
    buttonsAtLastPress_.clear();
    for (const QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->window() == this)
            buttonsAtLastPress_.insert(button, meaningOf(*button));
    }
}

/// Says whether the click still means what the user meant by it.
bool WindowDialog::acceptBeforeClick(QPoint point)
{
    if (window_.runningActions_ > 0 || !window_.pendingEdit_)
        return true;
    const Aim aim = aimAt(*this, point);
    if (!leadsAwayFrom(Window::focusWidgetOf(*window_.pendingEdit_), aim.widget))
        return true;
    wasInterrupted_ = false;
    return window_.acceptPendingEdit() && !wasInterrupted_ && isVisible() && aimAt(*this, point) == aim;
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
    // Accepted first, so that the focus can move on to a field which this very edit enables. An entry that
    // loses the focus because its tab is being turned away is left to the sheet.
    const QWidget* edited = focusWidget();
    if (window_.runningActions_ == 0 && window_.pendingEdit_ && edited && edited->isVisible()) {
        if (!window_.acceptPendingEdit() || focusWidget() != edited)
            return true;
    }
    return QDialog::focusNextPrevChild(next);
}

} // namespace ui
