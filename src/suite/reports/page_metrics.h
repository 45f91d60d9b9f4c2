#pragma once

#include "suite/reports/content.h"
#include "suite/reports/type_face.h"

namespace suite::page {

inline constexpr double shortSide = 595 * unitsPerPoint;
inline constexpr double longSide = 842 * unitsPerPoint;
inline constexpr double margin = 42 * unitsPerPoint;
inline constexpr double footHeight = 20 * unitsPerPoint;
/// Left and right of a cell's text.
inline constexpr double padding = 4 * unitsPerPoint;
/// For each level of child rows.
inline constexpr double indent = 16 * unitsPerPoint;
inline constexpr double sectionGap = 12 * unitsPerPoint;
inline constexpr double signatureHeight = 84 * unitsPerPoint;

struct Spacing {
    double above;
    double below;
};

/// The room over and under a row's text.
constexpr Spacing spacingOf(ReportContent::Kind kind, int depth)
{
    using Kind = ReportContent::Kind;
    if (depth > 0)
        return {8, kind == Kind::Total ? 30.0 : 8.0};
    switch (kind) {
    case Kind::Heads: return {35, 35};
    case Kind::Heading: return {60, 20};
    case Kind::Total: return {25, 45};
    case Kind::Note: return {5, 20};
    default: return {20, 20};
    }
}

} // namespace suite::page
