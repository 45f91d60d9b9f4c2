#pragma once

// The segments of the account code and their values.

#include "books/records/record.h"

#include <array>

namespace books {

inline constexpr int maxSegments = 10;

/// The one row has the NamesID 1. Each segment has a name, a length, and a flag that its values must be
/// listed.
struct GLTableNames {
    int NamesID = 0;
    /// The number of segments.
    int NOS = 0;
    /// The segment that holds the entity; any number outside 1 to 10 means none.
    int ENTS = 0;
    QString SEGMENT01;
    int LS01 = 0;
    QString SEGMENT02;
    int LS02 = 0;
    QString SEGMENT03;
    int LS03 = 0;
    QString SEGMENT04;
    int LS04 = 0;
    QString SEGMENT05;
    int LS05 = 0;
    QString SEGMENT06;
    int LS06 = 0;
    QString SEGMENT07;
    int LS07 = 0;
    QString SEGMENT08;
    int LS08 = 0;
    QString SEGMENT09;
    int LS09 = 0;
    QString SEGMENT10;
    int LS10 = 0;
    bool S01_ = false;
    bool S02_ = false;
    bool S03_ = false;
    bool S04_ = false;
    bool S05_ = false;
    bool S06_ = false;
    bool S07_ = false;
    bool S08_ = false;
    bool S09_ = false;
    bool S10_ = false;

    static const db::Table& table();
    bool operator==(const GLTableNames&) const = default;
};

/// The members of segments 1 to 10, for loops.
inline constexpr std::array segmentNames{
    &GLTableNames::SEGMENT01, &GLTableNames::SEGMENT02, &GLTableNames::SEGMENT03, &GLTableNames::SEGMENT04,
    &GLTableNames::SEGMENT05, &GLTableNames::SEGMENT06, &GLTableNames::SEGMENT07, &GLTableNames::SEGMENT08,
    &GLTableNames::SEGMENT09, &GLTableNames::SEGMENT10};
inline constexpr std::array segmentLengths{
    &GLTableNames::LS01, &GLTableNames::LS02, &GLTableNames::LS03, &GLTableNames::LS04, &GLTableNames::LS05,
    &GLTableNames::LS06, &GLTableNames::LS07, &GLTableNames::LS08, &GLTableNames::LS09, &GLTableNames::LS10};
inline constexpr std::array segmentValidations{
    &GLTableNames::S01_, &GLTableNames::S02_, &GLTableNames::S03_, &GLTableNames::S04_, &GLTableNames::S05_,
    &GLTableNames::S06_, &GLTableNames::S07_, &GLTableNames::S08_, &GLTableNames::S09_, &GLTableNames::S10_};

/// A row of any of the tables GLSegment01 to GLSegment10.
struct GLSegment {
    QString ID;
    QString Description;

    /// The table of segment 1 to 10. Read and write through the Database calls that take a table.
    static const db::Table& table(int segment);
    /// Describes the columns, which are the same in all ten; as a table it is segment 1's.
    static const db::Table& table();
    bool operator==(const GLSegment&) const = default;
};

std::vector<const db::Table*> segmentTables();

} // namespace books
