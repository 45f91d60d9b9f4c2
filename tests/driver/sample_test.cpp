/*
 * Prepares the fixtures that look at windows over the sample company. The company is written to a
 * scratch database first, and the user then signs on to that same database by its location, so the
 * windows read what the test's own connection wrote.
 */
#include "driver/sample_test.h"

#include "app/sample/sample_company.h"
#include "app/translation_block.h"
#include "driver/looks.h"
#include "driver/window_test.h"
#include "driver/window_thread.h"
#include "ui/translator.h"
#include "vanto/frame/exports.h"

namespace driver {

// The user is declared after the scratch database and so is destroyed before it: the windows close
// and the user signs off while the database still exists.
SampleCompanyTest::SampleCompanyTest() : scratch_(windowEngine(), books::schema())
{
    const QString supervisor = app::createSampleCompany(
        db(), {.LoginID = "SUPER", .SecurityLevel = books::KXUser::supervisorLevel}, "secret");
    user.signOn(scratch_.location(), supervisor);
}

void SampleCompanyTest::speakIndonesian()
{
    step([] {
        ui::clearTranslations();
        ui::addTranslations(app::translationBlock());
        vanto::VANTOTRANSLATOR();
    });
}

LooksTest::LooksTest()
{
    if (GetParam() == "Indonesian")
        speakIndonesian();
}

// The language goes into the picture's name, so the two runs of a test do not overwrite each
// other's pictures.
void LooksTest::look(const QString& name)
{
    for (const QString& fault : faultsOfEveryLook(name + '-' + GetParam()))
        faults << name + ": " + fault;
}

} // namespace driver
