#pragma once

#include "core/value.h"

#include <ostream>

// How GoogleTest shows our values. Include it in every test that compares them: one file without it can make
// the whole program print bytes.

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace core {

inline void PrintTo(const Value& value, std::ostream* stream)
{
    *stream << (value.isNull() ? "NULL" : '"' + value.toString().toStdString() + '"');
}

} // namespace core

inline void PrintTo(const QDate& date, std::ostream* stream)
{
    PrintTo(core::Value(date), stream);
}

inline void PrintTo(const QTime& time, std::ostream* stream)
{
    PrintTo(core::Value(time), stream);
}

inline void PrintTo(const QDateTime& stamp, std::ostream* stream)
{
    PrintTo(core::Value(stamp), stream);
}
