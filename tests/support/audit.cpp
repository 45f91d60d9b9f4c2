/*
 * Recomputes from the stored rows what the books must add up to and reports each disagreement as a
 * sentence. The Auditor loads periods, accounts, entities, journal types and headers into maps,
 * then walks lines, headers, approvals and balance rows. Plain rules are checked on the spot; sums
 * go into a Tally under a descriptive text, added from one source and subtracted from the other,
 * so whatever is not zero at the end is a breach. Besides the audit, the figures of a period can
 * be written out as text for comparing two moments.
 */
#include "support/audit.h"

#include "books/records/accounts.h"
#include "books/records/approval.h"
#include "books/records/balances.h"
#include "books/records/company.h"
#include "books/records/journal_types.h"
#include "books/records/journals.h"
#include "books/records/periods.h"

namespace support {

using namespace books;

namespace {

/// Sums by a description of what they are sums of. Whatever must agree is added once and subtracted once.
class Tally {
public:
    // Takes up to four amounts; positions not given stay as they are. Both sides of a comparison
    // must build exactly the same text, or each shows up as a difference of its own.
    void add(const QString& what, std::initializer_list<Decimal> amounts, bool subtract = false)
    {
        auto sum = sums_[what].begin();
        for (const Decimal amount : amounts)
            *sum++ += subtract ? -amount : amount;
    }

    QStringList differences() const
    {
        QStringList result;
        for (const auto& [what, sums] : sums_) {
            if (sums != Sums{}) {
                result << QString("%1: off by %2 / %3 / %4 / %5")
                              .arg(what, sums[0].toString(), sums[1].toString(), sums[2].toString(),
                                   sums[3].toString());
            }
        }
        return result;
    }

private:
    using Sums = std::array<Decimal, 4>;
    std::map<QString, Sums> sums_;
};

// Serves both as map key and as the start of a message, so headers, lines and splits of one
// journal must give the same text.
template <class R>
QString journalOf(const R& row)
{
    return QString("Journal %1/%2").arg(row.SiteID).arg(row.GLTRSys);
}

template <class R>
QString costCenterOf(const R& row)
{
    return QString(", cost center %1/%2").arg(row.CC_No).arg(row.CC_ID);
}

QString inCurrency(const QString& currency)
{
    return ", in " + currency;
}

// Good for one run: the tallies and breaches add up in members, so a second run would count
// everything twice.
class Auditor {
public:
    explicit Auditor(db::Database& db) : db_(db)
    {
        for (const auto& period : db.all<KXPeriod>())
            periods_[period.PeriodID] = period;
        for (const auto& account : db.all<GLCOA>())
            accounts_[account.COAID] = account;
        for (const auto& entity : db.all<KXEntity>())
            entities_[entity.EntityID] = entity;
        for (const auto& type : db.all<GLJournalType>())
            types_[type.JournalType] = type;
        for (const auto& header : db.all<GLTRHdr>())
            headers_[journalOf(header)] = header;
    }

    QStringList run()
    {
        checkLines();
        checkHeaders();
        checkApprovals();
        for (const auto& row : db_.all<GLBalance>())
            checkBalance(row, {}, {row.StatBeg, row.StatDr, row.StatCr});
        for (const auto& row : db_.all<GLTransCCBalance>())
            checkBalance(row, costCenterOf(row), {});
        // These rows are compared by their movements alone; no beginning is checked for them.
        for (const auto& row : db_.all<GLCurrencyBalance>()) {
            const QString here = place(row.PeriodID, row.COAID) + inCurrency(row.CurrencyID);
            tally_.add("Debits" + here, {row.Dr, row.Dr1, row.Dr2}, true);
            tally_.add("Credits" + here, {row.Cr, row.Cr1, row.Cr2}, true);
        }
        return breaches_ + tally_.differences();
    }

private:
    QString place(int period, int account) const
    {
        return QString(" of %1 in period %2").arg(accounts_.at(account).Code).arg(period);
    }

    // A period that does not exist counts as not closed. The first period therefore has no
    // predecessor whose ending it would have to match.
    bool isClosed(int period) const
    {
        return periods_.contains(period) && periods_.at(period).GLStatus != PeriodStatus::Open;
    }

    void require(bool holds, const GLTRHdr& header, const QString& otherwise)
    {
        if (!holds)
            breaches_ << journalOf(header) + " " + otherwise;
    }

    // Adds the lines to the tallies that checkHeaders and checkBalance later subtract from, and
    // notes for each posted line which account movement it belongs to, for the splits.
    void checkLines()
    {
        std::map<std::pair<QString, int>, QString> movementOfLine;
        for (const auto& line : db_.all<GLTRDtl>()) {
            const QString journal = journalOf(line);
            const GLTRHdr& header = headers_.at(journal);
            const QString entity = accounts_.at(line.COAID).EntityID;
            const bool credit = line.DC == "C";
            require(line.PeriodID == header.PeriodID && line.EntityID == entity, header,
                    "has a line of the wrong period or entity");
            require(header.Posted || !line.InterEntity_, header, "is unposted but has inter-entity lines");
            // Debits less credits, to be cancelled by the header's balances. The first position
            // stays 0 because the lines may be in different currencies.
            tally_.add(journal + ", stored balances", {0, line.Amount1, line.Amount2}, credit);
            // An unposted journal has moved no account yet, so its lines count towards its own
            // header and nothing else.
            if (!header.Posted)
                continue;
            // Nothing is subtracted from this sum, so it must come to zero by itself. A debit of
            // 100 in entity 01 against a credit of 100 in 02 balances the journal, but leaves both
            // entities off.
            tally_.add(journal + ", entity " + entity, {0, line.Amount1, line.Amount2}, credit);
            // Reads like "Debits of 1150 in period 3", the text under which the balance rows are
            // subtracted.
            const QString movement = (credit ? "Credits" : "Debits") + place(header.PeriodID, line.COAID);
            tally_.add(movement, {line.Amount, line.Amount1, line.Amount2, line.STAT});
            tally_.add(movement + inCurrency(line.CurrencyID), {line.Amount, line.Amount1, line.Amount2});
            movementOfLine[{journal, line.GLDetSys}] = movement;
        }
        for (const auto& split : db_.all<GLTRCCDtl>()) {
            // A split names neither account nor side, so it takes both from its line. Splits of
            // unposted lines find nothing and are left out.
            const auto movement = movementOfLine.find({journalOf(split), split.GLDetSys});
            if (movement != movementOfLine.end())
                tally_.add(movement->second + costCenterOf(split),
                           {split.Amount, split.Amount1, split.Amount2});
        }
    }

    void checkHeaders()
    {
        std::set<std::pair<QString, QString>> numbers;
        for (const auto& [journal, header] : headers_) {
            const GLJournalType& type = types_[header.JournalType];
            const KXPeriod& period = periods_.at(header.PeriodID);
            tally_.add(journal + ", stored balances", {0, header.Balance1, header.Balance2}, true);
            // Fails both ways: posted without a date, and dated without being posted.
            require(header.Posted == header.POSTDATE.isValid(), header,
                    "has a post date that does not go with its state");
            require(!(header.Void_ && header.Approved), header, "is void but approved");
            if (header.Posted) {
                require(header.Approved && !type.Budget_, header, "is posted, but unapproved or a budget");
                require(period.StartDate <= header.TRDate && header.TRDate <= period.EndDate, header,
                        "is posted outside its period");
            } else {
                // Void journals and budgets may stay unposted in a closed period.
                require(!isClosed(header.PeriodID) || header.Void_ || type.Budget_, header,
                        "is unposted in a closed period");
            }
            // Numbers typed by hand may repeat. Generated ones are unique within their type, and
            // the insert reports false when the pair is already there.
            if (!header.JournalNo.isEmpty() && type.numbering() > NumberingMode::Manual)
                require(numbers.insert({header.JournalType, header.JournalNo}).second, header,
                        "repeats the number " + header.JournalNo);
        }
    }

    void checkApprovals()
    {
        struct Count {
            int rows = 0;
            int approved = 0;
        };
        std::map<QString, Count> counts;
        for (const auto& row : db_.all<GLTrHdrApproval>()) {
            // Approval rows spell the key differently, so a bare header with the same key is built
            // to get the same text.
            Count& count = counts[journalOf(GLTRHdr{row.SiteID, row.GLTRsys})];
            ++count.rows;
            count.approved += row.Approved;
        }
        // The rows come in order of amount and insert keeps the first one, so each set is judged
        // by its lowest rule.
        std::map<QString, KXApprovalSetDtl> firstRules;
        for (const auto& rule : db_.all<KXApprovalSetDtl>({}, "FromAmount, AppSetDtlID"))
            firstRules.insert({rule.AppSetID, rule});

        for (const auto& [journal, count] : counts) {
            const GLTRHdr& header = headers_.at(journal);
            const KXApprovalSetDtl& rule = firstRules[types_[header.JournalType].AppSetID];
            // With 3 rows, a partial rule needs 2 for a minimum of 2, 1 for a minimum of 0 and 3
            // for a minimum of 5; any other rule needs all 3. There is at least one row for each
            // journal counted here, so the bounds of the clamp are in order.
            const int needed = rule.Partial_ ? std::clamp(rule.Minimal, 1, count.rows) : count.rows;
            // An equality, so it catches approval given too early as well as approval withheld.
            // Journals without approval rows are not looked at.
            require(header.Approved == (count.approved >= needed && !header.Void_), header,
                    "disagrees with its approval rows");
        }
    }

    struct Statistics {
        Decimal beginning;
        Decimal debit;
        Decimal credit;
    };

    /// Beginnings and endings are tallied debit-positive.
    template <class Row>
    void checkBalance(const Row& row, const QString& costCenter, const Statistics& stat)
    {
        const QString here = place(row.PeriodID, row.COAID) + costCenter;
        tally_.add("Debits" + here, {row.Dr, row.Dr1, row.Dr2, stat.debit}, true);
        tally_.add("Credits" + here, {row.Cr, row.Cr1, row.Cr2, stat.credit}, true);

        const GLCOA& account = accounts_.at(row.COAID);
        const KXEntity& entity = entities_.at(account.EntityID);
        // Beginnings are stored positive on the account's natural side, which is debit for types A
        // and X and credit for the others.
        const int sign = account.AccType == "A" || account.AccType == "X" ? 1 : -1;
        // What the roll adds to retained earnings in their own currency is a convention, so it is left out.
        const auto addBeginning = [&](int period, int coaid, std::array<Decimal, 4> amounts) {
            const Decimal own = coaid == entity.LYRE_ACCOUNT ? 0 : amounts[0];
            tally_.add("Beginning" + place(period, coaid) + costCenter,
                       {own, amounts[1], amounts[2], amounts[3]});
        };
        // Subtracts the stored beginning from the ending that the closed period before it adds
        // under the same text. An asset that begins at 100 with debits of 50 and credits of 30
        // adds 120 for the next period, whose row must then take 120 away. If that row is absent,
        // the 120 remains as a difference.
        if (isClosed(row.PeriodID - 1))
            addBeginning(
                row.PeriodID, row.COAID,
                {row.Begin_ * -sign, row.Begin1 * -sign, row.Begin2 * -sign, stat.beginning * -sign});
        if (!isClosed(row.PeriodID))
            return;

        const std::array ending{row.Begin_ * sign + row.Dr - row.Cr, row.Begin1 * sign + row.Dr1 - row.Cr1,
                                row.Begin2 * sign + row.Dr2 - row.Cr2,
                                stat.beginning * sign + stat.debit - stat.credit};
        // At the year end these accounts start again from nothing: no ending is added for them, so
        // a beginning other than zero in the next period is a breach.
        const bool rolled =
            periods_.at(row.PeriodID).YearClosed_ && row.COAID != entity.LYRE_ACCOUNT &&
            (account.AccType == "R" || account.AccType == "X" || row.COAID == entity.RE_ACCOUNT);
        if (!rolled)
            addBeginning(row.PeriodID + 1, row.COAID, ending);
        else if (costCenter.isEmpty())
            addBeginning(row.PeriodID + 1, entity.LYRE_ACCOUNT, {0, ending[1], ending[2], 0});
    }

    db::Database& db_;
    std::map<int, KXPeriod> periods_;
    std::map<int, GLCOA> accounts_;
    std::map<QString, KXEntity> entities_;
    std::map<QString, GLJournalType> types_;
    std::map<QString, GLTRHdr> headers_;
    Tally tally_;
    QStringList breaches_;
};

// Writes keys, amounts, side and account, so a changed description does not alter the text.
QString rowsAsText(db::Database& db, const db::Table& table, const db::Sql& where)
{
    QString text = table.name + "\n";
    for (db::Cursor rows = db.query(table, {where}); rows.next(); text += '\n') {
        for (int index = 0; const db::Column& column : table.columns) {
            // The index moves on for skipped columns too, or the later values would be read from
            // the wrong place.
            const core::Value value = rows.value(index++, column.type);
            if (column.isKey || column.type == core::Type::Amount || column.name == "DC" ||
                column.name == "COAID")
                text += value.toString() + ' ';
        }
    }
    return text;
}

} // namespace

QStringList audit(db::Database& db)
{
    return Auditor(db).run();
}

QString figuresOfPeriod(db::Database& db, int period)
{
    const db::Sql inPeriod("PeriodID = ?", period);
    // The second condition is put in whole, with its own value, in place of the question mark.
    // Lines and splits are thus chosen by the period of their posted header.
    const db::Sql posted("(SiteID, GLTRSys) IN (SELECT SiteID, GLTRSys FROM GLTRHdr WHERE Posted = 1 AND ?)",
                         inPeriod);
    return rowsAsText(db, GLBalance::table(), inPeriod) +
           rowsAsText(db, GLTransCCBalance::table(), inPeriod) +
           rowsAsText(db, GLCurrencyBalance::table(), inPeriod) + rowsAsText(db, GLTRDtl::table(), posted) +
           rowsAsText(db, GLTRCCDtl::table(), posted);
}

} // namespace support
