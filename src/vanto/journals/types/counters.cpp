/*
 * Lets the user list and edit the counters from which journals of one type take their numbers. The
 * list hands its edits to the form, which starts a new row from the journal type alone and fills
 * in the sequence set that the numbering mode and period call for. A delete is checked twice, the
 * second time once the row is locked.
 */
#include "vanto/journals/types/counters.h"

#include "books/numbering/numbering.h"

namespace vanto {
namespace {

class CounterForm : public Form<GLNumbering> {
public:
    CounterForm(Context& context, Request request, const GLNumbering& counter, int period)
        : Form(context, "FGLNumbering", request, counter), period_(period)
    {
        setBody(Fields{{"Seq Set:", entry(record().SeqSet)}, {"Next No:", entry(record().NextNo, "@n-14")}});
    }

private:
    void prime() override
    {
        // The comparison uses `<=`, so a mode ordered below Manual is refused as well as Manual
        // itself.
        const auto type = db().find<GLJournalType>(record().JournalType);
        if (!type || type->numbering() <= NumberingMode::Manual)
            refuse(Message{"Manual/Numbering not defined"});
        const auto sequenceSet = sequenceSetOf(db(), type->numbering(), period_);
        // The dereference below relies on `refuse` not returning.
        if (!sequenceSet)
            refuse(Message{"Period record:" + QString::number(period_) + " not found"});
        record().SeqSet = *sequenceSet;
    }

    void checkDelete() override
    {
        // Asks by the stored keys, not by the record, whose sequence set is an editable field.
        const bool isUsed = failingAs(FailureStyle::plain(), [this] {
            return GL_CheckNumbering(db(), stored().JournalType, stored().SeqSet);
        });
        if (isUsed)
            refuse(Message{" This record can not be deleted! ", "Error", Icon::Stop});
    }

    void erase() override
    {
        // A journal may have taken a number while the question was open.
        db().reread(stored(), db::Lock::Exclusive);
        // Comes after the exclusive reread, so that both this check and the erase happen under the
        // lock.
        checkDelete();
        Form::erase();
    }

    int period_;
};

} // namespace

std::optional<GLNumbering> editCounter(Context& context, Request request, const GLNumbering& counter,
                                       const QString& journalType, int period)
{
    return CounterForm(context, request, request == Request::Insert ? GLNumbering{journalType} : counter,
                       period)
        .run();
}

std::optional<GLNumbering> browseCounters(Context& context, Request request, const QString& journalType,
                                          CounterUpkeep upkeep)
{
    const bool isFull = upkeep == CounterUpkeep::Full;
    Browse<GLNumbering> window(context, isFull ? "TGLNumbering" : "TGLNumbering1", "Journal Numbering",
                               request);
    // Both window variants look up their rights under this one name.
    window.setRights("Access|Insert|Change|Delete", "TGLNumbering");
    List<GLNumbering>& counters = window.rows();
    counters.column("Seq Set", &GLNumbering::SeqSet);
    counters.column("Next No", &GLNumbering::NextNo, "@n-14");
    counters.height(12).where(db::is(&GLNumbering::JournalType, journalType)).savesLayout();
    window.setBody(
        Stack{Fields{{"Journal Type :", window.display([&] { return journalType; }, "@s5")}}, counters});

    const Edits edits = window.editedBy([&](Request edit, const GLNumbering& counter) {
        return editCounter(context, edit, counter, journalType, context.login().CurrentPeriod);
    });
    // With ChangeOnly these two stay disabled, so a counter can be changed but neither added nor
    // deleted.
    for (Action* action : {&edits.insert, &edits.remove})
        action->enabledWhen([isFull] { return isFull; });
    window.setCommands(edits.needRights(WhenMissing::Disable));
    return window.run();
}

} // namespace vanto
