#pragma once

#include "books/schema/schema.h"
#include "driver/user.h"
#include "support/scratch_database.h"

namespace driver {

/// The fixture of looking at windows as a newcomer first meets them: the sample company, with its supervisor
/// SUPER signed on in the sample's present month, and the windows in English until told otherwise.
class SampleCompanyTest : public testing::Test {
protected:
    SampleCompanyTest();

    /// The test's own connection. The windows have another.
    db::Database& db() const { return *scratch_; }
    /// From here on the windows speak Indonesian, as after choosing it at sign-on.
    void speakIndonesian();

private:
    support::ScratchDatabase scratch_;

protected:
    User user;
};

/// Each test runs in English and in Indonesian, and gathers the faults of the windows that it looks at.
class LooksTest : public SampleCompanyTest, public testing::WithParamInterface<QString> {
protected:
    LooksTest();

    /// The front window's faults on every tab, each behind the name.
    void look(const QString& name);

    QStringList faults;
};

} // namespace driver

/// Runs the tests of a LooksTest in both languages.
#define LOOKS_IN_BOTH_LANGUAGES(Fixture)                                                                     \
    INSTANTIATE_TEST_SUITE_P(, Fixture, testing::Values("English", "Indonesian"),                            \
                             [](const auto& language) { return language.param.toStdString(); })
