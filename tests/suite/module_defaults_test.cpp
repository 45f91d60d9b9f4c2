/*
 * Checks that posting defaults and the transfer flag survive a store and a load, either shared by
 * logins or kept for each one as a setting decides. Also checks that the ini file keeps lines it
 * was not asked to change. The ini file is opened by a bare name, so the fixture moves the process
 * into an empty temporary folder first and back afterwards.
 */
#include "books/schema/schema.h"
#include "suite/ini_file.h"
#include "suite/module_defaults.h"
#include "suite/settings.h"
#include "support/matchers.h"
#include "support/scratch_database.h"

#include <QDir>
#include <QTemporaryDir>

namespace suite {
namespace {

class StoredDefaults : public testing::Test {
protected:
    StoredDefaults() { QDir::setCurrent(folder.path()); }
    ~StoredDefaults() override { QDir::setCurrent(formerFolder); }

    // Initialised before the constructor body changes the directory, so it holds the original one.
    const QString formerFolder = QDir::currentPath();
    QTemporaryDir folder;
    support::ScratchDatabase scratch{db::Engine::SQLite, books::schema()};
    db::Database& db = *scratch;
    const Login ani{.CurrentLogin = "ANI", .defaults = {"AJ", "AUX", "D", "2", true, false}};
    const Login budi{.CurrentLogin = "BUDI"};
    const ModuleDefaults chosen{"GJ", "MAIN", "L", "1", false, true};
};

TEST_F(StoredDefaults, PerMachineTheyAreSharedAndMissingOnesAreZero)
{
    EXPECT_EQ(loadDefaults(db, ani), (ModuleDefaults{"0", "0", "0", "0", false, false}));
    storeDefaults(db, ani, chosen);
    EXPECT_EQ(loadDefaults(db, budi), chosen);
}

TEST_F(StoredDefaults, PerLoginTheyAreKeptApartAndMissingOnesStayInForce)
{
    SETCONFIG(db, "RUV_UserLimited", "1");
    storeDefaults(db, budi, chosen);
    EXPECT_EQ(loadDefaults(db, budi), chosen);
    // ANI has stored nothing, so the defaults carried by the login come back unchanged.
    EXPECT_EQ(loadDefaults(db, ani), ani.defaults);
    EXPECT_TRUE(QDir().isEmpty());
}

TEST_F(StoredDefaults, AnIniFileKeepsItsOtherLinesAndItsSpelling)
{
    QFile file("gl.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; by hand\r\n[preserved]\r\ngl:trf_after_post = 1\r\n\r\n[Other]\r\nGlo:CCFormType=1\r\n");
    file.close();
    EXPECT_TRUE(loadTransferAfterPost(db, ani));
    // CCFormType stands under [Other], so it does not count here and reads as "0".
    EXPECT_EQ(loadDefaults(db, ani).CCFormType, "0");

    storeTransferAfterPost(db, ani, false);
    // The line break in the value becomes a space; kept as it is, "[Other]" would begin a section
    // of its own.
    IniFile("GL.INI").write("Preserved", "Glo:A b", "x=y\n[Other]");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(
        file.readAll().toStdString(),
        "; by hand\n[preserved]\nGL:Trf_after_Post=0\nGlo:A b=x=y [Other]\n\n[Other]\nGlo:CCFormType=1\n");
    EXPECT_THAT(support::errorOf([] { IniFile("no/such/GL.INI").write("A", "b", "c"); }),
                support::Says("cannot be written"));
}

} // namespace
} // namespace suite
