#pragma once

#include "books/records/rates.h"
#include "vanto/journals/entry/line_list.h"

namespace vanto {

/// The controls that show one journal without changing it. Keep it as a member of the window, call read()
/// from readState(), and place heading(), lines() and footing() once each.
class JournalPanel {
public:
    /// `journal` is asked at each refresh, and gives an empty header for none.
    JournalPanel(Window& window, std::function<GLTRHdr()> journal);
    JournalPanel(const JournalPanel&) = delete;
    JournalPanel& operator=(const JournalPanel&) = delete;

    void read();
    const GLJournalType& type() const { return type_; }

    /// Date, type, number, batch, rates and references.
    Item heading(const QString& ratePeriodPrompt);
    List<ListedLine>& lines() const { return lines_; }
    /// The highlighted line's description and the totals.
    Item footing(OneCurrency oneCurrency);
    /// Opens the allocation of the highlighted line.
    Action& costCenterButton();

private:
    Window& window_;
    std::function<GLTRHdr()> journal_;
    List<ListedLine>& lines_;
    GLTRHdr header_;
    GLJournalType type_;
    GLBatch batch_;
    std::optional<KXXRPeriod> ratePeriod_;
    VSUMGLTRDTL totals_;
};

} // namespace vanto
