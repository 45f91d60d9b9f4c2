#pragma once

#include "books/posting/batch.h"
#include "books/posting/post.h"
#include "books/records/balances.h"
#include "books/records/company.h"
#include "books/records/logs.h"
#include "support/audit.h"
#include "support/company_test.h"
#include "support/matchers.h"

namespace books {

using support::Says;
using testing::ElementsAre;
using testing::IsEmpty;

/// The sample company, with short ways to post and to read its figures. The books are audited after each
/// test.
class LedgerFixture : public support::CompanyTest {
protected:
    void TearDown() override { EXPECT_THAT(support::audit(db), IsEmpty()); }

    GLTRHdr posted(const std::vector<support::Line>& lines, const support::Entry& entry = {})
    {
        const GLTRHdr journal = company.approved(lines, entry);
        GL_PostJournal(db, journal, "SUPER").orThrow();
        return db.reread(journal);
    }

    PostingRange wholePeriod(int period) { return proposedRange(db, period, "01", "03", "SUPER"); }

    GLBalance balance(const QString& account, int period = 3)
    {
        return db.find<GLBalance>(company.account(account).COAID, period).value_or(GLBalance{});
    }

    GLTransCCBalance departmentBalance(const QString& account, const QString& department, int period = 3)
    {
        return db.find<GLTransCCBalance>(company.account(account).COAID, period, 1, department)
            .value_or(GLTransCCBalance{});
    }

    /// As stored, in the account's own currency and the two working ones: "100 / 1000000 / 100".
    QString beginning(const QString& account, int period)
    {
        const GLBalance row = balance(account, period);
        return amounts(row.Begin_, row.Begin1, row.Begin2);
    }

    /// Debits less credits, in the same form.
    QString movement(const QString& account, int period = 3)
    {
        const GLBalance row = balance(account, period);
        return amounts(row.Dr - row.Cr, row.Dr1 - row.Cr1, row.Dr2 - row.Cr2);
    }

    /// "01.1900 D B 300 / 300 / 0.03": account, debit or credit, entered side and amounts of each line.
    QStringList linesOf(const JournalKey& journal, const db::Sql& where = {})
    {
        QStringList result;
        for (const GLTRDtl& line : db.all<GLTRDtl>(journal.rows() && where))
            result << QStringList{line.Code, line.DC, line.Side_,
                                  amounts(line.Amount, line.Amount1, line.Amount2)}
                          .join(' ');
        return result;
    }

    /// The sentence with which the work refuses, having changed nothing.
    QString refusalOf(const std::function<void()>& work)
    {
        const QString before = company.snapshot();
        const auto periods = db.all<KXPeriod>();
        const QString sentence = support::errorOf(work);
        EXPECT_EQ(company.snapshot(), before);
        EXPECT_TRUE(db.all<KXPeriod>() == periods);
        return sentence;
    }

private:
    static QString amounts(Decimal own, Decimal first, Decimal second)
    {
        return own.toString() + " / " + first.toString() + " / " + second.toString();
    }
};

} // namespace books
