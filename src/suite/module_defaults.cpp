/*
 * Loads and stores a user's module defaults key by key, each through loadPreference() or
 * storePreference(), which choose between the login's preserved values and an INI file by one
 * configuration number. One table of keys serves both directions for the text defaults, while the
 * two switches travel as "0" or "1". The transfer switch also has functions of its own, and the
 * bulk functions go through them, so both ways share one key and one format.
 */
#include "suite/module_defaults.h"

#include "suite/ini_file.h"
#include "suite/settings.h"

namespace suite {
namespace {

bool keptPerLogin(db::Database& db)
{
    return configNumber(db, "RUV_UserLimited") == 1;
}

Preference moduleDefault(const char* key)
{
    return {"GL.INI", "Preserved", key};
}

bool loadSwitch(db::Database& db, const Login& login, const char* key, bool inForce)
{
    // Only a text that reads as the number 1 means on. toInt() gives 0 for an empty or non-numeric
    // text, so such a value loads as off.
    return loadPreference(db, login, moduleDefault(key), QString::number(inForce)).toInt() == 1;
}

constexpr const char* transferKey = "GL:Trf_after_Post";
constexpr const char* approveKey = "Glo:GLImmediateApprove";

constexpr struct {
    const char* key;
    // A pointer to the member lets one loop read and write all the texts.
    QString ModuleDefaults::*member;
    // The longest text that loading keeps: with 5, "GENERAL" loads as "GENER". Storing does not
    // cut.
    int width;
} textDefaults[] = {
    {"Glo:GLDefaultJournalType", &ModuleDefaults::GLDefaultJournalType, 5},
    {"Glo:DefaultBatchID", &ModuleDefaults::DefaultBatchID, 10},
    {"Glo:fGLCOAFormType", &ModuleDefaults::fGLCOAFormType, 1},
    {"Glo:CCFormType", &ModuleDefaults::CCFormType, 1},
};

} // namespace

QString loadPreference(db::Database& db, const Login& login, const Preference& preference,
                       const QString& inForce, const QString& missingOnMachine)
{
    if (keptPerLogin(db))
        return GETPRESERVED(db, login.CurrentLogin, preference.key, inForce, preference.section);
    return IniFile(preference.iniFile).read(preference.section, preference.key, missingOnMachine);
}

void storePreference(db::Database& db, const Login& login, const Preference& preference, const QString& value)
{
    if (keptPerLogin(db))
        SETPRESERVED(db, login.CurrentLogin, preference.key, value, preference.section);
    else
        IniFile(preference.iniFile).write(preference.section, preference.key, value);
}

ModuleDefaults loadDefaults(db::Database& db, const Login& login)
{
    ModuleDefaults defaults;
    defaults.Trf_after_Post = loadTransferAfterPost(db, login);
    for (const auto& [key, member, width] : textDefaults)
        defaults.*member = loadPreference(db, login, moduleDefault(key), login.defaults.*member).left(width);
    defaults.GLImmediateApprove = loadSwitch(db, login, approveKey, login.defaults.GLImmediateApprove);
    return defaults;
}

void storeDefaults(db::Database& db, const Login& login, const ModuleDefaults& defaults)
{
    // One transaction holds all the values, so those that go to the database are stored together.
    db.transact([&] {
        storeTransferAfterPost(db, login, defaults.Trf_after_Post);
        for (const auto& text : textDefaults)
            storePreference(db, login, moduleDefault(text.key), defaults.*text.member);
        storePreference(db, login, moduleDefault(approveKey), QString::number(defaults.GLImmediateApprove));
    });
}

bool loadTransferAfterPost(db::Database& db, const Login& login)
{
    return loadSwitch(db, login, transferKey, login.defaults.Trf_after_Post);
}

void storeTransferAfterPost(db::Database& db, const Login& login, bool transfer)
{
    storePreference(db, login, moduleDefault(transferKey), QString::number(transfer));
}

} // namespace suite
