/*
 * Checks how texts are translated by a table of English and Indonesian pairs: whole texts,
 * patterns with placeholders, and words that have several senses. The tests pack their pairs into
 * a block, hand it to addTranslations() and compare what translated() returns. The last test opens
 * a dialog to see which choices get translated. The table is shared by the whole process, so each
 * test has to leave it cleared.
 */
#include "driver/widgets.h"
#include "ui/shop.h"
#include "ui/translator.h"

namespace {

using namespace driver;
using namespace ui;
using shop::Article;

/// The block that the build packs from a table of pairs.
QByteArray blockOf(const std::vector<std::pair<QString, QString>>& pairs)
{
    // The block starts with the number of pairs in two bytes, low byte first. Each text follows as
    // one length byte and its Latin-1 characters, English before translation. The single pair TO
    // and KE gives 1, 0, 2, T, O, 2, K, E. A text can therefore have at most 255 characters, and a
    // block at most 65,535 pairs.
    QByteArray block;
    block += char(pairs.size() % 256);
    block += char(pairs.size() / 256);
    for (const auto& [english, translation] : pairs) {
        for (const QString& text : {english, translation}) {
            block += char(text.size());
            block += text.toLatin1();
        }
    }
    return block;
}

class Translator : public testing::Test {
protected:
    Translator()
    {
        // A backtick parts a word from its sense. What stands for %1 is put in unchanged, while
        // %W1 has its words translated too. A translation may name its placeholders in another
        // order than the English does.
        addTranslations(blockOf({{"TO", "SAMPAI"},
                                 {"TO`destination", "KE"},
                                 {"Open", "Dibuka"},
                                 {"Cash", "Kas"},
                                 {"Update %1", "Ubah %1"},
                                 {"Update Inter-entity Account", "Ubah Perkiraan Antar Entitas"},
                                 {"Update Account %1", "Ubah Perkiraan %1"},
                                 {"Rate (%1)", "Kurs (%1)"},
                                 {"Account %1 is used by %2.", "%2 memakai perkiraan %1."},
                                 {"%1 is used by %2.", "%W1 dipakai oleh %W2."},
                                 {"Currency", "Mata uang"},
                                 {"Cost center group", "Grup pusat biaya"},
                                 {"exchange rates", "kurs"},
                                 {"&Post", "&Posting"}}));
    }
    ~Translator() override { clearTranslations(); }
};

TEST_F(Translator, TranslatesTheSystemsPartOfAComposedTextAndNeverItsData)
{
    // Several entries can fit one text, and the closest wins: an exact text before a pattern, and
    // Update Account %1 before Update %1, so that 1101 alone is left as data. A pattern has to fit
    // to the last character: without its full stop, the sentence about account 1101 stays English.
    // Words that the table lacks, like journal lines, stay as they are.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Update Segment 01", "Ubah Segment 01"},
        // A name in the books that happens to be a word of the table stays as it was stored.
        {"Update Cash", "Ubah Cash"},
        {"Update Inter-entity Account", "Ubah Perkiraan Antar Entitas"},
        {"Update Account 1101", "Ubah Perkiraan 1101"},
        {"Rate (IDR)", "Kurs (IDR)"},
        {"Account 1101 is used by journal GJ-01.", "journal GJ-01 memakai perkiraan 1101."},
        {"Account 1101 is used by journal GJ-01", "Account 1101 is used by journal GJ-01"},
        {"&Post", "&Posting"},
        {"Post", "Posting"},
        // Where the program put words in, as the database's refusals name their tables, those are translated
        // and the key after them is kept.
        {"Currency IDR is used by exchange rates.", "Mata uang IDR dipakai oleh kurs."},
        {"Cost center group 3 is used by journal lines.", "Grup pusat biaya 3 dipakai oleh journal lines."},
        {"Currency is used by exchange rates.", "Mata uang dipakai oleh kurs."},
    };
    for (const auto& [english, expected] : cases)
        EXPECT_EQ(translated(english), expected) << english.toStdString();

    // A table given again, or a later one, replaces a pattern as it replaces any other text.
    addTranslations(blockOf({{"Update %1", "Perbarui %1"}}));
    EXPECT_EQ(translated("Update Segment 01"), "Perbarui Segment 01");
}

TEST_F(Translator, TellsTheSensesOfAWordApart)
{
    EXPECT_EQ(translated("TO"), "SAMPAI");
    EXPECT_EQ(translated(inSense("TO", "destination")), "KE");
    // A closing colon is set aside for the search and put back; an Alt key mark is dropped where
    // the translation has none.
    EXPECT_EQ(translated("TO:"), "SAMPAI:");
    EXPECT_EQ(translated("&TO"), "SAMPAI");
    // A sense that the table lacks falls back on the word.
    EXPECT_EQ(translated(inSense("Open", "outstanding")), "Dibuka");
    // Both the mark of the Alt key and the sense are removed, so neither reaches the screen.
    EXPECT_EQ(withoutAltKey(inSense("&Open", "outstanding")), "Open");
    clearTranslations();
    // Even with no table the sense must not show, and a pattern comes back with its placeholder.
    EXPECT_EQ(translated(inSense("TO", "destination")), "TO");
    EXPECT_EQ(translated("Update %1"), "Update %1");
}

using DropLists = shop::Test;
ON_BOTH_ENGINES(DropLists);

// Cash is both a fixed choice and a stored name, and the table translates it. Only the fixed
// choice may become Kas, whether a list gets its choices at once or from a function.
TEST_P(DropLists, TranslateTheirOwnTextsButNotTheBooks)
{
    addTranslations(blockOf({{"Goods", "Barang"}, {"Cash", "Kas"}}));
    scratch->put(Article{.Id = 1, .Code = "C", .Name = "Cash"});
    user.open([this] {
        QString kind;
        QString name;
        QString read;
        QString readName;
        QString pick;
        Dialog dialog(*host, "Choose", "Choose");
        const auto names = [this] {
            return choicesOf(host->db().all<Article>(), &Article::Name, &Article::Name);
        };
        const auto goods = [] { return Choices{{"G", "Goods"}}; };
        // The third value of a choice, true for Cash among the radio buttons, marks its text as
        // data to be left alone.
        dialog.setBody(Fields{{"Kind:", dialog.dropList(kind, Choices{{"G", "Goods"}, {"C", "Cash"}})},
                              {"Name:", dialog.dropList(name, names())},
                              {"Read:", dialog.dropList(read, goods)},
                              {"Read name:", dialog.dropList(readName, names)},
                              {"Pick:", dialog.radios(pick, Choices{{"G", "Goods"}, {"C", "Cash", true}})}});
        dialog.run();
    });
    EXPECT_THAT(user.choices("Kind:"), testing::ElementsAre("Barang", "Kas"));
    EXPECT_THAT(user.choices("Name:"), testing::ElementsAre("Cash"));
    EXPECT_THAT(user.choices("Read:"), testing::ElementsAre("Barang"));
    EXPECT_THAT(user.choices("Read name:"), testing::ElementsAre("Cash"));
    // The radio buttons show Barang and Cash; Kas would mean that the mark on the second one was
    // ignored.
    EXPECT_THAT(user.texts(), testing::AllOf(testing::IsSupersetOf({"Barang", "Cash"}),
                                             testing::Not(testing::Contains("Kas"))));
    user.press("Cancel");
    // This fixture does not clear the table itself, unlike Translator above. A failed EXPECT does
    // not end the test, so this line is still reached.
    clearTranslations();
}

} // namespace
