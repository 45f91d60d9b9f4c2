#include "books/records/segments.h"

namespace books {

const db::Table& GLTableNames::table()
{
    using R = GLTableNames;
    static const db::Table table{
        "GLTableNames", "Segmentation", "segmentations", {COLUMN(NamesID).key(), COLUMN(NOS),
                                                          COLUMN(ENTS),          COLUMN(SEGMENT01).width(25),
                                                          COLUMN(LS01),          COLUMN(SEGMENT02).width(25),
                                                          COLUMN(LS02),          COLUMN(SEGMENT03).width(25),
                                                          COLUMN(LS03),          COLUMN(SEGMENT04).width(25),
                                                          COLUMN(LS04),          COLUMN(SEGMENT05).width(25),
                                                          COLUMN(LS05),          COLUMN(SEGMENT06).width(25),
                                                          COLUMN(LS06),          COLUMN(SEGMENT07).width(25),
                                                          COLUMN(LS07),          COLUMN(SEGMENT08).width(25),
                                                          COLUMN(LS08),          COLUMN(SEGMENT09).width(25),
                                                          COLUMN(LS09),          COLUMN(SEGMENT10).width(25),
                                                          COLUMN(LS10),          COLUMN(S01_),
                                                          COLUMN(S02_),          COLUMN(S03_),
                                                          COLUMN(S04_),          COLUMN(S05_),
                                                          COLUMN(S06_),          COLUMN(S07_),
                                                          COLUMN(S08_),          COLUMN(S09_),
                                                          COLUMN(S10_)}};
    return table;
}

const db::Table& GLSegment::table()
{
    using R = GLSegment;
    static const db::Table table{"GLSegment01",
                                 "Segment value",
                                 "segment values",
                                 {COLUMN(ID).key().width(10), COLUMN(Description).width(40)}};
    return table;
}

const db::Table& GLSegment::table(int segment)
{
    static const auto tables = numberedTables(table(), "GLSegment", maxSegments);
    return tables.at(segment - 1);
}

std::vector<const db::Table*> segmentTables()
{
    std::vector tables{&GLTableNames::table()};
    for (int segment = 1; segment <= maxSegments; ++segment)
        tables.push_back(&GLSegment::table(segment));
    return tables;
}

} // namespace books
