/*
 * Drives the report preview as a user would, on both engines: turning pages, zooming, saving as
 * PDF and meeting errors. The built-in voucher report fills a fixed table and notes the id of a
 * document in a shared list when its printed callback runs. The tests read that list to tell
 * whether a preview, a cancelled save or a failed save has wrongly counted as a print.
 */
#include "suite/new_books.h"
#include "suite/reports/printing.h"

#include <QFile>

namespace suite {
namespace {

std::vector<int> printedDocuments;

void listLines(Report& report)
{
    // A negative id makes the fill fail, which the last test uses to see the error reach the user.
    if (report.document.id < 0)
        throw core::Error("The document is gone.");
    ReportTable table = report.table({{"Line", "@n5"}});
    // The 120 rows take three pages, so typing page 99 ends on page 3.
    for (int line = 1; line <= 120; ++line)
        table.row({line});
}

const BuiltInReport
    voucher({.id = "9900010", .fill = listLines, .printed = [](db::Database&, const DocumentKey& document) {
                 printedDocuments.push_back(document.id);
             }});

class Preview : public NewBooks {
protected:
    // The list outlives each test, so it is emptied before the next one.
    Preview() { printedDocuments.clear(); }
};
ON_BOTH_ENGINES(Preview);

TEST_P(Preview, ADocumentShownToBeLookedAtTurnsItsPagesAndCannotBePrinted)
{
    user.open([](Context& context) { previewDocument(context, "9900010", "Voucher", {"GL", "HQ", 7}); });
    EXPECT_EQ(user.reportLines()[1], "Voucher");
    EXPECT_FALSE(user.canUse("Go to the Prior Page"));
    EXPECT_EQ(user.press("Go to the Next Page").value("Page"), "2");
    EXPECT_EQ(user.choose("Zoom", "200 %").value("Page"), "2");
    EXPECT_EQ(user.type("Page", "99").value("Page"), "3");
    EXPECT_EQ(user.focus("Report").key("Home").value("Page"), "1");

    EXPECT_FALSE(user.canSee("Print") || user.canSee("Save as PDF"));
    // The shortcuts must be as dead as the missing buttons: the title shows that no dialog opened.
    EXPECT_EQ(user.key("Ctrl+P").key("Ctrl+S").title(), "Report Preview");
    user.press("Close");
    EXPECT_TRUE(printedDocuments.empty());
}

TEST_P(Preview, OnlyAPrintThatSucceedsMarksTheDocument)
{
    const auto print = [](Context& context) {
        printDocument(context, "9900010", "Voucher", {"GL", "HQ", 7});
    };
    user.open(print).press("Save as PDF").key("Esc").press("Close");
    user.open(print).savePdf("no/such/folder/voucher.pdf").expectMessage("voucher.pdf cannot be written.");
    EXPECT_TRUE(printedDocuments.empty());

    // The preview is still open after the failed save, so the same window can save again.
    user.savePdf("voucher");
    EXPECT_TRUE(QFile::remove("voucher.pdf"));
    EXPECT_EQ(printedDocuments, std::vector{7});
    EXPECT_EQ(user.title(), "");
}

TEST_P(Preview, TheEngineTellsWhatItCannotFindOrRun)
{
    user.open([](Context& context) { printReport(context, "1234567"); })
        .expectMessage("Report 1234567 is not installed.");
    user.open([](Context& context) { printDocument(context, "9900010", "Voucher", {"GL", "HQ", -1}); });
    EXPECT_EQ(user.expectMessage("The document is gone.", "Report").title(), "");
}

} // namespace
} // namespace suite
