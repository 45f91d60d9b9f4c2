#pragma once

#include "suite/reports/report.h"

namespace suite {

/// The names that a window offers to a report's expression parameters. They are found whatever their case.
/// The login's "Glo:CurrentLogin", "Glo:CurrentSiteID", "Glo:CurrentEntityID", "Glo:CurrentPeriod",
/// "Glo:Entity1", "Glo:Entity2", "Glo:Ccy1" and "Glo:Ccy2" are always bound.
using BoundNames = std::map<QString, Value>;

enum class PrintMode { LookOnly = 0, Print = 1 };

/// What a print button asks for.
struct PrintRequest {
    QString reportId;
    QString title;
    BoundNames names;
    DocumentKey document;
    PrintMode mode = PrintMode::Print;
};

/// Gives the books the id and the parameter rows of every built-in report that they do not know yet.
void installReports(db::Database& db);

/// The file name that the id stands for; empty for an unknown id.
QString KX_CallReportID(db::Database& db, const QString& reportId);
/// Whether documents may be printed under this id. Who may print or reprint is a right of the window.
PrintMode KX_PermissionReportID(db::Database& db, const QString& reportId);
/// The text of the id's print button; the id followed by "R" gives that for a document already printed.
QString KX_LabelReportID(db::Database& db, const QString& reportId);

/// Throws core::Error when the id stands for no built-in report.
const ReportDefinition& loadReport(db::Database& db, const QString& reportId);
/// The values of the id's KX_PrintButtonParameter rows. A row that yields none is left out.
std::map<QString, Value> reportParameters(db::Database& db, const Login& login, const PrintRequest& request);
/// Loads the report, sets its parameters and runs it.
ReportContent runReport(db::Database& db, const Login& login, const PrintRequest& request,
                        const ReportProgress& progress = {});

} // namespace suite
