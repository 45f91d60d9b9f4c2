/*
 * Gathers what belongs to one journal and lays it out as a heading, a line list and a footing for
 * a host window. read() refills the members that the displays are bound to, while the line list
 * asks the journal function for its key by itself.
 */
#include "vanto/inquiry/journal_panel.h"

#include "ui/translator.h"
#include "vanto/inquiry/allocation_view.h"

namespace vanto {

// The line list's key function calls journal_ through this, so journal_ is declared, and therefore
// built, before lines_. Holding this is also why a panel must not be copied.
JournalPanel::JournalPanel(Window& window, std::function<GLTRHdr()> journal)
    : window_(window), journal_(std::move(journal)),
      lines_(addLineList(window, window.login(), [this] { return JournalKey(journal_()); }))
{
}

void JournalPanel::read()
{
    db::Database& db = window_.db();
    // Comes first, because the lookups below take their keys from it.
    header_ = journal_();
    // A type or batch that is not found becomes an empty record, so nothing of the previous
    // journal stays on display.
    type_ = db.find<GLJournalType>(header_.JournalType).value_or(GLJournalType{});
    batch_ = db.find<GLBatch>(header_.BatchID).value_or(GLBatch{});
    ratePeriod_ = db.find<KXXRPeriod>(header_.XRPeriod);
    totals_ = totalsOf(db, header_);
}

Item JournalPanel::heading(const QString& ratePeriodPrompt)
{
    auto& rateDates = window_.note([this] {
        return ratePeriod_ ? shownDate(ratePeriod_->Date1) + " " + ui::translated("to") + " " +
                                 shownDate(ratePeriod_->Date2) + "  " + ratePeriod_->XRType
                           : QString();
    });
    return Row{Fields{{"Journal Date:", window_.display(header_.TRDate)},
                      {"Journal No:", window_.display(header_.JournalNo, "@s15")},
                      {"Manual Ref:", window_.display(header_.ManualRef, "@s15")},
                      {"Standar Rate:", window_.display(header_.XRStdRate, "@n10.2")}},
               Fields{{"Journal Type:", window_.display(type_.Description, "@s40")},
                      {"Batch ID:", window_.display(batch_.Description, "@s50")},
                      {"Remarks:", window_.display(header_.Remarks, "@s40")},
                      {ratePeriodPrompt, Row{window_.display(header_.XRPeriod, "@n_5"), rateDates}}}};
}

Item JournalPanel::footing(OneCurrency oneCurrency)
{
    // current() is dereferenced only once the list is known to have a row.
    const auto description = [this] { return lines_.isEmpty() ? QString() : lines_.current()->Description; };
    return Row{Stack{window_.label("Line Description"),
                     window_.display(description).lines(2).named("Line Description")},
               totalsGrid(window_, window_.login(), totals_, oneCurrency)};
}

Action& JournalPanel::costCenterButton()
{
    return window_.action("&Cost Center")
        .enabledWhen([this] { return !lines_.isEmpty() && lines_.current()->HasGroups; })
        .does([this] { viewAllocation(window_.context(), lines_.highlighted()); });
}

} // namespace vanto
