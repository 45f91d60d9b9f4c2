#pragma once

// What a window needs in order to print. Each call returns when the preview has been closed. A report that
// cannot be found or run is told to the user here, and the caller goes on.

#include "suite/reports/print_button.h"
#include "suite/windows.h"

namespace suite {

/// Runs the report and shows its pages, from where they can be printed or saved as a PDF if the mode allows.
void KX_CRPREVIEWPRINT(Context& context, const PrintRequest& request);

/// A master report. Without a title it has its definition's.
void printReport(Context& context, const QString& reportId, const QString& title = {},
                 const BoundNames& names = {});

/// One document, only to be looked at.
void previewDocument(Context& context, const QString& reportId, const QString& title,
                     const DocumentKey& document);
/// One document, to be printed if KX_PermissionReportID allows it.
void printDocument(Context& context, const QString& reportId, const QString& title,
                   const DocumentKey& document);

/// A "&Print" button for a master report, to which the window adds its right.
template <class Kind>
ui::Action& printButton(InContext<Kind>& window, const QString& reportId, const QString& title = {})
{
    return window.action("&Print").evenInView().does(
        [=, &window] { printReport(window.context(), reportId, title); });
}

} // namespace suite
