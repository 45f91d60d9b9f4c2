/*
 * Maintains the journals that are to recur, each as a definition with a range of periods, and
 * offers the lookup that picks their master journal. The form holds a definition in record() and
 * shows date and period from master_, which readState() finds by the journal number. Both the
 * lookup and the form's check apply isRecurrable() with the login's reach, so what one offers the
 * other accepts.
 */
#include "vanto/journals/templates/recurring_journals.h"

#include "books/records/periods.h"
#include "suite/reports/printing.h"

namespace vanto {

Reach reachOf(const Login& login)
{
    // The values are matched by position, so their order has to follow the members of Reach.
    return {login.CurrentLogin, login.SiteID1, login.SiteID2, login.Entity1, login.Entity2};
}

RecurringJournalForm::RecurringJournalForm(Context& context, Request request,
                                           const GLJournalToRecur& definition)
    : Form(context, "fGLJournaltoRecur", request, definition)
{
    Field& number = entry(record().JournalNo);
    number.lookup([this] { return selectJournalToRecur(this->context()); }, &GLTRHdr::JournalNo);
    // The number passes two tests: validWhen() asks whether such a journal exists, check() whether
    // this login may make it recur. One that fails the second is cleared as well as refused.
    number.validWhen([this] { return db().any<GLTRHdr>(hasTheNumber()); }).check([this] {
        if (db().any<GLTRHdr>(hasTheNumber() && isRecurrable(reachOf(login()))))
            return;
        record().JournalNo.clear();
        refuse(record().JournalNo);
    });
    const Choices periods = periodChoices(db());
    setBody(Fields{
        {"Journal No:", number},
        {"Date:", display(master_.TRDate)},
        {"Period:",
         display([this] { return master_.PeriodID == 0 ? QString() : QString::number(master_.PeriodID); },
                 "@s4")},
        {"Recur from:", dropList(record().RecurFrom, periods).withoutHistory()},
        {"Recur to:", dropList(record().RecurTo, periods).withoutHistory()},
        {"", checkBox("Activate", record().Active_)},
    });
}

Sql RecurringJournalForm::hasTheNumber() const
{
    // Without this a blank number would look for journals whose own number is blank.
    return record().JournalNo.isEmpty() ? db::never() : db::is(&GLTRHdr::JournalNo, record().JournalNo);
}

void RecurringJournalForm::readState()
{
    // An unknown number leaves an empty header, whose period of 0 is displayed as blank.
    master_ = db().first<GLTRHdr>(hasTheNumber(), "GLTRSys").value_or(GLTRHdr{});
}

void RecurringJournalForm::store()
{
    // A new definition goes through addRecurringJournal(), and record() takes over what that
    // returns, so the form ends with the row as added.
    if (isStored())
        Form::store();
    else
        record() = addRecurringJournal(db(), record());
}

std::optional<GLJournalToRecur> browseRecurringJournals(Context& context, Request request)
{
    Browse<RecurringJournal> window(context, "TJournaltoRecur", "Journals to Recur", request);
    window.setRights("Access|Insert|Change|Delete|Print", "TGLJournaltoRecur");
    List<RecurringJournal>& list = window.rows();
    list.markColumn("A", &RecurringJournal::Active_).tip("Active");
    list.column("Journal No", &RecurringJournal::JournalNo);
    list.column("Period ID", &RecurringJournal::PeriodID).blankWhenZero();
    list.column("Date", &RecurringJournal::TRDate);
    list.column("From", &RecurringJournal::RecurFrom).under("Recurring Period").noSortChoice();
    list.column("To", &RecurringJournal::RecurTo).under("Recurring Period").noSortChoice();
    list.orderBy(&RecurringJournal::JournalNo).savesLayout();
    window.setCommands(
        Row{window.editedIn<RecurringJournalForm>().needRights(WhenMissing::Disable),
            printButton(window, "5510024", "Master Journal Recurring").needs("Print", WhenMissing::Hide)});
    return window.run();
}

std::optional<GLTRHdr> selectJournalToRecur(Context& context)
{
    Browse<GLTRHdr> window(context, "SelectJournaltoRecur", "All G/L Journals", Request::Select);
    List<GLTRHdr>& list = window.rows();
    list.markColumn("A", &GLTRHdr::Approved).tip("Approved");
    list.column("Entity ID", &GLTRHdr::EntityID);
    list.column("Period ID", &GLTRHdr::PeriodID).noSortChoice();
    list.column("Site ID", &GLTRHdr::SiteID);
    list.column("TRDate", &GLTRHdr::TRDate).sortTitle("Journal Date");
    list.column("Batch ID", &GLTRHdr::BatchID);
    list.column("Journal No", &GLTRHdr::JournalNo);
    list.column("Manual Ref", &GLTRHdr::ManualRef);
    list.column("Remarks", &GLTRHdr::Remarks);
    // Not shown as a column, but needed for the sort choice of that name.
    list.column("Journal Type", &GLTRHdr::JournalType).onlyForSorting();
    // The names have to match the titles above; TRDate goes by its sort title, Journal Date.
    list.sortChoices({"Entity ID", "Site ID", "Journal Date", "Journal Type", "Journal No", "Batch ID",
                      "Manual Ref", "Remarks"});
    list.orderBy(&GLTRHdr::JournalNo).where(isRecurrable(reachOf(context.login())));
    return window.run();
}

Choices periodChoices(db::Database& db)
{
    return choicesOf(db.all<KXPeriod>(), &KXPeriod::PeriodID, &KXPeriod::Description);
}

} // namespace vanto
