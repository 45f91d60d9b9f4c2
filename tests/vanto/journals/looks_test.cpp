#include "books/records/cost_centers.h"
#include "books/records/journals.h"
#include "driver/looks.h"
#include "driver/sample_test.h"
#include "suite/settings.h"
#include "vanto/journals/entry/exports.h"

namespace {

using namespace books;

class JournalLooks : public driver::LooksTest {
protected:
    /// As the window's frame shows it, translated.
    QString shownTitle() const { return user.texts().value(0); }
};

LOOKS_IN_BOTH_LANGUAGES(JournalLooks);

// The journal windows as they are with lines and splits, which the empty windows of a new journal do not
// show: a line's cost-center sheet, the allocation window and Show All.
TEST_P(JournalLooks, AJournalWithSplitsShowsEverythingInFull)
{
    suite::SETCONFIG(db(), "CCShowAll", "1");
    const auto split = db().first<GLTRCCDtl>(
        db::Sql("EXISTS (SELECT 1 FROM GLTRHdr h JOIN GLJournalType t ON t.JournalType = h.JournalType "
                "WHERE h.SiteID = GLTRCCDtl.SiteID AND h.GLTRSys = GLTRCCDtl.GLTRSys AND t.System_ = 0 "
                "AND t.Budget_ = 0 AND h.Approved = 0)"));
    ASSERT_TRUE(split);
    const auto journal = db().get<GLTRHdr>(split->SiteID, split->GLTRSys);
    const auto line = db().get<GLTRDtl>(split->SiteID, split->GLTRSys, split->GLDetSys);
    user.changeLogin([&](suite::Login& login) { login.CurrentPeriod = journal.PeriodID; });

    user.open([] { vanto::TJOURNALHDR(); }).highlight(journal.JournalNo).press("Change");
    look("journal");
    user.highlight(line.Code, "Lines").press("Change");
    look("line");
    user.press("Show All");
    look("show-all");
    EXPECT_EQ(shownTitle(), GetParam() == "English" ? "Choose CC ID for CC No '1'"
                                                    : "Pilih Pusat Biaya untuk No Pusat Biaya '1'");
    user.press("Cancel").press("Cancel");
    user.highlight(line.Code, "Lines").press("Cost Center");
    look("allocation");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// A new journal, looked at as each of its lines comes: the window keeps its size and its place, and its list
// neither cuts a head off nor scrolls across, however wide the amounts grow, up to hundreds of billions.
// The line form is cut down to its line while the account needs no cost centers, 164 dialog units high
// against 321 with their sheet: it grows downwards for the sheet, no wider, with OK and Cancel going down by
// as much, and comes back when the account needs none again.
TEST_P(JournalLooks, ANewJournalKeepsItsSizeAndPlaceAsItsLinesCome)
{
    user.open([] { vanto::TJOURNALHDR(); }).press("Insert");
    look("new journal");
    const QString credit = GetParam() == "English" ? "Credit" : "Kredit";
    const std::tuple<QString, QString, QString> lines[] = {
        {"01.1000", "Debit", "12.50"},
        {"01.1100", credit, "3,200,000.00"},
        {"01.1000", "Debit", "45,000.00"},
        {"01.1100", credit, "987,654,321,098.76"},
    };
    for (const auto& [account, side, amount] : lines) {
        user.press("Insert");
        QStringList buttons;
        QRect cut;
        if (amount == "12.50") {
            look("new line");
            driver::moveToTheTopOfTheScreen();
            buttons = driver::placesOfTheButtons();
            cut = driver::placeOfTheFrontWindow();
            user.type("Account Code:", "01.6200").type("Amount:", "1,000.00");
            look("new line with cost centers");
            const QRect full = driver::placeOfTheFrontWindow();
            EXPECT_EQ(full.topLeft(), cut.topLeft());
            EXPECT_EQ(full.width(), cut.width());
            EXPECT_NEAR(double(full.height()) / cut.height(), 321.0 / 164, 0.05)
                << full.height() << " against " << cut.height();
            // "OK at 789,296" goes down by what the window has grown.
            QStringList lowered;
            for (const QString& place : buttons) {
                const qsizetype comma = place.lastIndexOf(',');
                lowered << place.left(comma + 1) +
                               QString::number(place.mid(comma + 1).toInt() + full.height() - cut.height());
            }
            EXPECT_EQ(driver::placesOfTheButtons(), lowered);
        }
        user.type("Account Code:", account);
        if (!buttons.isEmpty()) {
            EXPECT_EQ(driver::placesOfTheButtons(), buttons);
            EXPECT_EQ(driver::placeOfTheFrontWindow(), cut);
        }
        user.choose("Debit/Credit:", side);
        user.type("Amount:", amount).press("OK");
        look("new journal with " + amount);
    }
    EXPECT_EQ(user.rows("Lines").size(), 4);
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

// The boxes of the journal list, whose titles are short beside their texts: each shows its whole title, as
// the title bar has it with the program's name behind.
TEST_P(JournalLooks, TheBoxesOfTheJournalListShowTheirWholeTitles)
{
    const auto open = db().first<GLTRHdr>("Remarks = 'Stock count difference'");
    const auto other = db().first<GLTRHdr>("Remarks = 'Cash drawn for the office'");
    ASSERT_TRUE(open && other);
    user.changeLogin([&](suite::Login& login) { login.CurrentPeriod = open->PeriodID; });
    user.open([] { vanto::TJOURNALHDR(); }).highlight(open->JournalNo).press("Change No");
    look("change number");
    user.keys(other->JournalNo).press("OK").answer("OK", "");
    user.press("Cancel").highlight(open->JournalNo).press("Delete").answer("No");
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
