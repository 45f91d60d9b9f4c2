/*
 * Builds the amount and date formats that the ledger's windows share.
 */
#include "vanto/frame/frame.h"

namespace vanto {

Picture amountPicture(db::Database& db, const QString& style)
{
    // With two decimals, "@n-25" becomes "@n-25.2" and "@n(25" becomes "@n(25.2)".
    return QString("%1.%2%3").arg(style).arg(suite::amountDecimals(db)).arg(style.contains('(') ? ")" : "");
}

QString shownDate(QDate date)
{
    return Picture("@d6-").format(date);
}

} // namespace vanto
