#pragma once

#include "books/records/rates.h"
#include "vanto/journals/entry/approval_tab.h"
#include "vanto/journals/entry/kinds.h"
#include "vanto/journals/entry/line_list.h"

namespace vanto {

/// The entry form of all three kinds of journal; other windows open it through journal_form.h.
///
/// A new journal's header is stored when the form opens and each line when its own form closes, so nothing
/// that was entered is lost to a crash. The header's edits wait for OK, unless a line or an approval needs
/// them.
class JournalForm : public Form<GLTRHdr> {
public:
    JournalForm(Context& context, Request request, const GLTRHdr& journal, const JournalStyle& style);

private:
    // Opening, saving, approving and closing: journal_form.cpp
    void prime() override;
    void readState() override;
    void check() override;
    void checkStillEditable();
    void store() override;
    void save() override;
    void saved() override;
    void checkClose(Response response) override;
    void checkViewed();
    void discard() override;
    void checkDelete() override;
    void erase() override;
    void require(const Outcome& outcome);
    void requireDeletable(const Outcome& outcome);
    void highlightMisallocatedLine();
    void toggleApproval(const ApprovalRow& row);
    Item immediateApproval();

    // The header's fields: form_header.cpp
    Item dateAndNumber();
    Item ratePeriodFields();
    Item standardRate();
    Item templateFields();
    Item status();
    Choices offeredTypes();
    void proposeType();
    void proposeDate();
    std::optional<Message> whyDateIsWrong() const;
    Message openingJournalExists() const;
    void typeChosen();
    void findRatePeriod(const QString& fullStop);
    void takeRatePeriod(int ratePeriod, const QString& fullStop = {});
    void tellIfLinesMustWait(const QString& fullStop = {});

    // The lines: form_lines.cpp
    Item linesArea();
    std::optional<GLTRDtl> editLine(Request request, const GLTRDtl& line);
    void expandTemplate();
    void storeWhatLinesNeed();
    bool areLinesReady() const;

    /// The stored journal, for the routines. Whether it has lines, this window knows also once it has gone.
    JournalKey key() const { return {stored(), hasLines_}; }
    bool isKind(JournalKind kind) const { return style_.kind == kind; }
    bool isEditable() const { return state_.editable() && !isLoginPeriodClosed_; }
    /// A budget or system journal takes other rates also once it is approved.
    bool ratesMayChange() const { return state_.ratesMayChange() && !isLoginPeriodClosed_; }
    /// Any kind of journal takes another entity also once it is approved, where the login may type one.
    bool entityMayChange() const { return state_.entityMayChange() && !isLoginPeriodClosed_; }
    bool hasOtherRates() const;
    bool hasOtherRatePeriod() const { return record().XRPeriod != stored().XRPeriod; }
    /// A rate period was taken while the journal had lines: they wait until the window is opened again,
    /// also when it is the period they were converted in, and saving the header converts them anew where
    /// the rates differ. A standard rate typed alone holds nothing up, since the header is stored with it
    /// before a line is edited.
    bool linesAwaitNewRates() const { return ratePeriodTakenWithLines_; }

    const JournalStyle& style_;
    List<ListedLine>& lines_;
    ApprovalTab approval_;

    /// As stored, but with the type that is chosen.
    JournalState state_;
    VSUMGLTRDTL totals_;
    KXXRPeriod ratePeriod_;
    bool hasLines_ = false;
    bool ratePeriodTakenWithLines_ = false;
    bool isLoginPeriodClosed_ = false;
    bool isUserOfBatch_ = false;

    /// Quick re-entry has gone on to a further journal.
    bool isRepeating_ = false;
    bool approvesAtOnce_ = false;
    bool usesTemplate_ = false;
    bool templateWasPicked_ = false;
    QString templateId_;
    Decimal templateAmount_;
};

} // namespace vanto
