#pragma once

// Everything that a report's definition needs. vanto/setup/currency_report.cpp is the smallest one.

#include "suite/login.h"
#include "suite/reports/table.h"

#include <map>

namespace suite {

/// The one document that a voucher report prints. A master report has none.
struct DocumentKey {
    QString module = "None";
    QString site;
    int id = 0;
};

/// What a definition reads and fills. It runs off the window's thread, on a connection of its own.
class Report {
public:
    struct Field {
        QString label;
        Value value;
        core::Picture picture;
    };
    struct Signature {
        QString role;
        QString name;
        QString remark;
    };

    Report(db::Database& db, const Login& login, const QString& title,
           std::map<QString, Value> parameters = {}, DocumentKey document = {}, ReportProgress progress = {});

    db::Database& db;
    const Login& login;
    const DocumentKey document;

    /// The type's none when the parameter was not set.
    template <class T>
    T parameter(const QString& name) const
    {
        return hasParameter(name) ? parameters_.at(name).template as<T>() : T{};
    }
    bool hasParameter(const QString& name) const { return parameters_.contains(name); }
    /// An amount with the decimals that the ledger's windows show.
    core::Picture amountPicture() const;

    // The head of every page. It starts with the current entity's company and the window's title.

    void setCompanyOf(const QString& entity);
    /// The period that the report is of, which its file's name tells: the login's, unless it says otherwise.
    void setPeriodOf(int period);
    /// Adds a line under the title, unless the text is empty.
    void subtitle(const QString& text);
    /// Where two reports of one kind may have the same title, what tells their files apart.
    void nameFile(const QString& name);

    // The blocks, which follow each other down the page.

    /// A table of the records that the listing selects, or of the given ones.
    template <db::Record R>
    void list(const Listing<R>& listing)
    {
        table(ReportTable::columnsOf(listing)).fill(listing);
    }
    template <class R>
    void list(const std::vector<R>& records, const Listing<R>& listing)
    {
        table(ReportTable::columnsOf(listing)).fill(records, listing);
    }
    /// A table to fill row by row.
    ReportTable table(std::vector<ReportColumn> columns);
    /// Labelled values, two to a line.
    void fields(const std::vector<Field>& fields);
    /// The title of the next block.
    void heading(const QString& text);
    /// A paragraph, unless the text is empty.
    void note(const QString& text);
    /// Boxes to sign in, side by side.
    void signatures(const std::vector<Signature>& signatures);

    ReportContent takeContent() { return std::move(content_); }

private:
    void addRows(ReportContent::Kind kind, const QStringList& cells, qsizetype cellsPerRow);

    std::map<QString, Value> parameters_;
    ReportProgress progress_;
    ReportContent content_;
};

/// A row of KX_PrintButtonParameter, as a definition proposes it.
struct ReportParameter {
    QString name;
    QString type;
    QString kind;
    QString value;
};

/// The parameter of this name gets "CurrentSite", "CurrentLogin", "CurrentPeriod", "CurrentEntity",
/// "StartDate", "EndDate" or "Today".
ReportParameter systemParameter(const QString& keyword);
/// The parameter gets the value that the window binds under `boundName`. The type is "String", "Date" or
/// "Number".
ReportParameter boundParameter(const QString& name, const QString& boundName, const QString& type = "String");

struct ReportDefinition {
    /// The id of the print button that stands for this report, until the books say otherwise.
    QString id;
    /// The name by which KX_CallReportID finds it; "<id>.rpt" when left empty. It is never opened as a path.
    QString file;
    /// For a window that gives none.
    QString title;
    std::vector<ReportParameter> parameters;
    std::function<void(Report&)> fill;
    /// Called once a document is really printed, on paper or as a PDF.
    std::function<void(db::Database&, const DocumentKey&)> printed;
};

/// Makes definitions known to the engine. Define one at namespace scope, beside the window that prints it.
class BuiltInReport {
public:
    explicit BuiltInReport(ReportDefinition definition);
    /// A family, such as the ten segment masters: `define` is called with 1 to `count`.
    BuiltInReport(int count, const std::function<ReportDefinition(int)>& define);

    /// By file name.
    static const std::map<QString, ReportDefinition>& all();
};

} // namespace suite
