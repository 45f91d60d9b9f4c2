/*
 * Drives list windows over the Article table with keystrokes and clicks, on both database engines,
 * and checks what a user would see. A test fills the scratch database, opens a window through the
 * shared `user`, acts on it, and then compares the highlighted row, the rows loaded or the stored
 * record. The window that open() builds serves the tests of paging, searching, editing and layout.
 * The others build their own, to try lookups, a master with its detail, columns that come and go,
 * or a command that removes its row.
 */
#include "driver/widgets.h"
#include "ui/shop.h"

#include <QScrollBar>
#include <QTableView>

namespace {

using namespace driver;
using namespace ui;
using shop::Article;

class Lists : public shop::Test {
protected:
    /// Codes run from A1000001. Prices repeat, and every third row has no date.
    void fill(int count)
    {
        // The placeholders bind in order: the count, the price of even rows, the price of odd
        // rows, the date. Row 6 gets A1000006, price 5 and no date; row 7 gets A1000007, price
        // 1234 and the date. All codes have seven digits at the counts used here, so their text
        // order is also their number order. Active is left to its default in the schema.
        scratch->execute(
            {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
             "INSERT INTO Article (Id, Code, Name, Price, Sold) "
             "SELECT i, 'A' || (1000000 + i), 'Article number ' || i, CASE WHEN i % 2 = 0 THEN ? ELSE ? END, "
             "CASE WHEN i % 3 = 0 THEN NULL ELSE ? END FROM n",
             count, core::Decimal(5), core::Decimal(1234), QDate(2017, 3, 1)});
    }

    // The window is a local of the function given to user.open(), so whatever refers to it, like
    // the edit command below, may be used only until that function ends. The returned User lets a
    // test chain its next actions.
    User& open(bool plain = false)
    {
        return user.open([this, plain] {
            Browse<Article> window(*host, "Articles", "Articles");
            window.rows().column("Code", &Article::Code);
            window.rows().column("Name", &Article::Name);
            window.rows().column("Price", &Article::Price).under("Sale");
            window.rows().column("Sold", &Article::Sold).under("Sale");
            window.rows().markColumn("A", &Article::Active);
            window.rows().orderBy(&Article::Code).savesLayout();
            // Stands in for an edit form, and marks what it saves with a leading Z so that a test
            // can tell that it ran. Insert always uses Id 9999. A change keeps only the Id and the
            // marked Code: the other fields fall back to the defaults of Article. The row returned
            // is the one saved or, after a delete, the one removed.
            window.setCommands(window.editedBy([&](Request request, Article row) {
                if (request == Request::Delete)
                    window.db().remove(row);
                else
                    window.db().put(
                        row = {.Id = request == Request::Insert ? 9999 : row.Id, .Code = "Z" + row.Code});
                return std::optional(row);
            }));
            if (plain)
                window.setPlain();
            window.run();
        });
    }

    // Takes the first cell of the highlighted row, which is the Code only while that column stands
    // first.
    QString code() const { return user.highlighted().section('|', 0, 0); }
};
ON_BOTH_ENGINES(Lists);

TEST_P(Lists, OfAMillionRowsReadOnlyPages)
{
    // The search below expects A1023450 to A1023459, so either count must be at least 23,459.
    fill(engine() == db::Engine::SQLite ? 1'000'000 : 50'000);
    // Asked of the database because it differs by engine: A2000000 for a million rows, A1050000
    // for 50,000.
    const QString last = scratch->value<QString>("SELECT max(Code) FROM Article");
    EXPECT_LE(open().rows().size(), 200);
    EXPECT_EQ(code(), "A1000001");
    EXPECT_LE(user.key("End").rows().size(), 200);
    EXPECT_EQ(code(), last);
    // Six of the seven digits are typed, which leaves the ten codes that differ in the last one.
    user.keys("a102345").key("Return");
    EXPECT_EQ(code(), "A1023450");
    EXPECT_EQ(user.rows().size(), 10);
}

TEST_P(Lists, PageThroughEveryRowOnceInAnyOrderAndDirection)
{
    fill(350);
    open();
    // Price has two values and Sold one or none, so hundreds of rows tie. Paging by the sort value
    // alone would skip or repeat rows where a page ends among equals. Sold comes twice because a
    // second click on a header turns the order round.
    for (const QString title : {"Price", "Sold", "Sold"}) {
        for (const auto& [start, move] : {std::pair{"Home", "PgDown"}, {"End", "PgUp"}}) {
            user.clickHeader(title).key(start);
            // Thirty pages cover 350 rows if a page moves by at least twelve; further presses at
            // the end do no harm.
            for (int page = 0; page < 30; ++page)
                user.key(move);
            QStringList codes = user.column("Code");
            EXPECT_EQ(codes.size(), 350) << qPrintable(title) << start;
            EXPECT_EQ(codes.removeDuplicates(), 0);
            // Going down from Home ends on the last row, going up from End on the first.
            EXPECT_EQ(code(), QString(start) == "Home" ? codes.back() : codes.front());
        }
    }
}

TEST_P(Lists, KeepTheHighlightOnItsRowOrInItsPlace)
{
    fill(350);
    open().key("End").highlight("A1000300");
    // Takes 279 rows from above the highlight behind the window's back, so a highlight kept by row
    // number would land elsewhere.
    scratch->execute("DELETE FROM Article WHERE Id < 280");
    user.comeBack();
    EXPECT_EQ(code(), "A1000300");
    // The highlighted row itself goes, so the highlight passes to the next one in its place.
    user.key("Del");
    EXPECT_EQ(code(), "A1000301");
    // The new code sorts after all the A codes, so the highlight has to follow the row to the end
    // of the list.
    user.key("Return");
    EXPECT_EQ(code(), "ZA1000301");
    // An insert is handed a row with an empty Code, which the edit command turns into a bare Z.
    user.key("Ins");
    EXPECT_EQ(code(), "Z");
}

TEST_P(Lists, StayWhereTheyAreScrolledToAndEndWhereTheirBarEnds)
{
    fill(350);
    open();
    // Finds the bar afresh at each use, and is called only on the window's thread, where Qt allows
    // widgets to be touched.
    const auto bar = [] { return findList({}).verticalScrollBar(); };
    step([&] { bar()->setValue(50); });
    user.comeBack();
    EXPECT_EQ(onWindowThread([&] { return bar()->value(); }), 50);
    for (const auto& [place, reached] : {std::pair{1000, "A1000350"}, {0, "A1000001"}}) {
        // Imitates a drag of the bar. Qt holds the position within the bar's range, so 1000 means
        // its very end, which must be the last of the 350 rows.
        step([&, to = place] {
            bar()->setSliderDown(true);
            bar()->setSliderPosition(to);
            bar()->setSliderDown(false);
        });
        EXPECT_EQ(code(), reached);
    }
}

TEST_P(Lists, DoNotOpenARowThatASearchHasJustPutUnderThePointer)
{
    fill(30);
    const auto doubleClickTopRow = [] { clickAt(*findList({}).viewport(), {6, 6}, true); };
    // Leaves A1000020 to A1000029, and so puts A1000020 on top, where the pointer is about to
    // click.
    open().keys("a100002");
    step(doubleClickTopRow);
    EXPECT_EQ(code(), "A1000020");
    // The same double click now counts, since the list has not moved in between; the leading Z in
    // the database shows that the row was edited.
    step(doubleClickTopRow);
    EXPECT_EQ(scratch->get<Article>(20).Code, "ZA1000020");
}

// A lookup whose rows can also be edited selects on Enter and on a double click, as its Select button does.
TEST_P(Lists, InALookupSelectOnEnterAndOnADoubleClick)
{
    fill(3);
    for (const bool doubleClicks : {false, true}) {
        std::optional<Article> selected;
        user.open([&] {
            Browse<Article> window(*host, "Articles", "Articles", Request::Select);
            window.rows().column("Code", &Article::Code);
            window.rows().orderBy(&Article::Code);
            // Were the edit command taken in place of the selection, its message would stay open
            // and the title checked below would not be empty.
            window.setCommands(window.editedBy([](Request, Article row) {
                tell({"Editing " + row.Code});
                return std::optional(row);
            }));
            selected = window.run();
        });
        if (doubleClicks)
            user.doubleClick("A1000002");
        else
            user.highlight("A1000002").key("Return");
        EXPECT_EQ(user.title(), "");
        EXPECT_EQ(selected.value_or(Article{}).Code, "A1000002");
    }
}

TEST_P(Lists, SearchTheSortColumn)
{
    fill(30);
    // Matches anywhere in the name and in either case: number 2 and numbers 20 to 29 make 11 rows.
    open().choose("Sort By:", "Name").type("Search:", "NUMBER 2");
    EXPECT_EQ(user.rows().size(), 11);
    user.press("Sort").press("Sort");
    EXPECT_EQ(code(), "A1000029");
    // The search text is read as the column shows it, with its thousands separator. The 15 odd
    // rows of 30 cost 1234, and the 20 rows not divisible by three have the date.
    EXPECT_EQ(user.clickHeader("Price").type("Search:", "1,234").rows().size(), 15);
    EXPECT_EQ(user.clickHeader("Sold").type("Search:", "2017-03-01").rows().size(), 20);
    // A percent sign is looked for as itself and not as the wildcard of SQL LIKE, which would
    // match every name.
    EXPECT_THAT(user.clickHeader("Name").type("Search:", "%").rows(), IsEmpty());
    EXPECT_FALSE(user.canUse("Change"));
    EXPECT_EQ(user.press("Clear Locator").rows().size(), 30);
}

TEST_P(Lists, OfferTheSortChoicesInTheOrderGivenAlsoByAColumnNotShown)
{
    // The kinds put B before A and A before C, an order that neither Code nor Name would give.
    for (const auto& [id, code, kind] : {std::tuple{1, "A", "S"}, {2, "B", "G"}, {3, "C", "T"}})
        scratch->put(Article{.Id = id, .Code = code, .Name = QString("Article ") + code, .Kind = kind});
    user.open([this] {
        Browse<Article> window(*host, "Articles", "Articles");
        window.rows().column("Code", &Article::Code);
        window.rows().column("Name", &Article::Name);
        window.rows().column("Kind", &Article::Kind).onlyForSorting();
        window.rows().sortChoices({"Name", "Kind", "Code"});
        window.run();
    });
    EXPECT_THAT(user.headers(), ElementsAre("Code", "Name"));
    EXPECT_THAT(user.choices("Sort By:"), ElementsAre("Name", "Kind", "Code"));
    EXPECT_THAT(user.choose("Sort By:", "Kind").press("Sort").column("Code"), ElementsAre("B", "A", "C"));
}

TEST_P(Lists, WithoutASearchBoxStepToWhatIsTyped)
{
    fill(350);
    // Seven characters fit A1000310 to A1000319, and the highlight goes to the first of them.
    open(true).keys("a100031");
    EXPECT_EQ(code(), "A1000310");
}

TEST_P(Lists, RestoreASavedLayoutAndIgnoreADamagedOne)
{
    // The number before each colon is a column's index in the order of declaration, and its place
    // in the text is where the column stands: Name, which is 1, comes first.
    host->layout = "1:0 0:0 2:0 3:0 4:0";
    EXPECT_THAT(open().headers(), ElementsAre("Name", "Code", "Price", "Sold", "A"));
    user.press("Exit");
    EXPECT_EQ(host->layout, "1:0 0:0 2:0 3:0 4:0");
    host->layout = "99:x";
    EXPECT_EQ(open().headers().front(), "Code");
}

TEST_P(Lists, ADetailFollowsItsMaster)
{
    fill(3);
    user.open([this] {
        Window window(*host, "Prices", "Prices");
        // Each price picks another set of the three articles: 5 the second, 1234 the first and
        // third, 7 none.
        auto& prices = window.listOf<core::Decimal>([] { return std::vector<core::Decimal>{5, 1234, 7}; });
        prices.column("Price", [](core::Decimal price) { return price; });
        auto& articles = window.list<Article>();
        articles.column("Code", &Article::Code);
        // Evaluated for the master's row of the moment. Without a row there is nothing to
        // dereference, so the detail then matches nothing.
        articles.where(
            [&] { return prices.isEmpty() ? db::never() : db::is(&Article::Price, *prices.current()); });
        window.setBody(Row{prices, articles});
        window.run();
    });
    EXPECT_THAT(user.rows("#2"), ElementsAre("A1000002"));
    EXPECT_THAT(user.key("Down").rows("#2"), ElementsAre("A1000001", "A1000003"));
    EXPECT_THAT(user.key("Down").rows("#2"), IsEmpty());
}

// Columns that come to a list while the window is in use, as a split list's percentages do, make room for
// themselves: the window widens, so that the list does not scroll across, and the list beside it gives none
// of its room away.
TEST_P(Lists, MakeRoomForColumnsThatComeWhileTheWindowIsInUse)
{
    fill(3);
    user.open([this] {
        bool wide = false;
        bool other = false;
        Window window(*host, "Columns", "Columns");
        auto& growing = window.list<Article>();
        growing.column("Code", &Article::Code);
        growing.column("Name", &Article::Name).visibleWhen([&] { return wide; });
        growing.column("Price", &Article::Price).visibleWhen([&] { return wide; });
        growing.column("Sold", &Article::Sold).visibleWhen([&] { return wide; });
        growing.column("Also", &Article::Name).visibleWhen([&] { return wide; });
        auto& beside = window.list<Article>();
        beside.column("Code", &Article::Code);
        beside.column("Name", &Article::Name);
        window.setBody(
            Stack{Row{window.checkBox("Wide", wide), window.checkBox("Other", other)}, Row{growing, beside}});
        window.setButtons(Row{}, Row{window.closeButton()});
        window.run();
    });
    const auto lists = [] {
        return onWindowThread([] {
            // One entry for each list: its width, and whether its horizontal scroll bar shows.
            std::vector<std::pair<int, bool>> widths;
            for (const QTableView* list : widgetsOf<QTableView>(frontWindow()))
                widths.emplace_back(list->width(), list->horizontalScrollBar()->isVisible());
            return widths;
        });
    };
    // The user has worked in the window.
    user.tick("Other");
    const auto before = lists();
    // Stops the test here if a list is missing, before the entries are read by index.
    ASSERT_EQ(before.size(), 2U);
    user.tick("Wide");
    const auto after = lists();
    EXPECT_GT(after[0].first, before[0].first);
    EXPECT_FALSE(after[0].second) << "the list scrolls across";
    EXPECT_GE(after[1].first, before[1].first);
    EXPECT_FALSE(after[1].second);
    user.press("Exit");
}

// A command that takes its row out of the list, as Approve does in a list of what awaits approval, moves the
// highlight to a row that the user has not seen: the second click of a double click is dropped, and a click
// on a row that the user has just highlighted, or a later click, counts.
TEST_P(Lists, TakeNoSecondClickOnAButtonWhoseRowHasJustChanged)
{
    fill(4);
    QStringList approved;
    user.open([&] {
        Browse<Article> window(*host, "Pending", "Pending");
        window.rows().column("Code", &Article::Code);
        window.rows().orderBy(&Article::Code).where([] { return db::is(&Article::Active, false); });
        // hasRow() keeps the button off while the list is empty, which makes the dereference of
        // current() below valid. Saving Active as true takes the row out of the list's condition.
        Action& approve = window.action("Approve").enabledWhen(window.rows().hasRow()).does([&] {
            Article row = *window.rows().current();
            approved << row.Code;
            row.Active = true;
            window.db().put(row);
        });
        window.setCommands(Row{approve});
        window.run();
    });
    step([] { clickOn("Approve", true); });
    EXPECT_THAT(approved, ElementsAre("A1000001"));
    step([] { clickOn("Approve"); });
    EXPECT_THAT(approved, ElementsAre("A1000001", "A1000002"));
    // A1000003 and A1000004 are left, so index 1 is the latter. The click on Approve follows at
    // once, yet counts because the user chose the row.
    step([] {
        const QTableView& list = *frontWindow().findChild<QTableView*>();
        clickAt(*list.viewport(), list.visualRect(list.model()->index(1, 0)).center());
        clickRightAfter(find("Approve"));
    });
    EXPECT_THAT(approved, ElementsAre("A1000001", "A1000002", "A1000004"));
    user.press("Exit");
}

} // namespace
