/*
 * Paints laid-out pages on a paged device, with one routine for both PDF files and printers. The
 * two public functions prepare the device, and turn a false result into an exception.
 */
#include "suite/reports/output.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace suite {
namespace {

bool paintOn(QPagedPaintDevice& device, const ReportPages& pages, const ReportProgress& progress)
{
    // Set before begin(), since the layout of the first page is fixed once painting has started.
    device.setPageOrientation(pages.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The smaller ratio keeps the whole page on the paper in its proportions: with ratios of 2.0
    // and 1.9, both directions use 1.9.
    const double scale =
        std::min(device.width() / pages.paperSize().width(), device.height() / pages.paperSize().height());
    painter.scale(scale, scale);

    // An empty range means all pages. Ranges count from 1, the loop from 0.
    const QPageRanges wanted = device.pageRanges();
    bool first = true;
    for (int page = 0; page < pages.count(); ++page) {
        if (!wanted.isEmpty() && !wanted.contains(page + 1))
            continue;
        // begin() has already opened a page, so newPage() is due only from the second painted page
        // on. For the range 3-4, page 3 goes on the page that is already open.
        if (!std::exchange(first, false) && !device.newPage())
            return false;
        pages.paint(painter, page);
        if (progress)
            progress(page + 1, pages.count());
    }
    return painter.end();
}

} // namespace

void savePdf(const ReportPages& pages, const QString& path, const ReportProgress& progress)
{
    QSaveFile file(path);
    const auto write = [&] {
        // The writer lives only inside this lambda, so it is done with the file before commit()
        // runs.
        QPdfWriter writer(&file);
        writer.setTitle(pages.title());
        writer.setCreator("Tarne");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins({});
        return paintOn(writer, pages, progress);
    };
    // Each step runs only if the one before it succeeded. Without commit(), QSaveFile discards
    // what was written.
    if (!file.open(QIODevice::WriteOnly) || !write() || !file.commit())
        throw core::Error("The file " + QDir::toNativeSeparators(path) + " cannot be written.",
                          file.errorString());
}

void printOn(QPrinter& printer, const ReportPages& pages, const ReportProgress& progress)
{
    printer.setDocName(pages.title());
    // The pages bring their own margins, so the printer's must not be added.
    printer.setFullPage(true);
    if (!paintOn(printer, pages, progress) || printer.printerState() == QPrinter::Error)
        throw core::Error("The report could not be sent to the printer.");
}

} // namespace suite
