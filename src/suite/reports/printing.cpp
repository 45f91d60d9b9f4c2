/*
 * Runs a report, shows its pages in a preview and sends them to a printer or a PDF file. The
 * public calls differ only in the request they build; KX_CRPREVIEWPRINT does the work, first
 * making the pages and then opening the preview on them. Printing and saving both end in deliver,
 * which tells the report's definition afterwards that the document has gone out. The request's
 * mode decides whether either is offered.
 */
#include "suite/reports/printing.h"

#include "suite/reports/output.h"
#include "suite/reports/page_view.h"
#include "ui/translator.h"
#include "ui/widgets/window_stack.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace suite {
namespace {

const ui::FailureStyle reportFailure{{}, "Report", ui::Icon::Stop};

/// Where a PDF goes first: the user's documents, or the home folder where there are none. Never the
/// program's working folder, which may be anything.
QString firstPdfFolder()
{
    // The empty test is needed as well, since QDir takes an empty path for the working folder,
    // which exists.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

/// The report's name and period, fit to be a file's name.
QString fileNameOf(const ReportPages& pages)
{
    // simplified drops the space that an empty period would leave. "Trial Balance" with "Jan/Feb"
    // becomes "Trial Balance Jan-Feb.pdf".
    const QString name = QStringList{pages.name(), pages.period()}.join(' ').simplified();
    return QString(name).replace(QRegularExpression(R"([\\/:*?"<>|])"), "-") + ".pdf";
}

// page_ counts from 1 for the user, the view from 0. The controls ask the view to move, and
// readState brings the resulting page back, so the view remains the source of the current page.
class Preview : public Window {
public:
    Preview(Context& context, PrintRequest request, ReportPages pages)
        : Window(context, "ReportPreview", "Report Preview"), request_(std::move(request)),
          pages_(std::move(pages))
    {
        // view_ is null until this factory has run, which readState allows for.
        ui::Control& view = custom([this] { return view_ = new PageView(pages_, [this] { refresh(); }); });
        setBody(view);
        focus(view);

        // Saving is held to the same test as printing, so a LookOnly preview offers neither.
        const auto mayPrint = [this] { return request_.mode != PrintMode::LookOnly; };
        setButtons(
            ui::Row{pager(), zoomChoice()},
            ui::Row{action("&Print").key("Ctrl+P").visibleWhen(mayPrint).failsAs(reportFailure).does([this] {
                        print();
                    }),
                    action("&Save as PDF")
                        .key("Ctrl+S")
                        .visibleWhen(mayPrint)
                        .failsAs(reportFailure)
                        .does([this] { save(); }),
                    closeButton("Close")});
    }

private:
    ui::Item pager()
    {
        // On page 3 a step of 1 calls showPage(3), the fourth page counted from 0. The step is
        // disabled where it would leave the range from 1 to the page count.
        const auto turn = [this](const char* text, const char* icon, int step) -> ui::Action& {
            return action(text)
                .icon(icon)
                .enabledWhen([=, this] { return page_ + step >= 1 && page_ + step <= pages_.count(); })
                .does([=, this] { view_->showPage(page_ - 1 + step); });
        };
        return ui::Row{
            turn("Go to the Prior Page", "up", -1), turn("Go to the Next Page", "down", 1),
            ui::Fields{{"Page", entry(page_, "@n_5").onAccept([this] { view_->showPage(page_ - 1); })}},
            note(QString("/ %1    ").arg(pages_.count()))};
    }

    ui::Item zoomChoice()
    {
        // zoom_ holds either a percentage or one of the view's two constants, so those must stay
        // distinct from the percentages offered.
        ui::Choices zooms{{PageView::fitWidth, "Page Width"}, {PageView::wholePage, "Whole Page"}};
        for (const int percent : {50, 75, 100, 150, 200})
            zooms.push_back({percent, QString::number(percent) + " %"});
        return ui::Fields{{"&Zoom", dropList(zoom_, zooms).onAccept([this] { view_->setZoom(zoom_); })}};
    }

    void readState() override { page_ = view_ ? view_->currentPage() + 1 : 1; }

    void print()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The pages were laid out for one orientation, so the printer starts with the same one.
        printer.setPageOrientation(pages_.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPrintDialog dialog(&printer, ui::frontWidget());
        dialog.setMinMax(1, pages_.count());
        if (dialog.exec() == QDialog::Accepted)
            deliver([&](const ReportProgress& progress) { printOn(printer, pages_, progress); });
    }

    void save()
    {
        // The last folder used is offered only while it still exists.
        const QString& last = context().pdfFolder;
        const QDir folder(!last.isEmpty() && QDir(last).exists() ? last : firstPdfFolder());
        QFileDialog dialog(ui::frontWidget(), ui::translated("Save as PDF"), folder.absolutePath(),
                           "PDF (*.pdf)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("pdf");
        dialog.selectFile(folder.absoluteFilePath(fileNameOf(pages_)));
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString path = dialog.selectedFiles().value(0);
        deliver([&](const ReportProgress& progress) { savePdf(pages_, path, progress); });
        // Reached only when the output did not throw, so a failed save leaves the remembered
        // folder unchanged.
        context().pdfFolder = QFileInfo(path).absolutePath();
    }

    // Runs the output as long work, then calls the definition's printed function if it has one. An
    // exception from the output skips that call and leaves the preview open. A saved PDF counts as
    // printed too.
    void deliver(const std::function<void(const ReportProgress&)>& output)
    {
        // Looked up before the output starts, so an id that cannot be resolved fails before
        // anything is printed.
        const auto& printed = loadReport(db(), request_.reportId).printed;
        longWork("Printing the report...",
                 [&](db::Database&, const ui::Progress& progress) { output(progress); });
        // A report without this function leaves the preview open, and it can be printed again.
        if (!printed)
            return;
        // A second copy of a document is a reprint, which is another right.
        close(ui::Response::Completed);
        printed(db(), request_.document);
    }

    const PrintRequest request_;
    const ReportPages pages_;
    PageView* view_ = nullptr;
    int page_ = 1;
    int zoom_ = PageView::fitWidth;
};

} // namespace

void KX_CRPREVIEWPRINT(Context& context, const PrintRequest& request)
{
    // The work below uses this copy and the database handed to it, not the context.
    const Login login = context.login();
    const auto layOut = [&](db::Database& db, const ui::Progress& progress) {
        return ReportPages(runReport(db, login, request, progress), progress);
    };
    // Covers the running of the report and the preview itself. Only core::Error is told to the
    // user; other exceptions pass to the caller.
    try {
        Preview(context, request, ui::longWork(context.db(), "Preparing the report...", layOut)).run();
    } catch (const core::Error& error) {
        ui::tell(reportFailure.messageFor(error));
    }
}

void printReport(Context& context, const QString& reportId, const QString& title, const BoundNames& names)
{
    KX_CRPREVIEWPRINT(context, {reportId, title, names});
}

// The mode is fixed, so KX_PermissionReportID is not asked.
void previewDocument(Context& context, const QString& reportId, const QString& title,
                     const DocumentKey& document)
{
    KX_CRPREVIEWPRINT(context, {reportId, title, {}, document, PrintMode::LookOnly});
}

// An id without a file gets LookOnly here, but loadReport then throws for it, so the user sees a
// message and no preview.
void printDocument(Context& context, const QString& reportId, const QString& title,
                   const DocumentKey& document)
{
    KX_CRPREVIEWPRINT(context,
                      {reportId, title, {}, document, KX_PermissionReportID(context.db(), reportId)});
}

} // namespace suite
