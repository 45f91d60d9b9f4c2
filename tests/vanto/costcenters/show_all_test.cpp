/*
 * Opens the split window for one journal line and cost center group, prorates an amount that does
 * not divide evenly and checks that saving rows loses none of it. showAll() passes the line and
 * group through shared buffers, and amounts() reads back the stored splits.
 */
#include "books/records/cost_centers.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "vanto/journals/lines/exports.h"

namespace {

using namespace driver;
using namespace books;

class ShowAll : public WindowTest {
protected:
    User& showAll(const GLTRDtl& line, int group)
    {
        return user.open([=] {
            suite::buffer<GLTRCCDtl>() = {line.SiteID, line.GLTRSys, line.GLDetSys};
            suite::buffer<VCCDTL>().cc_no = group;
            vanto::FSHOWALLCCID();
        });
    }

    QStringList amounts(const GLTRHdr& journal)
    {
        QStringList result;
        for (const GLTRCCDtl& split : company.splits(journal))
            result << split.CC_ID + " " + split.Amount.toString();
        return result;
    }
};

TEST_F(ShowAll, SavingARowUntouchedKeepsItsOwnAmount)
{
    // Without default splits, the three cost centers picked below are the only ones on the line.
    const GLTRHdr journal =
        company.journal({{"Travel", "100.0001", "USD"}, {"Bank USD", "-100.0001"}}, {.defaultSplits = false});
    showAll(company.lines(journal).at(0), 1);
    user.doubleClick("ADM").doubleClick("OPS").doubleClick("SLS").press("Prorate");
    // A third of 100.0001 rounds to 33.3333. Two of these make 66.6666, so the last row takes the
    // remaining 33.3335.
    EXPECT_THAT(user.column("USD"), ElementsAre("33.3333", "33.3333", "33.3335"));

    user.highlight("SLS");
    EXPECT_EQ(user.value("Amount"), "33.3335");
    user.press("Save changes and go to the next row");
    EXPECT_EQ(user.value("Total Amount"), "100.0001");
    user.highlight("ADM").type("Pct", "40");
    EXPECT_EQ(user.value("Amount"), "40.0000") << "a typed percentage computes the amount";
    // 33.333 percent of 100.0001 would be 33.3330, yet ADM must be stored with its prorated
    // 33.3333.
    user.type("Pct", "33.333").press("OK");
    EXPECT_EQ(user.title(), "");
    EXPECT_THAT(amounts(journal), ElementsAre("ADM 33.3333", "OPS 33.3333", "SLS 33.3335"));
    // The saved row came with its working amounts at the line's rates; the group still adds up in them.
    const GLTRDtl line = company.lines(journal).at(0);
    Decimal amount1;
    Decimal amount2;
    for (const GLTRCCDtl& split : company.splits(journal)) {
        amount1 += split.Amount1;
        amount2 += split.Amount2;
    }
    EXPECT_EQ(amount1, line.Amount1);
    EXPECT_EQ(amount2, line.Amount2);
}

} // namespace
