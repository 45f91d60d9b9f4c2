/*
 * Collects a report's content as its definition fills it in, and keeps the register of built-in
 * reports. The constructor sets the title, period, imprint and company; after that each table,
 * block of fields, heading, note or signature block appends a section of its own, so the order of
 * the calls is the order of the content. BuiltInReport objects enter their definitions in the
 * register when they are constructed.
 */
#include "suite/reports/report.h"

#include "books/records/company.h"
#include "books/records/periods.h"
#include "core/clock.h"
#include "suite/settings.h"

namespace suite {
namespace {

using Kind = ReportContent::Kind;

// A static inside a function is made on first use, so BuiltInReport objects at file scope can
// register in whatever order they are constructed.
std::map<QString, ReportDefinition>& definitions()
{
    static std::map<QString, ReportDefinition> byFile;
    return byFile;
}

// A definition without a file is keyed by its id: INV becomes INV.rpt. A second one under the same
// key is refused, not put in place of the first.
void add(ReportDefinition definition)
{
    if (definition.file.isEmpty())
        definition.file = definition.id + ".rpt";
    if (!definitions().emplace(definition.file, definition).second)
        throw std::logic_error("Two reports are called " + definition.file.toStdString());
}

} // namespace

Report::Report(db::Database& db, const Login& login, const QString& title,
               std::map<QString, Value> parameters, DocumentKey document, ReportProgress progress)
    : db(db), login(login), document(std::move(document)), parameters_(std::move(parameters)),
      progress_(std::move(progress))
{
    content_.title = title;
    setPeriodOf(login.CurrentPeriod);
    content_.imprint = "Printed by " + login.CurrentLogin + " on " + core::now().toString("dd-MM-yyyy HH:mm");
    setCompanyOf(login.CurrentEntityID);
}

core::Picture Report::amountPicture() const
{
    return core::Picture::amount(amountDecimals(db));
}

// Falls back to the entity's description when the company row is missing or has no name.
void Report::setCompanyOf(const QString& entity)
{
    content_.company = db.find<books::KXCompanyInfo>(entity).value_or(books::KXCompanyInfo{}).COMPANYNAME;
    if (content_.company.isEmpty())
        content_.company = db.find<books::KXEntity>(entity).value_or(books::KXEntity{}).Description;
}

void Report::setPeriodOf(int period)
{
    content_.period = db.find<books::KXPeriod>(period).value_or(books::KXPeriod{}).Description;
}

void Report::nameFile(const QString& name)
{
    content_.name = name;
}

void Report::subtitle(const QString& text)
{
    if (!text.isEmpty())
        content_.subtitles << text;
}

// The table gets its section's index, which stays right when more sections are appended.
ReportTable Report::table(std::vector<ReportColumn> columns)
{
    content_.sections.emplace_back();
    return {db, content_, std::move(columns), int(content_.sections.size()) - 1, 0, progress_};
}

// Two fields, each a label and a value, share a row. Three fields give a row of four cells and one
// of two.
void Report::fields(const std::vector<Field>& fields)
{
    QStringList cells;
    for (const Field& field : fields)
        cells << field.label << reportText(field.value, field.picture);
    addRows(Kind::Fields, cells, 2 * 2);
}

void Report::heading(const QString& text)
{
    addRows(Kind::Heading, {text}, 1);
}

// Text of blanks alone adds no section, but an empty line inside the note keeps its own row.
void Report::note(const QString& text)
{
    // A row for each line, so that a long note can run on to the next page.
    if (!text.trimmed().isEmpty())
        addRows(Kind::Note, text.trimmed().remove('\r').split('\n'), 1);
}

// Four signatures of three cells fit a row, so five give rows of 12 and 3 cells. Empty names and
// remarks still take a cell, which keeps the others in place.
void Report::signatures(const std::vector<Signature>& signatures)
{
    QStringList cells;
    for (const Signature& signature : signatures)
        cells << signature.role << signature.name << signature.remark;
    addRows(Kind::Signatures, cells, 4 * 3);
}

// mid stops at the end of the list, so the last row may be short. An empty list still adds a
// section, without rows.
void Report::addRows(Kind kind, const QStringList& cells, qsizetype cellsPerRow)
{
    auto& section = content_.sections.emplace_back();
    for (qsizetype first = 0; first < cells.size(); first += cellsPerRow)
        section.rows.push_back(
            {.kind = kind, .cells = cells.mid(first, cellsPerRow), .bold = kind == Kind::Heading});
}

// The keyword serves as both name and value and must be one that systemValue knows.
ReportParameter systemParameter(const QString& keyword)
{
    return {keyword, keyword.startsWith("Current") ? "String" : "Date", "S", keyword};
}

// The bound name is stored as an expression, so evaluate looks it up when the report runs.
ReportParameter boundParameter(const QString& name, const QString& boundName, const QString& type)
{
    return {name, type, "E", boundName};
}

BuiltInReport::BuiltInReport(ReportDefinition definition)
{
    add(std::move(definition));
}

// Registers a numbered family of reports; define receives 1 up to and including count.
BuiltInReport::BuiltInReport(int count, const std::function<ReportDefinition(int)>& define)
{
    for (int number = 1; number <= count; ++number)
        add(define(number));
}

const std::map<QString, ReportDefinition>& BuiltInReport::all()
{
    return definitions();
}

} // namespace suite
