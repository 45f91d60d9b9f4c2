#pragma once

#include <QStringList>

#include <vector>

namespace suite {

/// What a report says, as finished texts, before it is laid out on pages.
struct ReportContent {
    struct Column {
        QString head;
        /// Figures stand to the right, with their points in line, and never wrap.
        bool figures = false;

        bool operator==(const Column&) const = default;
    };

    /// A set of columns. The first band of a section is the table's own; the others are those of child rows.
    struct Band {
        std::vector<Column> columns;
        int depth = 0;

        bool operator==(const Band&) const = default;
    };

    enum class Kind {
        Cells,
        Heads,      ///< the heads of the row's band
        Total,      ///< its first text may run on under the empty cells beside it
        Heading,    ///< one text across the page, which stays with the next row
        Note,       ///< one text across the page
        Fields,     ///< label, value, label, value
        Signatures, ///< role, name and remark for each box
    };

    struct Row {
        Kind kind = Kind::Cells;
        QStringList cells;
        int band = 0;
        bool bold = false;
        bool ruleUnder = false;
    };

    struct Section {
        std::vector<Band> bands;
        std::vector<Row> rows;
    };

    QString company;
    QString title;
    /// What its file's name starts with: its title, unless the report names itself more closely.
    QString name;
    /// The period that it was printed in, which its file's name tells.
    QString period;
    QStringList subtitles;
    /// Who printed it, and when.
    QString imprint;
    std::vector<Section> sections;
};

} // namespace suite
