#pragma once

#include "ui/window.h"

#include <QDialog>

class QLabel;

namespace ui {

/// The widget of a Window. It turns keys, activation and closing into the window's actions.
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
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Window& window_;
    QLabel* notice_;
    QSize fittedHint_;
    bool isResizable_ = false;
};

} // namespace ui
