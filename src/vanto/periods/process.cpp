/*
 * Holds what the windows over the current period share: the period's record as read at opening,
 * fresh reads of it, common text items, and the two ways of ending. Both endings set the window's
 * answer before the call that may not return.
 */
#include "vanto/periods/process.h"

#include "ui/translator.h"

namespace vanto {

PeriodProcess::PeriodProcess(Context& context, const QString& name, const QString& title)
    : ProcessDialog(context, name, title), period_(db().find<KXPeriod>(periodId()))
{
}

KXPeriod PeriodProcess::storedPeriod() const
{
    return db().find<KXPeriod>(periodId()).value_or(KXPeriod{});
}

Item PeriodProcess::explanation(const QStringList& pieces)
{
    // The pieces are trimmed and joined with one space, so translations need no spaces at their
    // edges.
    QStringList shown;
    for (const QString& piece : pieces)
        shown << ui::translated(piece).trimmed();
    return paragraph(shown.join(' '));
}

Item PeriodProcess::periodLine(const QString& prompt)
{
    // The number is read through a callback, but the description is fixed when the item is built.
    return Fields{{prompt, Row{display([this] { return periodId(); }, "@n_6"),
                               note(period_ ? period_->Description : QString())}}};
}

void PeriodProcess::giveUp(const Message& message)
{
    // Must come first, because refuse() does not return.
    close(Response::Cancelled);
    refuse(message);
}

void PeriodProcess::lastStep(const QString& text, const std::function<void(db::Database&)>& work,
                             const Message& success, const FailureStyle& style)
{
    // Cancelled is set beforehand so that a failing step still leaves the window closing; the line
    // after the message replaces it on success.
    close(Response::Cancelled);
    step(text, work, style);
    tell(success);
    close(Response::Completed);
}

} // namespace vanto
