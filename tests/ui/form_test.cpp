#include "app/translation_block.h"
#include "driver/looks.h"
#include "driver/widgets.h"
#include "driver/window_thread.h"
#include "ui/shop.h"
#include "ui/translator.h"
#include "ui/widgets/window_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>

namespace {

using namespace driver;
using namespace ui;
using core::Decimal;
using shop::Article;

/// Where the control stands on the screen.
QRect placeOnScreen(const QString& label)
{
    return onWindowThread([&] {
        const QWidget& control = find(label);
        return QRect(control.mapToGlobal(QPoint()), control.size());
    });
}

/// Notes what the frame does, and lets a test add to its hooks.
struct Script {
    QStringList events;
    std::function<void(Form<Article>&)> opening = [](auto&) {};
    std::function<void(Form<Article>&)> saving = [](auto&) {};
    bool vetoes = false;
};

class ArticleForm : public Form<Article> {
public:
    ArticleForm(Host& host, Request request, Script& script)
        : Form(host, "Article", request, {.Id = 1}), script_(script)
    {
        Field& code = entry(record().Code).upperCase().required().onAccept([this] { note("code"); });
        code.validWhen([this] { return record().Code != "?"; }).lookup([this] {
            const bool picks = ask({"Pick for " + record().Code});
            record().Code = picks ? "PICKED" : record().Code;
            return picks;
        });
        Field& price = entry(record().Price, "@n-15.2").putsBack().check([this] {
            note(inOkPass() ? "price in OK" : "price");
            if (record().Price > 1000)
                refuse(warning("Too dear"));
        });
        setBody(tabs({
            tab("General", Fields{{"Code:", code},
                                  {"Price:", price},
                                  {"Kind:", dropList(record().Kind, {{"G", "Goods"}, {"S", "Service"}})},
                                  {"", checkBox("Active", record().Active)}}),
            tab("More", Fields{{"Name:", entry(record().Name).required().enabledWhen([this] {
                                    return record().Active;
                                })},
                               {"Sold:", entry(record().Sold)}}),
        }));
    }

private:
    void note(const QString& event) { script_.events << event; }
    void prime() override { record().Id = db().count<Article>() + 1; }
    void opening() override { script_.opening(*this); }
    void save() override
    {
        Form::save();
        script_.saving(*this);
    }
    void checkClose(Response) override
    {
        if (script_.vetoes)
            refuse(warning("Not yet"));
    }

    Script& script_;
};

class Forms : public shop::Test {
protected:
    User& open(Request request)
    {
        if (request != Request::Insert)
            scratch->put(Article{.Id = 1, .Code = "A", .Price = Decimal::of("1.2345"), .Kind = "X"});
        return user.open([this, request] { ArticleForm(*host, request, script).run(); });
    }
    Article stored() const { return scratch->get<Article>(1); }

    static inline Script script;

    void SetUp() override { script = {}; }
};
ON_BOTH_ENGINES(Forms);

TEST_P(Forms, AcceptAFieldOncePerChangeAndNotOnCancel)
{
    open(Request::Insert).type("Code:", "ab").focus("Code:").key("Tab").type("Price:", "2000");
    user.expectMessage("Too dear", "Warning");
    EXPECT_EQ(user.focused(), "Price:");
    EXPECT_EQ(user.value("Price:"), "0.00");
    EXPECT_EQ(user.value("Code:"), "AB");
    user.keys("3000").press("Cancel");
    EXPECT_THAT(script.events, ElementsAre("code", "price"));
    EXPECT_EQ(scratch->count<Article>(), 0);
}

TEST_P(Forms, TakeWhatIsTypedInADropListThatAllowsIt)
{
    QString code = "GJ";
    QString name;
    QStringList accepted;
    user.open([&] {
        Dialog window(*host, "Codes", "Codes");
        Field& field = window.comboList(code, {{"GJ", "GJ", true}, {"SJ", "SJ", true}}).width(5).upperCase();
        field.onAccept([&] { accepted << code; });
        window.setBody(Fields{{"Code:", field}, {"Name:", window.entry(name).width(10)}});
        window.run();
    });
    user.type("Code:", "gx").focus("Code:").key("Tab");
    EXPECT_EQ(user.value("Code:"), "GX");
    EXPECT_THAT(user.choices("Code:"), ElementsAre("GJ", "SJ"));
    user.choose("Code:", "SJ").focus("Code:").key("Up");
    EXPECT_EQ(user.value("Code:"), "GJ");
    user.press("Cancel");
    EXPECT_THAT(accepted, ElementsAre("GX", "SJ", "GJ"));
}

TEST_P(Forms, OkAcceptsThePendingEditAndChecksOnlyUsableFields)
{
    open(Request::Insert).press("OK");
    EXPECT_EQ(user.focused(), "Code:");
    user.type("Code:", "A").tick("Active").press("OK");
    EXPECT_EQ(user.focused(), "Name:");
    script.events.clear();
    user.tick("Active", false).focus("Price:").key("Ctrl+A").keys("5").press("OK");
    EXPECT_THAT(script.events, ElementsAre("price", "price in OK"));
    EXPECT_EQ(stored().Price, 5);
}

TEST_P(Forms, HoldTextThatIsNoValueWithoutTrappingTheUser)
{
    // A date typed in its shape can only be wrong by not being one of the calendar's.
    const std::pair<QString, QString> wrong[] = {{"31-02-2017", "The date 31-02-2017 does not exist."},
                                                 {"31-02", "Type a date as dd-mm-yyyy."}};
    open(Request::Change);
    for (const auto& [typed, told] : wrong) {
        user.type("Sold:", typed).press("OK");
        EXPECT_EQ(user.focused(), "Sold:");
        EXPECT_EQ(user.value("Sold:"), typed);
        EXPECT_THAT(user.texts(), Contains(told));
    }
    EXPECT_EQ(user.key("Esc").title(), "");
}

TEST_P(Forms, AcceptAnEditBeforeAClickWhichARefusalDrops)
{
    const auto clickActive = [] { clickAt(find("Active"), {6, find("Active").height() / 2}); };
    const auto clickMore = [] {
        const auto [bar, position] = searchTab("More");
        clickAt(*bar, bar->tabRect(position).center());
    };
    const auto turnByKey = [] { searchTab("More").first->setCurrentIndex(1); };
    open(Request::Insert);
    for (const auto leave : {+clickActive, +clickMore, +turnByKey}) {
        user.focus("Price:").key("Ctrl+A").keys("2000");
        step(leave);
        user.expectMessage("Too dear");
        EXPECT_TRUE(onWindowThread([] { return find("Price:").isVisible(); }));
        EXPECT_FALSE(user.isTicked("Active"));
    }
    user.key("Ctrl+A").keys("x");
    step([] { clickAt(find("Kind:"), {6, 6}); });
    EXPECT_EQ(onWindowThread(QApplication::activePopupWidget), nullptr);
    user.key("Ctrl+A").keys("5");
    step(clickActive);
    EXPECT_TRUE(user.isTicked("Active"));
    EXPECT_EQ(user.value("Price:"), "5.00");
}

// The second click of a double click on a button that the first has changed, as Post turns into Unpost,
// is dropped; so is a click on a button that has just appeared under the pointer. A later click counts.
TEST_P(Forms, TakeNoClickOnAButtonWhoseActionHasJustChanged)
{
    QStringList done;
    user.open([&] {
        bool posted = false;
        bool shown = false;
        Window window(*host, "Posting", "Posting");
        Action& post = window.action([&] { return posted ? "Unpost" : "Post"; }).does([&] {
            done << (posted ? "unposted" : "posted");
            posted = !posted;
        });
        Action& show = window.action("Show").does([&] { shown = true; });
        Action& extra = window.action("Extra").does([&] { done << "extra"; });
        extra.visibleWhen([&] { return shown; });
        window.setButtons(Row{post, show}, Row{extra, window.closeButton()});
        window.run();
    });
    step([] { clickOn("Post", true); });
    EXPECT_THAT(done, ElementsAre("posted"));
    step([] { clickOn("Unpost"); });
    EXPECT_THAT(done, ElementsAre("posted", "unposted"));
    step([] {
        clickOn("Show");
        clickRightAfter(find("Extra"));
    });
    EXPECT_THAT(done, ElementsAre("posted", "unposted"));
    step([] { clickOn("Extra"); });
    EXPECT_THAT(done, ElementsAre("posted", "unposted", "extra"));
    user.press("Exit");
}

TEST_P(Forms, WriteOnlyWhatTheUserChanged)
{
    open(Request::Change);
    EXPECT_EQ(user.value("Price:"), "1.23");
    EXPECT_EQ(user.value("Kind:"), "X");
    scratch->execute("UPDATE Article SET Name = 'Meanwhile'");
    user.focus("Price:").key("Tab").type("Code:", "B").press("OK");
    EXPECT_EQ(stored().Code, "B");
    EXPECT_EQ(stored().Name, "Meanwhile");
    EXPECT_EQ(stored().Kind, "X");
    EXPECT_EQ(stored().Price, Decimal::of("1.2345"));
}

TEST_P(Forms, LookUpAnUnknownValueAndAcceptThePick)
{
    open(Request::Insert).type("Code:", "?").answer("No").press("OK").answer("No", "Pick for ?");
    EXPECT_EQ(user.focused(), "Code:");
    user.key("Ctrl+A").keys("ty").key("F2").answer("Yes", "Pick for ty");
    EXPECT_EQ(user.value("Code:"), "PICKED");
    EXPECT_THAT(script.events, ElementsAre("code"));
}

TEST_P(Forms, RollAFailedSaveBackAndStayOpen)
{
    script.saving = [](Form<Article>& form) {
        form.record().Code = "NUMBERED";
        failingAs({"Procedure: X|", "Save Error"}, [] { throw core::Error("No good."); });
    };
    open(Request::Insert).type("Code:", "A").press("OK").expectMessage("Procedure: X|No good.", "Save Error");
    EXPECT_EQ(scratch->count<Article>(), 0);
    EXPECT_EQ(user.value("Code:"), "A");
}

TEST_P(Forms, CanVetoEveryWayOutButNotOfAView)
{
    script.vetoes = true;
    open(Request::Change).type("Code:", "B");
    user.press("OK").expectMessage("Not yet").press("Cancel").expectMessage("Not yet");
    user.key("Esc").expectMessage("Not yet").closeWindow().expectMessage("Not yet");
    EXPECT_EQ(stored().Code, "A");
    script.vetoes = false;
    user.press("Cancel");

    script.vetoes = true;
    EXPECT_FALSE(open(Request::View).canUse("Code:"));
    EXPECT_EQ(user.press("OK").title(), "");
}

TEST_P(Forms, TakeAnEarlyStoredInsertAwayOnCancel)
{
    script.opening = [](Form<Article>& form) { form.storeNow(); };
    open(Request::Insert);
    EXPECT_EQ(scratch->count<Article>(), 1);
    user.press("Cancel");
    EXPECT_EQ(scratch->count<Article>(), 0);
}

TEST_P(Forms, OfferTheNextRecordAndTheLastOnesValues)
{
    script.opening = [](Form<Article>& form) { form.setQuickReentry(true); };
    open(Request::Insert).type("Code:", "A").type("Price:", "7").press("OK");
    EXPECT_EQ(user.focused(), "Code:");
    EXPECT_EQ(user.value("Price:"), "0.00");
    user.keys("B").key("Tab").key("Ctrl+'").press("OK").press("Cancel");
    EXPECT_EQ(scratch->get<Article>(2).Price, 7);
}

TEST_P(Forms, GiveADoubledAltKeyToTheFirstButtonAndAFreeOneToTheOther)
{
    user.open([this] {
        Window window(*host, "Keys", "Keys");
        const auto button = [&](const char* text) -> Action& {
            return window.action(text).does([text] { tell({text}); });
        };
        window.setBody(Row{button("&Print"), button("&Post"), button("&Open")});
        window.run();
    });
    user.key("Alt+P").expectMessage("&Print").key("Alt+O").expectMessage("&Open");
    user.key("Alt+S").expectMessage("&Post");
}

// Fields above one another start in one line, also across framed groups; those side by side need not.
TEST_P(Forms, LineUpTheFieldsOfStackedGroups)
{
    user.open([this] {
        QString a, b, c, d;
        Dialog dialog(*host, "Copy", "Copy");
        dialog.setBody(Stack{
            dialog.group("FROM", Fields{{"Code:", dialog.entry(a).width(8)}}),
            dialog.group("TO", Fields{{"First code of the range:", dialog.entry(b).width(8)}}),
            Row{Fields{{"Left:", dialog.entry(c).width(8)}},
                Fields{{"A longer right:", dialog.entry(d).width(8)}}},
        });
        dialog.run();
    });
    const auto leftOf = [](const QString& label) {
        return onWindowThread([&] { return find(label).mapTo(&frontWindow(), QPoint()).x(); });
    };
    EXPECT_EQ(leftOf("Code:"), leftOf("First code of the range:"));
    EXPECT_LT(leftOf("Left:"), leftOf("Code:"));
    user.press("Cancel");
}

TEST_P(Forms, AProcessRunsOffTheWindowsThreadAndIsCountedOnce)
{
    user.open([this] {
        ProcessDialog dialog(*host, "Process", "Process");
        dialog.onOk([&] {
            dialog.longWork("Working", [](db::Database& own) { own.insert(Article{.Id = 1}); });
            tell(information("Done"));
        });
        dialog.run();
    });
    scratch->insert(Article{.Id = 1});
    user.press("OK").expectMessage("already exists", "File Error").key("Ctrl+F8").key("F1");
    scratch->remove(Article{.Id = 1});
    user.press("OK").expectMessage("Done");
    EXPECT_THAT(host->calls, ElementsAre("opened", "Process:Access", "help Process", "closed"));
}

} // namespace

// A part that comes or goes moves nothing: the window keeps its room from the opening, across and down, and
// a part too tall for the screen leaves the buttons on it. The hint that a field gives finds room also in a
// window that touches the top of the screen: from the body, or beside the buttons.
TEST_P(Forms, KeepTheirButtonsInPlaceAndOnTheScreenWhilePartsComeAndGo)
{
    for (const bool resizable : {false, true}) {
        SCOPED_TRACE(resizable ? "resizable" : "fixed");
        user.open([this, resizable] {
            bool wide = false;
            bool tall = false;
            QString extra;
            QDate day;
            Dialog dialog(*host, "Parts", "Parts");
            Stack body{
                Row{dialog.checkBox("Wide", wide),
                    dialog.pane(Fields{{"Extra:", dialog.entry(extra).width(60)}}).visibleWhen([&] {
                        return wide;
                    })},
                dialog.checkBox("Tall", tall),
                dialog.pane(dialog.paragraph(QString("A line|").repeated(30))).visibleWhen([&] {
                    return tall;
                }),
                Fields{{"Day:", dialog.entry(day)}},
            };
            if (resizable)
                body.add(dialog.custom([] { return new QWidget; }));
            dialog.setBody(body);
            dialog.run();
        });
        const auto place = [] {
            return onWindowThread([] {
                const QWidget& ok = find("OK");
                return std::pair(QRect(ok.mapToGlobal(QPoint()), ok.size()), frontWindow().size());
            });
        };
        const QRect screen = onWindowThread([] { return frontWindow().screen()->availableGeometry(); });
        const auto [ok, size] = place();
        user.tick("Wide");
        EXPECT_EQ(place(), std::pair(ok, size));
        user.tick("Wide", false);
        EXPECT_EQ(place(), std::pair(ok, size));
        user.tick("Tall");
        EXPECT_TRUE(screen.contains(place().first)) << place().first.y();
        user.tick("Tall", false);
        EXPECT_EQ(place(), std::pair(ok, size));

        const QPoint opened = onWindowThread([] { return frontWindow().geometry().topLeft(); });
        moveToTheTopOfTheScreen();
        const auto [atTheTop, sizeAtTheTop] = place();
        user.type("Day:", "31-02-2017").key("Tab");
        EXPECT_THAT(user.texts(), Contains(support::Says("does not exist")));
        EXPECT_EQ(place().first, atTheTop);
        user.key("Ctrl+A").keys("01-02-2017").key("Tab");
        EXPECT_EQ(place(), std::pair(atTheTop, sizeAtTheTop));
        // It opens where it was last, and so where it came from.
        step([&] {
            QWidget& window = frontWindow();
            window.move(window.pos() + opened - window.geometry().topLeft());
        });
        user.press("Cancel");
    }
}

// The look at a hidden pane shows it as the window would: each field with its prompt, and what a rule of its
// own hides still hidden.
TEST_P(Forms, ShowAHiddenPaneForALookWithThePromptsOfItsFields)
{
    user.open([this] {
        QString extra;
        QString never;
        Dialog dialog(*host, "Panes", "Panes");
        dialog.setBody(dialog
                           .pane(Fields{{"Extra:", dialog.entry(extra)},
                                        {"Never:", dialog.entry(never).visibleWhen([] { return false; })}})
                           .visibleWhen([] { return false; }));
        dialog.run();
    });
    const auto shown = [] {
        QStringList shown;
        for (const QLabel* label : frontWindow().findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().endsWith(':'))
                shown << label->text();
        }
        return shown;
    };
    EXPECT_THAT(onWindowThread([&] {
                    auto& dialog = dynamic_cast<WindowDialog&>(frontWindow());
                    dialog.showPane(dialog.panes().front().widget, true);
                    return shown();
                }),
                ElementsAre("Extra:"));
    EXPECT_THAT(onWindowThread([&] {
                    auto& dialog = dynamic_cast<WindowDialog&>(frontWindow());
                    dialog.showPane(dialog.panes().front().widget, false);
                    return shown();
                }),
                IsEmpty());
    user.press("Cancel");
}

// A pane that sizes its window has no room kept for it: the window opens cut down to the rest, grows by the
// pane's height when it comes, downwards from where it stands, with the buttons going down by as much, and
// gets its size back when it goes. Any other pane has its room from the opening, and changes nothing.
TEST_P(Forms, GrowOnlyForAPaneThatSizesTheWindow)
{
    const auto open = [this](bool sizesWindow) {
        user.open([this, sizesWindow] {
            bool tall = false;
            Dialog dialog(*host, "Sized", "Sized");
            Pane& pane = dialog.pane(dialog.paragraph(QString("A line|").repeated(8))).visibleWhen([&] {
                return tall;
            });
            if (sizesWindow)
                pane.sizesWindow();
            dialog.setBody(
                Stack{dialog.checkBox("Tall", tall), pane, dialog.custom([] { return new QWidget; })});
            dialog.run();
        });
    };
    const auto place = [] {
        return onWindowThread([] {
            const QWidget& ok = find("OK");
            return std::pair(QRect(ok.mapToGlobal(QPoint()), ok.size()), frontWindow().size());
        });
    };
    const auto paneHeight = [] {
        return onWindowThread([] {
            for (const QLabel* label : frontWindow().findChildren<QLabel*>()) {
                if (label->text().startsWith("A line"))
                    return label->parentWidget()->height();
            }
            return 0;
        });
    };
    std::map<bool, std::pair<QSize, QSize>> sizes;
    for (const bool sizesWindow : {false, true}) {
        SCOPED_TRACE(sizesWindow ? "sizing" : "kept");
        open(sizesWindow);
        const auto [ok, size] = place();
        user.tick("Tall");
        const auto [okShown, sizeShown] = place();
        EXPECT_EQ(okShown, ok.translated(0, sizeShown.height() - size.height()));
        EXPECT_EQ(sizeShown.width(), size.width());
        if (sizesWindow) {
            EXPECT_GE(sizeShown.height() - size.height(), paneHeight());
        } else {
            EXPECT_EQ(sizeShown, size);
        }
        user.tick("Tall", false);
        EXPECT_EQ(place(), std::pair(ok, size));
        sizes[sizesWindow] = {size, sizeShown};
        user.press("Cancel");
    }
    // Cut down by the pane, and as tall with it as the window that keeps its room.
    EXPECT_LT(sizes[true].first.height(), sizes[false].first.height());
    EXPECT_EQ(sizes[true].second.height(), sizes[false].second.height());
}

// A note that shortens or empties while the window is used, as a list's data empties after its last row
// goes, gives none of its room away, so that nothing beside it moves; one that is empty at opening, as a
// rate period's dates are before a journal type is chosen, has the room of a usual note from the start.
TEST_P(Forms, KeepWhatStandsBesideANoteInPlaceWhenTheNoteEmptiesOrFills)
{
    for (const bool startsEmpty : {false, true}) {
        SCOPED_TRACE(startsEmpty ? "empty at opening" : "full at opening");
        user.open([this, startsEmpty] {
            bool empty = startsEmpty;
            Dialog dialog(*host, "Notes", "Notes");
            dialog.setBody(Stack{Row{Stack{dialog.entry(empty).width(8), dialog.note([&] {
                                               return empty ? QString() : "01-12-2026 sampai 31-12-2026  STD";
                                           })},
                                     dialog.checkBox("Empty", empty)}});
            dialog.run();
        });
        const auto place = [] { return placeOnScreen("Empty"); };
        const QRect before = place();
        user.tick("Empty", !startsEmpty);
        EXPECT_EQ(place(), before);
        user.press("Cancel");
    }
}

// A drop list whose choices follow another field, as a group's cost centers do, keeps the room of the longest
// text of the column it reads, also while it offers nothing, and so neither grows nor moves what stands
// beside it.
TEST_P(Forms, KeepWhatStandsBesideADropListInPlaceWhenItsChoicesChange)
{
    user.open([this] {
        bool grouped = false;
        bool other = false;
        QString center;
        Dialog dialog(*host, "Centers", "Centers");
        // As read from a column of 40 characters, of which the first group's names use a good part.
        Field& centers = dialog.dropList(center, [&] {
            Choices choices =
                grouped ? Choices{{"A", "Renovation of the second warehouse", true}} : Choices{};
            choices.longest = 40;
            return choices;
        });
        dialog.setBody(
            Stack{dialog.checkBox("Grouped", grouped), Row{centers, dialog.checkBox("Beside", other)}});
        dialog.run();
    });
    const auto place = [] { return placeOnScreen("Beside"); };
    const QRect before = place();
    user.tick("Grouped");
    EXPECT_EQ(place(), before);
    user.press("Cancel");
}

// A button whose caption turns keeps the room of its widest caption, so that what stands beside it stays
// where it was, from the first turn on.
TEST_P(Forms, KeepWhatStandsBesideATurningButtonInPlace)
{
    user.open([this] {
        bool posted = false;
        Window window(*host, "Turning", "Turning");
        Action& post = window.action([&] { return posted ? "Un&post All Lines" : "&Post"; })
                           .roomFor({"&Post", "Un&post All Lines"})
                           .does([&] { posted = !posted; });
        window.setButtons(Row{post, window.action("Preview")}, Row{window.closeButton()});
        window.run();
    });
    const auto place = [] { return placeOnScreen("Preview"); };
    const QRect before = place();
    user.press("Post");
    EXPECT_EQ(place(), before);
    user.press("Unpost All Lines");
    EXPECT_EQ(place(), before);
    user.press("Exit");
}

// A separator in a grid is a line of one pixel in the frame's colour, across every column, in the gap between
// the rows above and below it.
TEST_P(Forms, DrawASeparatorAcrossEveryColumnOfItsGrid)
{
    user.open([this] {
        QString first, second, under, last;
        Window window(*host, "Parted", "Parted");
        window.setBody(Grid{Row{window.label("Above:"), window.entry(first).width(8), window.entry(second)},
                            window.rule(), Row{window.label("Below:"), window.entry(under).width(4)},
                            Row{window.label("Last:"), window.entry(last).width(4)}});
        window.setButtons(Row{}, Row{window.closeButton()});
        window.run();
    });
    const auto [rule, colour] = onWindowThread([] {
        QFrame* line = nullptr;
        for (QFrame* frame : frontWindow().findChildren<QFrame*>())
            line = frame->property("role") == "rule" ? frame : line;
        if (!line)
            return std::pair(QRect(), QColor());
        return std::pair(QRect(line->mapToGlobal(QPoint()), line->size()),
                         line->grab().toImage().pixelColor(line->width() / 2, 0));
    });
    const auto placeOfLabel = [](const QString& text) {
        return onWindowThread([&] {
            for (const QLabel* label : frontWindow().findChildren<QLabel*>()) {
                if (label->text() == text)
                    return QRect(label->mapToGlobal(QPoint()), label->size());
            }
            return QRect();
        });
    };
    const QRect above = placeOfLabel("Above:");
    const QRect below = placeOfLabel("Below:");
    EXPECT_EQ(rule.height(), 1);
    EXPECT_EQ(rule.left(), above.left());
    EXPECT_GE(rule.right(), onWindowThread([] {
                  int right = 0;
                  for (const QLineEdit* edit : frontWindow().findChildren<QLineEdit*>())
                      right = std::max(right, edit->mapToGlobal(QPoint(edit->width() - 1, 0)).x());
                  return right;
              }));
    EXPECT_GT(rule.top(), above.bottom());
    EXPECT_LT(rule.bottom(), below.top());
    // It lies in the usual gap between two rows, and so costs the window no height.
    EXPECT_EQ(below.top() - above.bottom(), placeOfLabel("Last:").top() - below.bottom());
    EXPECT_EQ(colour, QColor("#d5dbe1"));
    user.press("Exit");
}

// Accepting a field does not send the focus ahead over other fields that take it, so that Tab goes on in
// the window's order, though it may send it on to the next field that does; a refusal and the OK pass still
// take the focus where they need it.
TEST_P(Forms, LetTabFollowTheOrderOfTheControls)
{
    user.open([this] {
        QString kind, first, second, last;
        Dialog dialog(*host, "Order", "Order");
        const auto open = [&] { return kind != "N"; };
        Field& lastField = dialog.entry(last).required();
        Field& firstField = dialog.entry(first).enabledWhen(open);
        Field& kindField =
            dialog.dropList(kind, {{"G", "Goods"}, {"S", "Service"}, {"N", "None"}, {"R", "Rental"}});
        kindField.onAccept([&] {
            if (kind == "R")
                dialog.focusAhead(lastField);
            else
                dialog.focus(kind == "G" ? firstField : lastField);
        });
        Field& secondField = dialog.entry(second).enabledWhen(open).onAccept([&] {
            if (second == "?")
                dialog.refuse(kindField);
        });
        dialog.setBody(Fields{
            {"Kind:", kindField}, {"First:", firstField}, {"Second:", secondField}, {"Last:", lastField}});
        dialog.run();
    });
    // The next field, and the next over fields that are shut, are where the user would go anyway.
    user.choose("Kind:", "Goods");
    EXPECT_EQ(user.focused(), "First:");
    user.choose("Kind:", "None");
    EXPECT_EQ(user.focused(), "Last:");
    user.choose("Kind:", "Service");
    EXPECT_EQ(user.focused(), "Kind:");
    // A move that the window prescribes goes where it is sent.
    user.choose("Kind:", "Rental");
    EXPECT_EQ(user.focused(), "Last:");
    user.choose("Kind:", "Service").key("Tab");
    EXPECT_EQ(user.focused(), "First:");
    user.type("Second:", "?");
    EXPECT_EQ(user.focused(), "Kind:");
    user.type("Second:", "x").press("OK");
    EXPECT_EQ(user.focused(), "Last:");
    user.press("Cancel");
}

// A server that stops and starts again: the action that meets the stop is refused once, and once the server
// is back the next action works, judged on the window's state read afresh. Meanwhile the window says in the
// user's language why it shows what it read last, without the driver's words or the address of the books.
TEST_P(Forms, GoOnOnceTheServerIsBack)
{
    if (engine() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "Only a server stops.";
    step([] { addTranslations(app::translationBlock()); });
    const auto english = qScopeGuard([] { step([] { clearTranslations(); }); });
    scratch->put(Article{.Id = 1, .Code = "A"});
    user.open([this] {
        Window window(*host, "Stock", "Stock");
        List<Article>& rows = window.list<Article>();
        rows.column("Code", &Article::Code);
        window.setBody(rows);
        Action& add = window.action("&Add").enabledWhen(rows.hasRow()).does([&] {
            const Article last = rows.highlighted();
            window.db().put(Article{.Id = last.Id + 1, .Code = last.Code + "+"});
        });
        window.setButtons(add, window.closeButton());
        window.run();
    });
    const QString books = '"' + scratch->value<QString>("SELECT current_database()") + '"';
    const int process = onWindowThread([this] { return host->db().value<int>("SELECT pg_backend_pid()"); });
    // The server stops for these books alone: no connection is let in, and the window's is cut.
    db::Database server({qEnvironmentVariable("TARNE_TEST_POSTGRES")});
    server.execute("ALTER DATABASE " + books + " ALLOW_CONNECTIONS false");
    server.execute(db::Sql("SELECT pg_terminate_backend(?, 10000)", process));
    user.press("Add").expectMessage("Basis data tidak dapat dihubungi.");
    const QStringList shown = user.texts();
    EXPECT_THAT(shown, Contains("Basis data tidak dapat dihubungi.")) << shown.join('\n').toStdString();
    EXPECT_THAT(shown.join('\n').toStdString(),
                testing::Not(testing::HasSubstr(books.mid(1, books.size() - 2).toStdString())));
    // Meanwhile another workstation, still connected, changes the row that the window shows.
    scratch->put(Article{.Id = 1, .Code = "B"});
    server.execute("ALTER DATABASE " + books + " ALLOW_CONNECTIONS true");
    user.press("Add");
    EXPECT_THAT(user.rows(), ElementsAre("B", "B+"));
    user.press("Exit");
}
