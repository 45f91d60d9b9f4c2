/*
 * Checks how records travel between C++ structs and their tables: storing, reading back, updating,
 * removing, and the wording of refusals. Tests put Currency and Account rows into the fixture's
 * database and then compare whole records or single columns. A currency goes in before an account
 * that names it, as the reference demands. NamedAccount shows how a record can extend another's
 * table with joined and computed columns.
 */
#include "db/shop.h"

namespace shop {
namespace {

using testing::ElementsAre;

class Records : public Shop {};
ON_BOTH_ENGINES(Records);

TEST_P(Records, EveryTypeComesBackUnchanged)
{
    database.insert(Currency{"USD", "Dollar"});
    // Each field differs from its default, so one that got lost on the way would show. The balance
    // has 19 digits, more than a double can carry, and would change if it passed through one.
    const Account full{-7,
                       "Kas é😀",
                       "USD",
                       Decimal::of("900000000000000.0001"),
                       1.0 / 3,
                       Side::Credit,
                       QDate(2017, 8, 8),
                       QTime(23, 59, 1),
                       QDateTime({2017, 8, 8}, {1, 2, 3, 450}),
                       true};
    const Account empty{1};
    database.insert(full);
    database.insert(empty);

    EXPECT_THAT(database.all<Account>(), ElementsAre(full, empty));
    // An empty CurrencyID is kept as NULL, since '' would have to exist in Currency, while an
    // empty Code, which is NOT NULL, is kept as ''.
    EXPECT_THAT(database.values<int>(
                    "SELECT ID FROM Account WHERE CurrencyID IS NULL AND Opened IS NULL AND Code = ''"),
                ElementsAre(1));
    // The two records differ in every column, so each condition must find exactly one. For the
    // empty record's Opened this needs a test for NULL, as = NULL matches no row.
    for (const db::Column& column : Account::table().columns) {
        for (const Account& account : {full, empty})
            EXPECT_THAT(database.all<Account>(is(column, column.get(&account))), ElementsAre(account))
                << column.name.toStdString();
    }
}

TEST_P(Records, AnUpdateLeavesWhatOthersChangedMeanwhile)
{
    const Account read{1, "Cash"};
    database.insert(read);
    db::connectAgain(database)->execute("UPDATE Account SET Blocked = 1");

    Account edited = read;
    // The row is sought by the key in read, 1, and moves to 2. Blocked is equal in read and
    // edited, so it is not written and the other connection's 1 survives.
    edited.ID = 2;
    edited.Balance = 5;
    database.update(read, edited);

    edited.Blocked = true;
    EXPECT_THAT(database.all<Account>(), ElementsAre(edited));
}

TEST_P(Records, PutInsertsOrOverwrites)
{
    database.put(Currency{"USD", "Dolar"});
    database.put(Currency{"USD", "Dollar"});
    EXPECT_THAT(database.values<QString>("SELECT Description FROM Currency"), ElementsAre("Dollar"));
}

TEST_P(Records, TrailingBlanksAreNeitherStoredNorCounted)
{
    // Six characters fit a width of 3 because the four trailing blanks do not count. The blank
    // before a is kept.
    database.insert(Currency{"US    ", " a "});
    // The blank after "of" survives, so it is the stored result that loses its trailing blanks and
    // not each bound value.
    database.execute(Sql("INSERT INTO Currency VALUES (?, ? || ?)", "EU ", "Copy of ", "it "));
    EXPECT_THAT(
        database.values<QString>("SELECT CurrencyID || '/' || Description || '/' FROM Currency ORDER BY 1"),
        ElementsAre("EU/Copy of it/", "US/ a/"));
    EXPECT_TRUE(database.find<Currency>("US "));
}

// Both arguments settle T, so the value must have exactly the field's type. The account is taken
// by value, which leaves the caller's own as it was.
template <class T>
Account with(Account account, T Account::*member, T value)
{
    account.*member = value;
    return account;
}

TEST_P(Records, RefusalsAreToldInWordsAndChangeNothing)
{
    const Currency dollar{"USD", "Dollar"}, euro{"EUR"};
    const Account cash{1, "Cash", "USD"};
    database.insert(dollar);
    database.insert(cash);

    using Kind = db::Error::Kind;
    // Each case starts from the same two rows, as those before it changed nothing. Euro is not
    // stored, which makes it Gone even for an update that alters nothing. Cash with seven digits
    // added has 11 characters, one more than Code holds.
    const std::tuple<std::function<void()>, Kind, QString> cases[] = {
        {[&] { database.insert(dollar); }, Kind::Duplicate, "Currency USD already exists."},
        {[&] {
             database.insert(Account{2, "Cash"});
         },
         Kind::Duplicate, "Account Cash already exists."},
        {[&] { database.remove(dollar); }, Kind::InUse, "Currency USD is used by accounts."},
        {[&] { database.update(dollar, euro); }, Kind::InUse, "Currency USD is used by accounts."},
        {[&] { database.execute("DELETE FROM Currency"); }, Kind::InUse, "Currency USD is used by accounts."},
        {[&] {
             database.insert(Account{2, "Bank", "EUR"});
         },
         Kind::NoReference, "Currency EUR does not exist."},
        {[&] {
             // The parenthesis inside the key has to come through whole in the message.
             database.update(cash, Account{1, "Cash", "E)R"});
         },
         Kind::NoReference, "Currency E)R does not exist."},
        {[&] { database.insert(Currency{"EURO"}); }, Kind::Invalid,
         "Currency: CurrencyID can hold at most 3 characters."},
        {[&] { database.update(cash, with(cash, &Account::Opened, QDate(10000, 1, 1))); }, Kind::Invalid,
         "Account: Opened cannot lie past the year 9999."},
        {[&] { database.update(cash, with(cash, &Account::Changed, QDate(10000, 1, 1).startOfDay())); },
         Kind::Invalid, "Account: Changed cannot lie past the year 9999."},
        {[&] { database.execute("UPDATE Account SET Code = Code || '1234567'"); }, Kind::Invalid,
         "A text is too long to be stored."},
        {[&] { database.execute("UPDATE Account SET Blocked = 2"); }, Kind::Invalid,
         "A value is not one that the database allows."},
        {[&] { database.execute("UPDATE Account SET Code = NULL"); }, Kind::Invalid,
         "A required value is missing."},
        {[&] { database.insert(Currency{QString("A") + QChar::Null}); }, Kind::Invalid,
         "A text holds a character that cannot be stored."},
        {[&] { database.remove(euro); }, Kind::Gone, "Currency EUR no longer exists."},
        {[&] { database.update(euro, euro); }, Kind::Gone, "Currency EUR no longer exists."},
        {[&] { database.update(euro, dollar); }, Kind::Gone, "Currency EUR no longer exists."},
        {[&] { database.reread(euro); }, Kind::Gone, "Currency EUR no longer exists."},
    };
    for (const auto& [work, kind, message] : cases) {
        try {
            work();
            ADD_FAILURE() << "Not refused: " << message.toStdString();
        } catch (const db::Error& error) {
            EXPECT_EQ(error.message(), message) << error.detail().toStdString();
            EXPECT_EQ(error.kind(), kind) << error.what();
        }
    }
    EXPECT_THAT(database.values<QString>("SELECT CurrencyID FROM Currency"), ElementsAre("USD"));
    EXPECT_THAT(database.all<Account>(), ElementsAre(cash));
}

struct NamedAccount : Account {
    bool Foreign = false;
    QString Description;

    static const db::Table& table()
    {
        using R = NamedAccount;
        // Of the three columns given, Code replaces the inherited one and two are new. The LEFT
        // JOIN keeps accounts without a currency, whose Description is then NULL. Foreign is
        // quoted because it is a reserved word in SQL.
        static const db::Table table = Account::table().joined(
            "NamedAccount",
            "SELECT a.*, c.Description, a.CurrencyID IS NOT NULL AS \"Foreign\" FROM Account a LEFT JOIN Currency c USING (CurrencyID)",
            {COLUMN(Code).width(5), COLUMN(Foreign), COLUMN(Description).nullable()});
        return table;
    }
};

TEST_P(Records, ADerivedRecordReadsItsJoinedColumns)
{
    database.insert(Currency{"USD", "Dollar"});
    database.insert(Account{1, "Bank", "USD"});
    database.insert(Account{.ID = 2, .Code = "Cash", .Blocked = true});

    const auto bank = database.get<NamedAccount>(1);
    EXPECT_EQ(bank.Description, "Dollar");
    EXPECT_TRUE(bank.Foreign);
    EXPECT_FALSE(bank.Blocked);
    // Cash has no currency, so its joined Description is NULL, and a comparison with an empty text
    // has to find it.
    EXPECT_EQ(database
                  .first<NamedAccount>(db::is(&NamedAccount::Description, "") &&
                                       db::is(&NamedAccount::Blocked, true))
                  .value()
                  .Code,
              "Cash");
    EXPECT_EQ(NamedAccount::table().columns.size(), Account::table().columns.size() + 2);
}

} // namespace
} // namespace shop
