#pragma once

#include "ui/window.h"

#include <QDialog>

class QLabel;

namespace ui {

/// The widget of a Window. It turns keys, clicks, activation and closing into the window's actions.
class WindowDialog : public QDialog {
public:
    explicit WindowDialog(Window& window);
    ~WindowDialog() override;

    void showNotice(const QString& text);
    /// Follows parts that have been shown or hidden since the last call.
    void fitToContent();
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool acceptBeforeClick(QPoint point);

    Window& window_;
    QLabel* notice_;
    QSize fittedHint_;
    quint64 dropsClicksUntil_ = 0;
    bool isResizable_ = false;
    /// A box or another window has come in front.
    bool wasInterrupted_ = false;
};

} // namespace ui
