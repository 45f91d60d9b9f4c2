/*
 * Reads a report's text from the preview and prints it to a PDF through the file dialog that the
 * preview opens.
 */
#include "driver/user.h"
#include "driver/widgets.h"
#include "suite/reports/page_view.h"

#include <QFileDialog>
#include <QLineEdit>

namespace driver {

QStringList User::reportLines() const
{
    return onWindowThread([] {
        const auto& pages = dynamic_cast<suite::PageView&>(find("Report")).pages();
        QStringList lines;
        for (int page = 0; page < pages.count(); ++page)
            lines << pages.text(page).split('\n', Qt::SkipEmptyParts);
        return lines;
    });
}

User& User::savePdf(const QString& path)
{
    return press("Save as PDF").act([path] {
        auto& dialog = dynamic_cast<QFileDialog&>(frontWindow());
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QDir().absoluteFilePath(path));
        // accept is protected in QFileDialog but public in QDialog; the call is virtual and still
        // runs the file dialog's own.
        static_cast<QDialog&>(dialog).accept();
    });
}

} // namespace driver
