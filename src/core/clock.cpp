/*
 * Keeps one atomic offset in milliseconds from the system clock: setting a moment stores the
 * difference, and each reading adds it, so time runs on.
 */
#include "core/clock.h"

#include <atomic>

namespace core {
namespace {

std::atomic<qint64> millisecondsAhead = 0;

} // namespace

QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() + millisecondsAhead);
}

QDate today()
{
    return now().date();
}

QDate todayWithin(const QDate& first, const QDate& last)
{
    // Read once, so that both limits are checked against the same day.
    const QDate day = today();
    if (first.isValid() && day < first)
        return first;
    if (last.isValid() && day > last)
        return last;
    return day;
}

void setClock(std::optional<QDateTime> moment)
{
    millisecondsAhead = moment ? moment->toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch() : 0;
}

} // namespace core
