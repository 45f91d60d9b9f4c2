/*
 * Checks the period windows on the sample company in the month that is current when the test runs,
 * for their Indonesian messages and for how their texts and rows fit. Since that month differs
 * from run to run, the tests ask the database for its period and build the expected texts from the
 * number. Where the sample lacks something that a window needs, such as a next period, a forex row
 * or a closing rate, the test adds it before opening the window.
 */
#include "books/company/calendar.h"
#include "books/records/logs.h"
#include "core/clock.h"
#include "driver/looks.h"
#include "driver/sample_test.h"
#include "vanto/periods/exports.h"

namespace {

using namespace vanto;

/// The sample company's present month, which has neither a closing rate nor everything posted.
class PeriodLooks : public driver::SampleCompanyTest {
protected:
    // Finds the period whose first and last day enclose today, both days included.
    int presentMonth() const
    {
        return db().value<int>(
            db::Sql("SELECT PeriodID FROM KXPeriod WHERE ? BETWEEN StartDate AND EndDate", core::today()));
    }
};

TEST_F(PeriodLooks, MessagesWithANumberSpeakIndonesianToo)
{
    speakIndonesian();
    const int present = presentMonth();
    const QString month = QString::number(present);
    user.open(CREATE_CLOSEPERIOD)
        .expectMessage("periode " + month +
                           " tidak dapat dihitung ulang|karena kurs penutupan belum tersedia",
                       "Warning")
        .press("Cancel");
    user.open(TPOSTJOURNALS).press("OK").expectMessage("jurnal berhasil diposting.|", "Posting Journal");
    // If the present month is the last in the calendar, the transfer would have no period to go
    // to, so another year is added first.
    if (!db().find<books::KXPeriod>(present + 1))
        books::addYearOfPeriods(db());
    user.open(CREATE_TRANSFERBALANCE)
        .press("OK")
        .expectMessage("Berhasil : Pindah Saldo dari Periode " + month + " ke Periode", "Transfer Balance");
}

TEST_F(PeriodLooks, TheListsBehindTheButtonsFitTheirRows)
{
    QStringList faults;
    // English comes first because nothing here switches the language back once Indonesian is
    // spoken.
    for (const bool indonesian : {false, true}) {
        if (indonesian)
            speakIndonesian();
        const QString language = indonesian ? "-Indonesian" : "-English";
        // Gives the forex list a row to fit, a journal of the present period set against one of
        // the next.
        db().put(books::GLUFXPostList{presentMonth(), 1, presentMonth() + 1, "General Journal", "GJ27010001",
                                      "USD", presentMonth(), "GJ26120004"});
        user.open(GLUFXLIST);
        faults << driver::faultsOfEveryLook("GLUFXLIST" + language);
        user.press("Exit");

        user.open(GL_EXCEPTIONLOG).press("OK");
        // An empty list would fit in any case, so the look counts only if there are rows.
        EXPECT_THAT(user.rows(), testing::Not(testing::IsEmpty()));
        faults << driver::faultsOfEveryLook("BROWSEGL_KXEXCEPTIONLOG" + language);
        user.press("Exit");
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// Without a closing rate neither window gets as far as showing itself, so the tour of every window never
// sees them.
TEST_F(PeriodLooks, TheCloseAndForexWindowsWithAClosingRateFit)
{
    const int present = presentMonth();
    // The period's own number serves as its closing rate, which is enough for both windows to
    // open.
    db().execute(db::Sql("UPDATE KXPeriod SET ClosingRateID = ? WHERE PeriodID = ?", present, present));
    QStringList faults;
    for (const bool indonesian : {false, true}) {
        if (indonesian)
            speakIndonesian();
        const QString language = indonesian ? "-Indonesian" : "-English";
        user.open(CREATE_CLOSEPERIOD);
        faults << driver::faultsOfEveryLook("CREATE_CLOSEPERIOD" + language);
        user.press("Cancel");
        user.open(FUFX);
        faults << driver::faultsOfEveryLook("FUFX" + language);
        user.press("Cancel");
    }
    // The faults of both languages are gathered before the check, so one run names them all.
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
