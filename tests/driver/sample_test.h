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

} // namespace driver
