#include "driver/rights_watch.h"

#include "suite/guarded_windows.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace driver {
namespace {

/// Under these names some window has only the first items of the list.
const QStringList sharedNames{"BrowseGLTrCCDtl", "TGLCostCenterNames", "TGLType"};

bool isListed(const QString& accessName, const QStringList& rights)
{
    const auto& windows = suite::guardedWindows();
    const auto entry = std::ranges::find(windows, accessName, &suite::GuardedWindow::accessName);
    if (entry == windows.end())
        return false;
    return entry->rightsList.split('|').mid(0, sharedNames.contains(accessName) ? rights.size() : -1) ==
           rights;
}

class RightsWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* shown, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        const QString accessName = shown->property("accessName").toString();
        const QStringList rights = shown->property("rightsList").toStringList();
        if (!rights.isEmpty() && !isListed(accessName, rights))
            ADD_FAILURE() << "guarded_windows.cpp does not list " << qPrintable(accessName) << " with "
                          << qPrintable(rights.join('|'));
        return false;
    }
};

} // namespace

void watchRights(bool on)
{
    static auto* const watch = new RightsWatch(qApp);
    if (on)
        qApp->installEventFilter(watch);
    else
        qApp->removeEventFilter(watch);
}

} // namespace driver
