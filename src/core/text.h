#pragma once

#include <QString>

namespace core {

/// The text as it is stored: without trailing blanks.
inline QString clipped(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

/// The length as a column's width counts it, in code points.
inline qsizetype lengthOf(const QString& text)
{
    return text.toUcs4().size();
}

} // namespace core
