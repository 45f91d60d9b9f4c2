/*
 * Posts or unposts the journals of the current period that fall within a range of dates, types,
 * entities, numbers and batches. Both processes use one window, and a RangeRun supplies their
 * names, texts and database routine. The controls write straight into range_, which starts from a
 * proposed range. Dates are corrected as they are accepted, check() then tests the whole range,
 * and complete() passes it to the routine and reports the counts.
 */
#include "vanto/periods/range_posting.h"

#include "books/posting/batch.h"
#include "suite/sign_on.h"
#include "ui/translator.h"
#include "vanto/journals/entry/posting.h"
#include "vanto/periods/process.h"

namespace vanto {
namespace {

// Filled by position in postJournals() and unpostJournals(), so the order of the fields matters.
struct RangeRun {
    const char* name;
    const char* title;
    /// "post" or "unpost", as its sentences say it.
    QString verb;
    const char* progress;
    const char* resultCaption;
    /// With the numbers of journals that changed and that did not.
    const char* result;
    // Returns how many journals were done and how many failed; `transfer` carries the setting read
    // in complete().
    BatchResult (*routine)(db::Database&, const PostingRange&, bool transfer);
};

/// Those from `first` on.
Choices choicesOfCodes(const QStringList& codes, const QString& first = {})
{
    Choices choices;
    for (const QString& code : codes) {
        // Compares as text: with `first` "B", the codes A, B and C leave B and C. The default lets
        // every code through.
        if (code >= first)
            choices.push_back({code, code, true});
    }
    return choices;
}

class RangeWindow : public PeriodProcess {
public:
    // The base class is built from `run` before it is moved into run_, so the body must use run_.
    RangeWindow(Context& context, RangeRun run)
        : PeriodProcess(context, run.name, run.title), run_(std::move(run))
    {
        QStringList entities;
        for (const KXEntity& entity : suite::entitiesInRange(db(), login()))
            entities << entity.EntityID;
        const QString& user = login().CurrentLogin;
        const ShownEntityRange shown = shownEntityRange(db(), login());
        // The range must be filled before the controls are built, since they show its values.
        range_ = proposedRange(db(), periodId(), shown.first, shown.last, user);
        const Choices types = choicesOfCodes(postableTypes(db(), user));
        const Choices batches = choicesOfCodes(postableBatches(db(), user));
        // A callback instead of a fixed list: it reads the first entity when called, so choices
        // below that entity drop out. The entities are captured by value because the callback
        // outlives the constructor.
        const auto lastEntities = [this, entities] { return choicesOfCodes(entities, range_.firstEntity); };

        const Fields from{{"From Date:", entry(range_.firstDate).onAccept([this] { acceptFirstDate(); })},
                          {"From Type:", comboList(range_.firstType, types).width(5)},
                          {"From Entity:", dropList(range_.firstEntity, choicesOfCodes(entities))},
                          {"From No:", entry(range_.firstNumber).width(15)},
                          {"From Batch:", dropList(range_.firstBatch, batches)}};
        const Fields to{{"To Date:", entry(range_.lastDate).onAccept([this] { acceptLastDate(); })},
                        {"To Type:", comboList(range_.lastType, types).width(5)},
                        {"To Entity:", dropList(range_.lastEntity, lastEntities)},
                        {"To No:", entry(range_.lastNumber).width(15)},
                        {"To Batch:", dropList(range_.lastBatch, batches)}};
        setBody(Stack{paragraph("This procedure will " + run_.verb +
                                " every voucher in the following accounting period:"),
                      periodLine("Period"),
                      paragraph("Advise other users to refrain from accessing this period's vouchers"),
                      Row{from, to}});
    }

private:
    void acceptFirstDate()
    {
        // Without a record of the period there are no limits to apply, and the date is left as
        // typed.
        if (const auto period = db().find<KXPeriod>(periodId()))
            keepBetween(range_.firstDate, "From Date must be between %1 and %2", period->StartDate,
                        period->EndDate, period->StartDate);
    }

    void acceptLastDate()
    {
        // The lower limit is the chosen first date, not the start of the period, so the order in
        // which the two dates are entered matters.
        if (const auto period = db().find<KXPeriod>(periodId()))
            keepBetween(range_.lastDate, "To Date must be between %1 and %2", range_.firstDate,
                        period->EndDate, period->EndDate);
    }

    void keepBetween(QDate& date, const char* otherwiseTold, QDate first, QDate last, QDate otherwise)
    {
        if (first <= date && date <= last)
            return;
        // The date is replaced before the refusal. In a period from 1 to 31 January, a first date
        // of 5 February goes back to 1 January and the message names both limits.
        date = otherwise;
        refuse(date, warning(ui::translated(otherwiseTold).arg(shownDate(first), shownDate(last))));
    }

    void check() override
    {
        // The dates are tested again as a pair, because accepting one does not recheck the other.
        // With a range from the 1st to the 10th, changing the first date to the 20th passes
        // acceptFirstDate() and is caught only by the order test below.
        const auto period = db().find<KXPeriod>(periodId());
        for (QDate* date : {&range_.firstDate, &range_.lastDate}) {
            if (period && (*date < period->StartDate || *date > period->EndDate)) {
                refuse(*date, warning(ui::translated("Date must be in %1 until %2 for this period")
                                          .arg(shownDate(period->StartDate), shownDate(period->EndDate))));
            }
        }
        // Pointers are used so that refuse() gets the field itself and not a copy. The entity
        // bounds are not in this list.
        for (QString* bound : {&range_.firstType, &range_.lastType, &range_.firstNumber, &range_.lastNumber,
                               &range_.firstBatch, &range_.lastBatch}) {
            if (bound->isEmpty())
                refuse(*bound);
        }
        if (range_.firstDate > range_.lastDate)
            refuse(range_.lastDate, warning("To Date must be later than or equal with From Date"));
        checkOrder("Type", range_.firstType, range_.lastType);
        checkOrder("Entity", range_.firstEntity, range_.lastEntity);
        checkOrder("No", range_.firstNumber, range_.lastNumber);
        checkOrder("Batch ID", range_.firstBatch, range_.lastBatch);
    }

    /// As text, case included.
    void checkOrder(const QString& what, const QString& first, QString& last)
    {
        // Numbers are compared as text too: from "9" to "10" is refused because "9" sorts after
        // "1", while "09" to "10" passes. Capitals sort before small letters. Equal bounds are
        // accepted.
        if (first.compare(last, Qt::CaseSensitive) > 0)
            refuse(last, warning(QString("To %1 must be greater than or equal with From %1").arg(what)));
    }

    void complete() override
    {
        // Read once before the step, so the whole batch runs with one setting.
        const bool transfer = transfersAfterPost(context(), TransferSwitch::StoredBack);
        const BatchResult result =
            step(run_.progress, [&](db::Database& db) { return run_.routine(db, range_, transfer); });
        // The first arg() fills %1 and the second %2: 12 done and 3 failed read as 12 posted and 3
        // failed to be posted. Failed journals do not fail the step, so the window still closes as
        // Completed.
        tell({ui::translated(run_.result).arg(result.done).arg(result.failed), run_.resultCaption,
              Icon::Information});
        close(Response::Completed);
    }

    RangeRun run_;
    PostingRange range_;
};

} // namespace

// Replaces the open bounds of a login with real entities so that the window can show them. If
// Entity1 is empty and Entity2 is openEnd, entities E1, E2 and E3 give E1 to E3; bounds that name
// an entity are kept. This takes the first and last elements as they come, so it relies on the
// order of entitiesInRange().
ShownEntityRange shownEntityRange(db::Database& db, const Login& login)
{
    const auto entities = suite::entitiesInRange(db, login);
    ShownEntityRange shown{login.Entity1, login.Entity2};
    if (shown.first.isEmpty() && !entities.empty())
        shown.first = entities.front().EntityID;
    // With no entities the end marker is still removed, and the last bound becomes empty.
    if (shown.last == Login::openEnd)
        shown.last = entities.empty() ? QString() : entities.back().EntityID;
    return shown;
}

Response postJournals(Context& context)
{
    return RangeWindow(context,
                       {"TPostJournals", "Post Journals", "post", "Posting journals...", "Posting Journal",
                        "%1 Journal(s) posted successfully.|%2 Journal(s) failed to be posted.",
                        GL_BatchPostJournal})
        .run();
}

Response unpostJournals(Context& context)
{
    return RangeWindow(context, {"TUnPostJournals", "UnPost Journals", "unpost", "Unposting journals...",
                                 "Unposting Journal",
                                 "%1 Journal(s) unposted successfully.|%2 Journal(s) failed to be unposted.",
                                 GL_BatchUnPostJournal})
        .run();
}

} // namespace vanto
