#pragma once

#include <QDateTime>

#include <optional>

namespace core {

/// The workstation's local date and time. Nothing else asks the system for them.
QDateTime now();
QDate today();

/// Today when it lies within the given days; otherwise the first or the last of them, whichever is nearer.
/// A form that wants a date of the period it works in proposes this one.
QDate todayWithin(const QDate& first, const QDate& last);

/// Makes the clock run on from the given moment, or follow the system again. Safe from any thread.
void setClock(std::optional<QDateTime> moment);

} // namespace core
