/*
 * Tests the layout form FGLTABLENAMES, which names and measures the segments of an account code,
 * and the windows that depend on it. The layout row and the COAFORMAT of the setup row have to
 * change together or not at all, so the refusals compare both with their earlier state. The first
 * test takes the whole path: layout, segment value, new account, selector.
 */
#include "vanto/accounts/accounts_fixture.h"

namespace {

using namespace driver;
using Segments = AccountsFixture;

TEST_F(Segments, AreDefinedGivenValuesAndMakeTheCodeOfANewAccount)
{
    // Without a stored layout the form adds one, as its title tells.
    db().removeAll<GLTableNames>({});
    user.open(FGLTABLENAMES);
    EXPECT_EQ(user.title(), "Record Will Be Added");
    user.type("Number of Segments:", "3").type("Entity Segment:", "1");
    user.type("Segment 01:", "Entity").type("Length:", "2");
    user.type("Segment 02:", "Class").type("Length:#2", "3").tick("Validate?#2");
    user.type("Segment 03:", "Number").type("Length:#3", "4");
    EXPECT_FALSE(user.canUse("Segment 04:"));
    user.press("OK");
    EXPECT_EQ(db().get<KXSetup>(1).COAFORMAT, "@K??.???.????K");

    user.open(TGLSEGMENT02);
    EXPECT_EQ(user.title(), "Class");
    user.press("Insert");
    EXPECT_EQ(user.title(), "Update Class");
    // The blank does not count: "10 " has two characters where the segment asks for three.
    user.type("ID:", "10 ").expectMessage("Full length entry required");
    user.type("ID:", "100").type("Description:", "Current assets").press("OK");
    EXPECT_THAT(user.rows(), ElementsAre("100|Current assets"));
    user.press("Print").screenshot("report-segment").closeWindow().press("Exit");

    // The number 7 is filled up to the segment's four characters and becomes 0007 in the code
    // below. The entity segment cannot be typed in.
    user.open(TGLCOA).press("Insert").type("Description:", "Petty cash").type("Number:", "7");
    EXPECT_FALSE(user.canUse("Entity:"));
    user.press("OK");
    // Class was ticked for validation and has no value yet, so OK stops there.
    EXPECT_EQ(user.focused(), "Class:");
    user.choose("Class:", "Current assets").press("OK");
    EXPECT_EQ(user.highlighted(), "01.100.0007|Petty cash|01|A|");
    EXPECT_EQ(user.value("Class:"), "Current assets");
    EXPECT_EQ(company.account("Petty cash").AddedBy, "SUPER");

    call(Request::Select, SELECTGLCOA).type("Search:", "01.100.");
    EXPECT_THAT(user.rows(), ElementsAre("01.100.0007|01|Petty cash"));
}

TEST_F(Segments, OnlyTheFirstListKeepsItsColumnOrder)
{
    user.open([](suite::Context& context) {
        // The same stored layout, which turns the two columns round, is put under both list names.
        // The first list ignores it and the second obeys it.
        for (const char* list : {"TGLSegment01", "TGLSegment02"})
            context.saveLayout(list, "SQL1", "1:0 0:0");
    });
    EXPECT_THAT(user.open(TGLSEGMENT01).headers(), ElementsAre("ID", "Description"));
    EXPECT_THAT(user.press("Exit").open(TGLSEGMENT02).headers(), ElementsAre("Description", "ID"));
}

TEST_F(Segments, ARefusedSegmentationStoresNothing)
{
    const GLTableNames before = db().get<GLTableNames>(1);
    // The message comes when the field is left and again on OK, so the refused number cannot slip
    // through by pressing the button.
    user.open(FGLTABLENAMES).type("Number of Segments:", "1").expectMessage("Must be more than one segment");
    user.press("OK").expectMessage("Must be more than one segment");
    // Eleven is one more than the ten segments that the layout holds.
    user.type("Number of Segments:", "11").press("OK");
    EXPECT_EQ(user.focused(), "Number of Segments:");

    user.type("Number of Segments:", "10").press("OK");
    EXPECT_EQ(user.focused(), "Length:");
    // Ten segments of ten characters make a code of 109 with the dots. OK does not store it and
    // leaves the window open for Cancel.
    for (int segment = 1; segment <= 10; ++segment)
        user.type(QString("Length:#%1").arg(segment), "10");
    user.press("OK").press("Cancel");
    EXPECT_EQ(db().get<GLTableNames>(1), before);
    // The old picture stands for a layout of two segments, with lengths 2 and 4.
    EXPECT_EQ(db().get<KXSetup>(1).COAFORMAT, "@K??.????K");

    // Segment 05 lies beyond those two segments, so a name typed there must not reach the row.
    user.open(FGLTABLENAMES).type("Segment 05:", "Stray").press("OK");
    EXPECT_EQ(db().get<GLTableNames>(1), before);
}

TEST_F(Segments, WithoutASegmentationTheAccountWindowsShowAllTenAndSaySoOnce)
{
    db().removeAll<GLTableNames>({});
    user.open(TGLCOA).screenshot("TGLCOA-ten");
    EXPECT_TRUE(user.canSee("Segment 10:"));
    user.press("Insert")
        .expectMessage("COA Segment not set")
        .type("Segment 01:", "A")
        .type("Segment 02:", "B");
    user.screenshot("fGLCOA-ten").press("OK");
    // The eight segments left empty add no dots to the code.
    EXPECT_TRUE(user.highlighted().startsWith("A.B|"));
}

TEST_F(Segments, ALoginThatMayOnlyLookAtTheLayoutCannotChangeIt)
{
    const GLTableNames before = db().get<GLTableNames>(1);
    const QString format = db().get<KXSetup>(1).COAFORMAT;
    grant("CLERK", "fGLTableNames", "Access|OK", {{"Access"}});
    signOn("CLERK").open(FGLTABLENAMES).type("Segment 02:", "HACKED").type("Length:#2", "6");
    EXPECT_FALSE(user.canUse("OK"));
    // Return is tried as well, because a key could reach OK by a way other than its disabled
    // button.
    user.key("Return");
    EXPECT_EQ(db().get<GLTableNames>(1), before);
    EXPECT_EQ(db().get<KXSetup>(1).COAFORMAT, format);
}

} // namespace
