#pragma once

#include "books/records/periods.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// A window that runs one process over the login's current period.
class PeriodProcess : public ProcessDialog {
public:
    PeriodProcess(Context& context, const QString& name, const QString& title);

    int periodId() const { return login().CurrentPeriod; }
    QString periodNumber() const { return QString::number(periodId()); }
    /// As it was when the window opened; nothing when there is no such period.
    const std::optional<KXPeriod>& periodAtOpening() const { return period_; }
    /// As it is now; an empty record when there is none.
    KXPeriod storedPeriod() const;

    /// One paragraph from pieces, each of which has its own translation.
    Item explanation(const QStringList& pieces);
    /// The period's number and name.
    Item periodLine(const QString& prompt = "Current Period :");

    /// Shows the message and closes the window.
    [[noreturn]] void giveUp(const Message& message);

    /// Runs a step beside the window. Its failure ends the action and is shown in that style.
    template <class Work>
    auto step(const QString& text, Work&& work, const FailureStyle& style = FailureStyle::plain())
    {
        return failingAs(style, [&] { return longWork(text, std::forward<Work>(work)); });
    }

    /// The step after which the window closes, whether it succeeds or not.
    void lastStep(const QString& text, const std::function<void(db::Database&)>& work, const Message& success,
                  const FailureStyle& style = FailureStyle::plain());

private:
    std::optional<KXPeriod> period_;
};

} // namespace vanto
