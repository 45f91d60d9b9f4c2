#pragma once

#include <QDateTime>

#include <optional>

namespace core {

/// The workstation's local date and time. Nothing else asks the system for them.
QDateTime now();
QDate today();

/// Makes the clock run on from the given moment, or follow the system again. Safe from any thread.
void setClock(std::optional<QDateTime> moment);

} // namespace core
