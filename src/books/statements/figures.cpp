/*
 * Computes a statement's cells in memory and then stores them as one login's run. Grid does the
 * computing in its constructor: it reads the definition, finds the accounts of the rows, fills
 * each period column from the ledger together with its total rows, and last derives the computed
 * columns along each row. figuresFor turns the filled grid into records, with which store replaces
 * the former run. The two public functions differ only in the source they pass for movements.
 */
#include "books/statements/figures.h"

#include "books/statements/chart.h"
#include "books/statements/derived.h"
#include "books/statements/ledger_figures.h"

namespace books {

using db::Sql;

namespace {

// Beginning and ending are nets of debits less credits, so accounts other than type A are negated
// to show their usual credit side as positive. For an account of type L with beginning -100,
// debits 30, credits 50 and ending -120, Beginning gives 100, IncomeStatement 20, DebitEnding -120
// and CreditEnding 120. BalanceSheet and unknown numbers take the default, here 120.
Decimal amountOf(AmountType type, const GLCOA& account, const AccountFigures& figures)
{
    const auto onItsSide = [&](Decimal amount) { return account.AccType == "A" ? amount : -amount; };
    const auto& [beginning, debits, credits, ending] = figures;
    switch (type) {
    case AmountType::Beginning: return onItsSide(beginning);
    case AmountType::IncomeStatement: return credits - debits;
    case AmountType::Debits: return debits;
    case AmountType::Credits: return credits;
    case AmountType::DebitEnding: return beginning + debits - credits;
    case AmountType::CreditEnding: return credits - debits - beginning;
    default: return onItsSide(ending);
    }
}

// An account without ledger figures adds nothing, so a row without matches sums to 0 and does not
// become an empty cell.
Decimal sumOf(const StatementChart::Accounts& accounts, int amountType, const SegmentFilter& filter,
              const LedgerFigures& ledger)
{
    Decimal sum;
    for (const GLCOA* account : accounts) {
        if (const auto found = ledger.find(account->COAID); found != ledger.end() && filter.admits(*account))
            sum += amountOf(AmountType(amountType), *account, found->second);
    }
    return sum;
}

// Totals pass through here too, after their operands got their own signs: a row of -50 with
// Absolute enters its total as 50.
Decimal withSignOf(const GLRptRows& row, Decimal amount)
{
    switch (RowSign(row.SIGN_)) {
    case RowSign::Absolute: return amount.abs();
    case RowSign::Reversed: return -amount;
    default: return amount;
    }
}

/// The cells of one statement. Period columns come first, then what is made from them.
class Grid {
public:
    // Members are initialized in the order of their declaration, so definition_ must stay declared
    // before totals_, computed_, cells_ and bases_, which are built from it. A cycle throws here,
    // before any ledger figures are read.
    Grid(db::Database& db, const QString& reportId, const QString& login, int period, MovementsFrom source)
        : db_(db), source_(source), definition_(readDefinition(db, reportId)),
          totals_(totalRowsInOrder(definition_)), computed_(computedColumnsInOrder(definition_)),
          current_(db.get<KXPeriod>(period)), calendar_(db.all<KXPeriod>()), chart_(db, login),
          cells_(definition_.rows.size(), std::vector<Cell>(definition_.columns.size())),
          bases_(definition_.columns.size())
    {
        // fillPeriodColumn looks up accountsOfRow_ by row position, so that list must be complete
        // first.
        findAccounts();
        for (std::size_t column = 0; column < definition_.columns.size(); ++column) {
            if (isPeriodColumn(definition_.columns[column]))
                fillPeriodColumn(column);
        }
        fillComputedColumns();
    }

    std::vector<GLRptFig> figuresFor(const QString& login) const
    {
        std::vector<GLRptFig> figures;
        for (std::size_t row = 0; row < cells_.size(); ++row) {
            for (std::size_t column = 0; column < bases_.size(); ++column) {
                const Cell& amount = cells_[row][column];
                if (!amount)
                    continue;
                // An amount of 50 against a base of 200 stores a share of 25. Computed columns
                // keep a base of 0, so their cells have HasShare false and a Share of 0.
                const Cell share = percentage(*amount, bases_[column]);
                figures.push_back({definition_.report.ReportID, login, definition_.rows[row].RowID,
                                   definition_.columns[column].ColID, *amount, share.has_value(),
                                   share.value_or(0)});
            }
        }
        return figures;
    }

private:
    void findAccounts()
    {
        for (const GLRptRows& row : definition_.rows) {
            std::vector<GLRptRowDtl> ranges;
            std::ranges::copy_if(definition_.accountRanges, std::back_inserter(ranges),
                                 [&](const GLRptRowDtl& range) { return range.RowID == row.RowID; });
            accountsOfRow_.push_back(chart_.inRanges(ranges));
        }
    }

    LedgerFigures read(const GLRptCols& column) const
    {
        const auto span = spanOf(column, current_, calendar_);
        // A column without a span gets an empty ledger, so its account rows show 0.
        return span ? readLedgerFigures(db_, column, *span, source_) : LedgerFigures();
    }

    void fillPeriodColumn(std::size_t position)
    {
        const GLRptCols& column = definition_.columns[position];
        const LedgerFigures ledger = read(column);
        const SegmentFilter filter(column);
        const auto& rows = definition_.rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].RowType == "AC")
                cells_[row][position] =
                    withSignOf(rows[row], sumOf(accountsOfRow_[row], rows[row].AmtType, filter, ledger));
        }
        // One pass is enough, because totals_ lists a total after those it adds up. Operands
        // without a value count as 0.
        for (const DerivedPart& total : totals_) {
            Decimal sum;
            for (const std::size_t row : total.operands)
                sum += cells_[row][position].value_or(0);
            cells_[total.target][position] = withSignOf(rows[total.target], sum);
        }
        if (definition_.compares())
            bases_[position] = baseOf(column, ledger);
    }

    // One base serves all rows of the column, and no row's SIGN_ applies to it. With COLFILTER_ it
    // is limited by the column's own segments, batch and cost centers, like the amounts.
    Decimal baseOf(const GLRptCols& column, const LedgerFigures& ledger) const
    {
        const GLRptList& report = definition_.report;
        const auto accounts =
            chart_.inRanges({{.FromCOACode = report.FROMCOACODE, .ToCOACode = report.TOCOACODE}});
        if (report.COLFILTER_)
            return sumOf(accounts, report.AMTTYPE, SegmentFilter(column), ledger);

        // Otherwise the batch and cost center limits are lifted, while period, currency and budget
        // stay. The ledger is read again only if the column had such a limit; if not, the figures
        // at hand already fit.
        GLRptCols whole = column;
        whole.BATCH_ = false;
        whole.CC_ = 0;
        const SegmentFilter anySegment{GLRptCols()};
        return whole == column ? sumOf(accounts, report.AMTTYPE, anySegment, ledger)
                               : sumOf(accounts, report.AMTTYPE, anySegment, read(whole));
    }

    // Must run after the period columns and their totals. A total row's cell is computed from that
    // row's own cells and not by adding the cells above: with percentages of 10 to 20 and 30 to
    // 40, the total is 40 to 60, not 50 plus 75. Rows of other types stay empty and store nothing.
    void fillComputedColumns()
    {
        for (std::size_t row = 0; row < cells_.size(); ++row) {
            const QString& type = definition_.rows[row].RowType;
            if (type != "AC" && type != "RT")
                continue;
            for (const DerivedPart& column : computed_)
                cells_[row][column.target] = computeCell(definition_.columns, column, cells_[row]);
        }
    }

    db::Database& db_;
    const MovementsFrom source_;
    const StatementDefinition definition_;
    const std::vector<DerivedPart> totals_;
    const std::vector<DerivedPart> computed_;
    const KXPeriod current_;
    const std::vector<KXPeriod> calendar_;
    const StatementChart chart_;
    std::vector<StatementChart::Accounts> accountsOfRow_;
    /// By row, then by column.
    std::vector<std::vector<Cell>> cells_;
    /// What each column's cells are compared with; 0 for nothing.
    std::vector<Decimal> bases_;
};

// The exclusive lock on the definition's row makes concurrent runs of one statement store one
// after the other. GLRptFig has no delete of its own here, so the old cells have to go together
// with their GLRptRun row.
void store(db::Database& db, const GLRptRun& run, const std::vector<GLRptFig>& figures)
{
    constexpr std::size_t rowsPerStatement = 100;
    db.transact([&] {
        db.reread(GLRptList{run.ReportID}, db::Lock::Exclusive);
        db.removeAll<GLRptRun>(Sql("ReportID = ? AND LoginID = ?", run.ReportID, run.LoginID));
        db.insert(run);
        std::vector<Sql> rows;
        for (const GLRptFig& cell : figures) {
            rows.emplace_back("(?, ?, ?, ?, ?, ?, ?)", cell.ReportID, cell.LoginID, cell.RowID, cell.ColID,
                              cell.Amount, cell.HasShare, cell.Share);
            // Writes a full batch or the last, shorter one: 250 figures go out as 100, 100 and 50.
            // std::exchange leaves `rows` empty for the next batch. Without figures the loop never
            // runs, and only the run is stored.
            if (rows.size() == rowsPerStatement || &cell == &figures.back()) {
                db.execute(Sql(
                    "INSERT INTO GLRptFig (ReportID, LoginID, RowID, ColID, Amount, HasShare, Share) VALUES ?",
                    Sql::join(std::exchange(rows, {}), ", ")));
            }
        }
    });
}

void refresh(db::Database& db, const GLRptRun& run, MovementsFrom source)
{
    // Computed before the transaction, which on SQLite would keep everyone else from writing meanwhile.
    store(db, run, Grid(db, run.ReportID, run.LoginID, run.PeriodID, source).figuresFor(run.LoginID));
}

} // namespace

void Create_GLRptFig(db::Database& db, const QString& reportId, const QString& login, int period)
{
    refresh(db, {reportId, login, period}, MovementsFrom::Lines);
}

// Columns for a budget, a batch, cost centers or a span of days read the lines here as well.
void Create_Bal_GLRptFig(db::Database& db, const QString& reportId, const QString& login, int period)
{
    refresh(db, {reportId, login, period}, MovementsFrom::Balances);
}

} // namespace books
