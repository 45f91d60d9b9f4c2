#pragma once

#include "ui/window.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHash>

#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
class QMouseEvent;
class QSpacerItem;

namespace ui {

/// The widget of a Window. It turns keys, clicks, activation and closing into the window's actions.
class WindowDialog : public QDialog {
public:
    explicit WindowDialog(Window& window);
    ~WindowDialog() override;

    /// The detail, in the words it came in, is shown only as the notice's tip.
    void showNotice(const QString& text, const QString& detail = {});
    /// Follows parts that have been shown or hidden since the last call.
    void fitToContent();

    /// A pane that comes and goes with its rules, with the widget that shows it.
    struct ShownPane {
        QWidget* widget;
        bool sizesWindow;
    };
    QList<ShownPane> panes() const;
    /// Shows a hidden pane as its own rules would once they held, with what it holds as their rules have it,
    /// or gives it back to its rules; the window then follows as it does after an action.
    void showPane(QWidget* pane, bool shown);

    /// From the user's first action the window keeps the width it has: what grows wider in it then scrolls
    /// or gives way. A part that comes, such as a list's column, makes room for itself once more, as at
    /// opening: the window widens by as much as it then asks, and every other part keeps what it holds.
    bool isInUse() const { return isInUse_; }
    void noteUse()
    {
        isInUse_ = true;
        widensOnce_ = false;
    }
    void makeRoomAgain() { widensOnce_ = true; }
    /// An action has highlighted other rows than the user saw, so that a button of the window now works on
    /// another row. A second click that follows a click on a button as closely as a double click does is
    /// dropped.
    void noteTargetsMoved() { haveTargetsMoved_ = true; }

    /// Where the windows of its program were when they closed.
    std::weak_ptr<const WindowPlaces> places() const;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool acceptBeforeClick(QPoint point);
    /// Whether the button under the pointer does something else now than at the last press, or works on
    /// another row, and that was too short a while ago for the user to have seen it.
    bool hasJustChanged(const QMouseEvent& press) const;
    void noteButtons(const QMouseEvent& press);
    const QAbstractButton* buttonAt(QPoint point) const;
    void reserveRoomForParts();
    bool showsPaneThatSizesIt() const;
    void followHint();
    /// Where the window may lie: the screen less the task bar and the window's frame.
    QRect room() const;
    /// How far the window manager's frame reaches beyond the window on each side.
    QMargins frame() const;
    QSize roomAboveButtons() const;
    int roomForStrip() const;
    void placeBarNotice();
    void fitStrip();
    void keepInPlace(QSize size);
    bool isAnswerToPlacing();

    Window& window_;
    /// The notice as it was given, which its labels may show cut short.
    QString noticeText_;
    QLabel* notice_;
    /// The notice beside the buttons, where the window has no room for it under the body.
    QLabel* barNotice_;
    QWidget* body_ = nullptr;
    QWidget* bar_ = nullptr;
    /// Keeps the window as wide as its title.
    QSpacerItem* titleRoom_;
    QSize fittedHint_;
    quint64 dropsClicksUntil_ = 0;
    /// When the last press came, and what each button said then.
    quint64 lastPress_ = 0;
    QHash<const QAbstractButton*, QString> buttonsAtLastPress_;
    bool wasLastPressOnButton_ = false;
    bool haveTargetsMoved_ = false;
    bool isResizable_ = false;
    bool hasReservedRoom_ = false;
    bool isInUse_ = false;
    bool widensOnce_ = false;
    /// Whether a pane that sizes the window was shown when the window last followed its content.
    bool showedSizingPane_ = false;
    /// The lower right corner, which stays where it is when the content changes the window's size.
    std::optional<QPoint> anchor_;
    /// The size that the user gave the window, or that it had at opening, with what has been shown since.
    QSize wantedSize_;
    bool isPlacing_ = false;
    /// Where the window was last placed by the frame itself, and when.
    std::optional<QRect> placedTo_;
    QElapsedTimer placedAt_;
    /// A box or another window has come in front.
    bool wasInterrupted_ = false;
};

} // namespace ui
