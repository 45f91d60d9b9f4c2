#pragma once

#include "suite/reports/pages.h"

class QPrinter;

namespace suite {

// Both may run off the window's thread, and throw core::Error when they fail.

/// The file is replaced only once the whole report is written.
void savePdf(const ReportPages& pages, const QString& path, const ReportProgress& progress = {});
/// Prints the pages that the printer's range asks for, fitted to its paper.
void printOn(QPrinter& printer, const ReportPages& pages, const ReportProgress& progress = {});

} // namespace suite
