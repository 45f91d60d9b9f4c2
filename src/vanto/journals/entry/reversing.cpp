/*
 * Runs the windows that mark one journal for reversal, reverse one journal at once, or reverse the
 * marked journals of the current period. Each window edits local variables through its fields, and
 * its onOk handler then makes the checks and hands the work to the books functions. Both reversing
 * windows build their body with optionFields, which binds the fields to the caller's
 * ReversalOptions, so that object has to live until the window has run. A date refused in either
 * single-journal window is put into words by dateRefusal.
 */
#include "vanto/journals/entry/reversing.h"

#include "books/journals/reversal.h"
#include "vanto/journals/entry/kinds.h"

namespace vanto {
namespace {

Message failed(const QString& text)
{
    return {text, "Failed", Icon::Stop};
}

// Chooses the text by the reason and fills in the day, the journal's rate type and, for a missing
// rate, the currency held in the outcome's subject. A reason without a case here falls back on the
// outcome's own sentence, so the user still gets a message.
Message dateRefusal(db::Database& db, const Outcome& refused, const GLTRHdr& journal, QDate date)
{
    const QString day = shownDate(date);
    const QString type = rateTypeOf(db, journal);
    switch (refused.refusal) {
    case Refusal::NoPeriod:
        return failed(QString("Accounting Period for Reversal Date '%1' had not been set.").arg(day));
    case Refusal::PeriodClosed:
        return failed(QString("Accounting Period for Reversal Date \"%1\" had been closed.").arg(day));
    case Refusal::NoRatePeriod:
        return failed(
            QString("Exchange Rate Period for Type '%1' and Date \"%2\" had not been set.").arg(type, day));
    case Refusal::NoStandardRate:
        return failed(QString("Exchange Rate for Type '%1', Date '%2', To Currency '%3' had not been set.")
                          .arg(type, day, refused.subject));
    case Refusal::NoRate:
        return failed(
            QString("Exchange Rate for Type = '%1', Date \"%2\", To Currency = '%3' had not been set.")
                .arg(type, day, refused.subject));
    default: return failed(refused.sentence());
    }
}

/// What both reversing windows ask, under the window's own first line.
Item optionFields(ui::Window& window, Context& context, Fields::Line first, ReversalOptions& options,
                  const Sql& narrowing = {})
{
    // Types numbered by hand are left out: neither reversing window has a field for a journal
    // number. The caller's narrowing is added with "and"; reverseJournal uses it to leave out
    // opening types as well.
    const Sql meantForReversals("System_ = 0 AND Budget_ = 0 AND Role_ = '1' AND Numbering <> ?",
                                digitOf(NumberingMode::Manual));
    Field& type =
        window.dropList(options.journalType, journalTypesOf(context, meantForReversals && narrowing));
    return Stack{
        Fields{std::move(first), {"Journal Type:", type.required()}},
        window.group(
            "When existing approved destination is found",
            window.radios(options.keepApproved, {{false, "Unapprove"}, {true, "Cancel overwriting"}})),
        window.checkBox("Clear reversal flag after proccess", options.clearMark),
    };
}

} // namespace

Response editReversalMark(Context& context, const JournalKey& journal)
{
    db::Database& db = context.db();
    auto header = db.get<GLTRHdr>(journal.SiteID, journal.GLTRSys);
    Dialog window(context, "fGLRevMark", "Mark for Reverse");
    Field& mark = window.checkBox("Mark for Reverse", header.Rev_);
    // The date follows the check box because both look at the same header.Rev_. The header is a
    // local copy, so ticking the box writes nothing before OK.
    Field& date = window.entry(header.REVDATE).required().visibleWhen([&] { return header.Rev_; });
    window.setBody(Stack{mark, Fields{{"Reverse To Date:", date}}});
    window.okButton().failsAs(FailureStyle::plain());
    window.onOk([&] {
        // Without the mark the handler ends here, so the hidden date is not checked.
        if (!header.Rev_)
            return clearReversalMark(db, journal);
        const Outcome marked = markForReversal(db, journal, header.REVDATE);
        // Tested first because the test below takes every refusal. A closed period is refused
        // without naming a field, the other reasons with the date as the cause.
        if (marked == Refusal::PeriodClosed)
            window.refuse(dateRefusal(db, marked, header, header.REVDATE));
        if (!marked)
            window.refuse(date, dateRefusal(db, marked, header, header.REVDATE));
    });
    return window.run();
}

Response reverseJournal(Context& context, const JournalKey& journal)
{
    db::Database& db = context.db();
    const auto header = db.get<GLTRHdr>(journal.SiteID, journal.GLTRSys);
    QDate date = header.REVDATE;
    ReversalOptions options;
    Dialog window(context, "fGLRev", "Reverse Journal");
    window.setBody(optionFields(window, context, {"Reverse To Date:", window.entry(date).required()}, options,
                                "OpeningBalance_ = 0"));
    window.okButton().failsAs(FailureStyle::plain());
    window.onOk([&] {
        if (const Outcome possible = checkReversalDate(db, journal, date); !possible)
            window.refuse(date, dateRefusal(db, possible, header, date));
        // Unlike a bad date, this is told and the handler returns normally. It has to come before
        // GL_RevJournal, which does the writing.
        if (options.keepApproved && hasApprovedReversal(db, journal, date))
            return tell(failed("Existing approved destination is found.|Reversing journal is cancelled"));
        GL_RevJournal(db, journal, date, options, context.login().CurrentLogin);
        tell(information("Reversing Journal created successfully."));
    });
    return window.run();
}

Response reverseMarkedJournals(Context& context)
{
    // Both are copied from the login here, so the long work below runs on fixed values and on the
    // database handed to it.
    int period = context.login().CurrentPeriod;
    const QString login = context.login().CurrentLogin;
    ReversalOptions options;
    ProcessDialog window(context, "Create_Reverse", "Reverse Journal");
    window.setBody(optionFields(window, context, {"From Period :", window.display(period, "@n4")}, options));
    window.focus(options.journalType);
    window.okButton().failsAs(FailureStyle::plain());
    window.onOk([&] {
        // Counted before the run, since the run may clear the marks being counted. The successes
        // are worked out from it: 10 marked and 3 refused are reported as 7 reversed and 3 failed.
        const int marked = countMarkedForReversal(context.db(), period);
        if (marked == 0)
            return tell(failed("There is no journals to reverse from this period."));
        const int refused = window.longWork("Reversing Journal", [&](db::Database& db) {
            return GL_BatchRevJournal(db, period, options, login);
        });
        tell({QString("%1 Journal(s) reversed successfully.|%2 Journal(s) failed to be reversed.")
                  .arg(marked - refused)
                  .arg(refused),
              "Reversing Journal", Icon::Information});
    });
    return window.run();
}

} // namespace vanto
