#pragma once

#include <QString>

#include <gmock/gmock.h>

namespace support {

/// HasSubstr for a QString: `EXPECT_THAT(errorOf(work), Says("must not overlap"))`.
MATCHER_P(Says, words, "")
{
    return arg.contains(words);
}

} // namespace support
