/*
 * Turns a report id and the names a window offers into filled report content. Database rows give
 * each id its file name, button label and parameter rows, while the built-in definitions, keyed by
 * file name, supply the code that fills the report. runReport ties the two together: loadReport
 * resolves the id and installs missing rows, reportParameters evaluates them, and the definition's
 * fill then writes into a Report. A parameter that evaluates to null is dropped rather than passed
 * on.
 */
#include "suite/reports/print_button.h"

#include "books/records/periods.h"
#include "books/records/suite.h"
#include "core/clock.h"

namespace suite {
namespace {

using books::KX_PrintButtonParameter;
using books::KX_PrintButtonReportFile;
using core::Type;

// Keywords are matched with their case, and an unknown one gives null, as does a start or end date
// when the login's period has no row.
Value systemValue(db::Database& db, const Login& login, const QString& keyword)
{
    if (keyword == "StartDate" || keyword == "EndDate") {
        const auto period = db.find<books::KXPeriod>(login.CurrentPeriod);
        return period ? Value(keyword == "StartDate" ? period->StartDate : period->EndDate) : Value();
    }
    const BoundNames values{{"CurrentSite", login.CurrentSiteID},
                            {"CurrentLogin", login.CurrentLogin},
                            {"CurrentPeriod", QString::number(login.CurrentPeriod)},
                            {"CurrentEntity", login.CurrentEntityID},
                            {"Today", core::today()}};
    return values.contains(keyword) ? values.at(keyword) : Value();
}

/// An expression is a bound name, a number, or a text in single quotes.
Value evaluate(const QString& expression, const Login& login, BoundNames names)
{
    // insert keeps a key that is already there, so a window that binds one of these exact names
    // overrides the login's value. The map is a copy, so the request stays as it was.
    names.insert({{"Glo:CurrentLogin", login.CurrentLogin},
                  {"Glo:CurrentSiteID", login.CurrentSiteID},
                  {"Glo:CurrentEntityID", login.CurrentEntityID},
                  {"Glo:CurrentPeriod", login.CurrentPeriod},
                  {"Glo:Entity1", login.Entity1},
                  {"Glo:Entity2", login.Entity2},
                  {"Glo:Ccy1", login.Ccy1},
                  {"Glo:Ccy2", login.Ccy2}});
    // The map orders its keys by case, so find would miss a name written in another case; hence
    // the walk.
    for (const auto& [name, value] : names)
        if (name.compare(expression, Qt::CaseInsensitive) == 0)
            return value;
    // The length test stops a lone quote from counting as both ends. 'O''Brien' gives O'Brien.
    if (expression.size() >= 2 && expression.startsWith('\'') && expression.endsWith('\''))
        return expression.sliced(1).chopped(1).replace("''", "'");
    const auto number = core::Decimal::parse(expression);
    return number ? Value(*number) : Value();
}

/// A date may be given as yyyy-mm-dd or as its Julian day number.
Value asDate(const Value& value)
{
    // Text such as 2024-01-31 is no whole number and gives 0, so it goes on to the ordinary
    // conversion; 2460341 gives that same day.
    const qint64 dayNumber = value.toString().toLongLong();
    return dayNumber > 0 ? Value(QDate::fromJulianDay(dayNumber)) : value.to(Type::Date);
}

// Kind S names a system value, E is an expression and U is the row's text taken literally; any
// other kind gives null. ParamType has no effect on S.
Value valueOf(db::Database& db, const Login& login, const PrintRequest& request,
              const KX_PrintButtonParameter& row)
{
    if (row.ParamKind == "S")
        return systemValue(db, login, row.ParamValue);
    const bool isExpression = row.ParamKind == "E";
    if (!isExpression && row.ParamKind != "U")
        return {};
    const Value value =
        isExpression ? evaluate(row.ParamValue.trimmed(), login, request.names) : row.ParamValue;
    if (value.isNull())
        return {};
    if (row.ParamType == "Date")
        return asDate(value);
    // Only an expression in a report on a document becomes a number, unless its type is String.
    // Elsewhere even a numeric value is passed as text.
    const bool isNumber = isExpression && row.ParamType != "String" && request.document.id != 0;
    return value.to(isNumber ? Type::Rate : Type::Text);
}

} // namespace

void installReports(db::Database& db)
{
    const auto known = db.values<QString>("SELECT ReportID FROM KX_PrintButtonReportFile");
    for (const auto& entry : BuiltInReport::all()) {
        const ReportDefinition& report = entry.second;
        if (std::ranges::count(known, report.id) > 0)
            continue;
        // The check above looks only for the report row, so that row and its parameters must be
        // stored together; a report row left alone would never get its parameters later.
        db.transact([&] {
            db.put(KX_PrintButtonReportFile{report.id, report.file, "Print"});
            for (const auto& [name, type, kind, value] : report.parameters)
                db.put(KX_PrintButtonParameter{report.id, name, type, kind, value});
        });
    }
}

// A miss installs the built-in reports and looks again, so asking for a name can write to the
// database.
QString KX_CallReportID(db::Database& db, const QString& reportId)
{
    if (!db.find<KX_PrintButtonReportFile>(reportId))
        installReports(db);
    return db.find<KX_PrintButtonReportFile>(reportId).value_or(KX_PrintButtonReportFile{}).ReportFile;
}

PrintMode KX_PermissionReportID(db::Database& db, const QString& reportId)
{
    return KX_CallReportID(db, reportId).isEmpty() ? PrintMode::LookOnly : PrintMode::Print;
}

// A stored label wins. Without a row the last letter decides: INVR gives Reprint, INV gives Print.
// Nothing is installed here.
QString KX_LabelReportID(db::Database& db, const QString& reportId)
{
    if (const auto row = db.find<KX_PrintButtonReportFile>(reportId))
        return row->Label;
    return reportId.endsWith('R') ? "Reprint" : "Print";
}

// The returned reference points into the static map of definitions, so it outlives the call.
const ReportDefinition& loadReport(db::Database& db, const QString& reportId)
{
    const QString file = KX_CallReportID(db, reportId);
    const auto found = BuiltInReport::all().find(file);
    if (found == BuiltInReport::all().end())
        throw core::Error("Report " + reportId + " is not installed.",
                          file.isEmpty() ? "" : "There is no report called " + file + ".");
    return found->second;
}

std::map<QString, Value> reportParameters(db::Database& db, const Login& login, const PrintRequest& request)
{
    std::map<QString, Value> parameters;
    for (const auto& row :
         db.all<KX_PrintButtonParameter>(db::is(&KX_PrintButtonParameter::ReportID, request.reportId)))
        if (const Value value = valueOf(db, login, request, row); !value.isNull())
            parameters[row.ParamName] = value;
    return parameters;
}

ReportContent runReport(db::Database& db, const Login& login, const PrintRequest& request,
                        const ReportProgress& progress)
{
    // This must come before reportParameters, because on a new database it is what stores the
    // parameter rows read there.
    const ReportDefinition& definition = loadReport(db, request.reportId);
    Report report(db, login, request.title.isEmpty() ? definition.title : request.title,
                  reportParameters(db, login, request), request.document, progress);
    definition.fill(report);
    return report.takeContent();
}

} // namespace suite
