#include "driver/looks.h"
#include "driver/sample_test.h"
#include "vanto/journals/entry/exports.h"

namespace {

class PlacesLooks : public driver::LooksTest {};

LOOKS_IN_BOTH_LANGUAGES(PlacesLooks);

// A window opened again for the same work opens where it was, with its buttons where they were: the journal
// list, and the window of its rights.
TEST_P(PlacesLooks, AWindowOpenedForTheSameWorkKeepsItsPlace)
{
    QList<QStringList> lists;
    QList<QStringList> rights;
    for (int time = 0; time < 4; ++time) {
        user.open([] { vanto::TJOURNALHDR(); });
        look("journal list");
        lists << driver::placesOfTheButtons();
        user.key("Ctrl+F8");
        look("rights");
        rights << driver::placesOfTheButtons();
        user.press("Cancel").press("Exit");
    }
    for (const auto& [name, places] : {std::pair{"the journal list", lists}, {"its rights", rights}}) {
        for (const QStringList& place : places)
            EXPECT_EQ(place, places.front()) << name;
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
