/*
 * Runs long database work on a second thread, over a connection of its own, while a modal dialog
 * shows progress and keeps events flowing on the calling thread. The call returns once the work
 * has ended, and rethrows an exception that the work threw.
 */
#include "ui/long_work.h"

#include "db/migration.h"
#include "ui/translator.h"
#include "ui/widgets/window_stack.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

namespace ui {
namespace {

int running = 0;

class ProgressDialog : public QDialog {
public:
    explicit ProgressDialog(const QString& text)
        : QDialog(frontWidget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setWindowTitle(translated("Please wait..."));
        auto* label = new QLabel(translated(text));
        label->setTextFormat(Qt::PlainText);
        // An empty range shows a busy bar until a progress report brings a total.
        bar_->setRange(0, 0);
        bar_->setTextVisible(false);
        bar_->setMinimumWidth(340);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 20, 24, 24);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(label);
        layout->addWidget(bar_);
    }

    void showProgress(int done, int total)
    {
        bar_->setRange(0, total);
        bar_->setValue(done);
    }

    /// The work is a transaction that ends by itself; Esc must not leave it behind.
    void reject() override {}

private:
    QProgressBar* bar_ = new QProgressBar;
};

} // namespace

void runLongWork(db::Database& database, const QString& text,
                 const std::function<void(db::Database&, const Progress&)>& work)
{
    expectNoTransaction();
    ProgressDialog dialog(text);
    const Progress progress = [&](int done, int total) {
        // The work calls this from its own thread, but widgets may only be touched in the
        // dialog's, so the update is queued there with copies of the numbers.
        QMetaObject::invokeMethod(&dialog, [&dialog, done, total] { dialog.showProgress(done, total); });
    };
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work(*db::connectAgain(database), progress);
        } catch (...) {
            // An exception must not escape the thread's function.
            failure = std::current_exception();
        }
    }));
    // Queued, so that work which ends before exec() starts still closes the dialog.
    QObject::connect(thread.get(), &QThread::finished, &dialog, &QDialog::accept, Qt::QueuedConnection);

    ++running;
    thread->start();
    dialog.exec();
    returnTo(dialog.parentWidget());
    // `failure` may be read only after the thread has ended.
    thread->wait();
    --running;
    if (failure)
        std::rethrow_exception(failure);
}

bool isLongWorkRunning()
{
    return running > 0;
}

} // namespace ui
