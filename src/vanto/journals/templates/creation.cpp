/*
 * Creates journals in bulk, either from a range of templates over a range of periods or by
 * recurring the journals defined for the login's current period. The first way is a dialog that
 * collects its choices in run_, tests them in check() and, in complete(), shows its findings
 * before the long work starts. The second asks for confirmation, then tests whether there is
 * anything to recur and whether old rates would be used. Both leave the work to a function of the
 * books that returns the number of journals created, which is then shown.
 */
#include "vanto/journals/templates/creation.h"

#include "books/posting/batch.h"
#include "books/rates/rates.h"
#include "books/records/company.h"
#include "books/records/journal_types.h"
#include "books/records/periods.h"
#include "books/templates/creation.h"
#include "books/templates/upkeep.h"
#include "ui/translator.h"
#include "vanto/accounts/account_selector.h"
#include "vanto/journals/templates/recurring_journals.h"
#include "vanto/journals/templates/template_lists.h"

#include <algorithm>

namespace vanto {
namespace {

constexpr int longestFindings = 255;

class CreationDialog : public Dialog {
public:
    explicit CreationDialog(Context& context)
        : Dialog(context, "Pre_CreateJournal_Template", "Create Journal from Journal Template"),
          run_{.firstPeriod = login().CurrentPeriod,
               .lastPeriod = login().CurrentPeriod,
               .site = login().CurrentSiteID,
               .entity = login().CurrentEntityID,
               .batch = login().defaults.DefaultBatchID,
               .login = login().CurrentLogin}
    {
        setCounted();
        // The choices offered depend on the login, so each proposal is tested against them in
        // listed().
        Field& entity = listed(run_.entity, &KXEntity::EntityID, inEntityRange(login()));
        Field& batch = listed(run_.batch, &GLBatch::BatchID, KX_CheckBatch(run_.login));
        Field& type = listed(run_.journalType, &GLJournalType::JournalType, takesTemplateRuns(run_.login));
        type.onAccept([this] { chooseType(); });
        Field& firstTemplate = templateEntry(run_.firstTemplate).onAccept([this] {
            // Only an empty end is filled: choosing T05 first sets both ends, and choosing T03
            // later leaves T05 as the end.
            if (run_.lastTemplate.isEmpty())
                run_.lastTemplate = run_.firstTemplate;
        });
        const Choices periods = periodChoices(db());
        setBody(Fields{
            {"Current Site ID:", display(run_.site, "@s10")},
            {"Entity ID:", Row{entity, note([this] { return entityName_; })}},
            {"Batch ID:", Row{batch, note([this] { return batchName_; })}},
            {"From Template ID:", firstTemplate},
            {"To Template ID:", templateEntry(run_.lastTemplate)},
            {"From Period:", dropList(run_.firstPeriod, periods)},
            {"To Period:", dropList(run_.lastPeriod, periods)},
            {"Journal Type:", Row{type, note([this] { return type_.Description; })}},
            {"Rate Type:", display(type_.XRType, "@s5")},
            {"", checkBox("Automatic Posted and Transfer Balance", run_.autoPost).visibleWhen([this] {
                 return type_.System_;
             })},
        });
    }

private:
    /// A drop list of keys. A proposal that it does not offer gives way to its first row, or to nothing.
    template <class R>
    Field& listed(QString& value, QString R::*key, const Sql& offered)
    {
        const std::vector<R> rows = db().all<R>(offered);
        if (std::ranges::count(rows, value, key) == 0)
            value = rows.empty() ? QString() : rows.front().*key;
        return dropList(value, choicesOf(rows, key, key));
    }

    Field& templateEntry(QString& id)
    {
        Field& field = entry(id).width(15);
        field.lookup([this] { return selectUsableTemplate(context()); }, &GLTplHdr::TemplateID);
        // The handler keeps `id` by reference, so it has to be a member that lives as long as the
        // dialog.
        return field.onAccept([this, &id] {
            if (db().any<GLTplHdr>(db::is(&GLTplHdr::TemplateID, id) && isUsableTemplate()))
                return;
            id.clear();
            refuse(id);
        });
    }

    void chooseType()
    {
        type_ = db().find<GLJournalType>(run_.journalType).value_or(GLJournalType{});
        // The tick is set again with each type, so it is off whenever its box is hidden for a type
        // without System_.
        run_.autoPost = type_.System_;
    }

    // No type has been accepted yet, so the proposed one has to be loaded here for its description
    // and rate type to show.
    void opening() override { chooseType(); }

    void readState() override
    {
        entityName_ = db().find<KXEntity>(run_.entity).value_or(KXEntity{}).Description;
        batchName_ = db().find<GLBatch>(run_.batch).value_or(GLBatch{}).Description;
    }

    void check() override
    {
        // Empty ends are refused first, so the comparisons below have two values to work on.
        for (QString* text : {&run_.entity, &run_.batch, &run_.firstTemplate, &run_.lastTemplate}) {
            if (text->isEmpty())
                refuse(*text);
        }
        // The IDs compare as text: T9 to T10 is refused, since "1" sorts before "9", while T09 to
        // T10 passes.
        if (run_.firstTemplate > run_.lastTemplate) {
            refuse(run_.lastTemplate,
                   warning(R"("To Template ID" must be greater or equal to "From Template ID")",
                           Icon::Information));
        }
        // A period of 0 means that none is chosen.
        for (int* period : {&run_.firstPeriod, &run_.lastPeriod}) {
            if (*period == 0)
                refuse(*period);
        }
        if (run_.firstPeriod > run_.lastPeriod) {
            refuse(run_.lastPeriod,
                   warning(R"("To Period" must be greater or equal to "From Period")", Icon::Information));
        }
        if (run_.journalType.isEmpty())
            refuse(run_.journalType);
    }

    QString findings(const GLJournalType& type) const
    {
        QStringList found;
        for (const KXPeriod& period :
             db().all<KXPeriod>(db::between(&KXPeriod::PeriodID, run_.firstPeriod, run_.lastPeriod))) {
            const QString id = QString::number(period.PeriodID);
            // Each period needs a rate of the type at its end date; ratePeriodFor() answers 0 when
            // it finds none.
            if (ratePeriodFor(db(), type.XRType, period.EndDate) == 0)
                found << ui::translated("RateID for Exchange Rate Type = '%1' and  Period = %2 not found.")
                             .arg(type.XRType, id);
            // Posted journals matter only for types with System_; the others skip to the next
            // period.
            if (!type.System_)
                continue;
            for (const QString& posted : postedTemplates(db(), run_, period.PeriodID)) {
                found << ui::translated("Cannot overwrite journal from Template='%1' and Period=%2 because "
                                        "journal has been posted.")
                             .arg(posted, id);
            }
        }
        // The cut falls on the findings alone, as the question is added afterwards. Three findings
        // of 100 characters make 302 with their separators, so the last loses 47.
        return found.join('|').left(longestFindings);
    }

    void complete() override
    {
        if (const auto type = db().find<GLJournalType>(run_.journalType))
            failingAs(FailureStyle::plain(), [&] { create(*type); });
        Dialog::complete();
    }

    void create(const GLJournalType& type)
    {
        const QString found = findings(type);
        // Findings do not forbid the run. A No stops it here, before anything is created.
        if (!found.isEmpty() &&
            !ask({found + ui::translated(" ||Do you want to process anyway?"), "Question", Icon::Question}))
            refuse();
        // The work runs on the database handed to it, not on the dialog's.
        const int created = longWork("Creating Journal Template in progress",
                                     [this](db::Database& own) { return GL_CreateFromTemplate(own, run_); });
        tell(information(ui::translated("%1 journal(s) created successfully.").arg(created)));
    }

    TemplateRun run_;
    GLJournalType type_;
    QString entityName_;
    QString batchName_;
};

/// The answer of a question to the books, or else `otherwise` once the failure has been shown.
bool answerOr(bool otherwise, const std::function<bool()>& question)
{
    // Only a core::Error gets the fallback; other exceptions reach the caller.
    try {
        return question();
    } catch (const core::Error& error) {
        tell(FailureStyle::plain().messageFor(error));
        return otherwise;
    }
}

void recur(Dialog& dialog)
{
    const int period = dialog.login().CurrentPeriod;
    // A count that fails counts nothing; a failed test of the rates only loses its warning.
    if (!answerOr(false, [&] { return hasJournalsToRecur(dialog.db(), period); })) {
        tell({"There is no journals to recur for this period.", "Failed", Icon::Stop});
        return;
    }
    // Old rates are only pointed out and do not stop the run.
    if (answerOr(false, [&] { return recursAtOldRates(dialog.db(), period); }))
        tell(warning("There are some recurred jurnal using old exchange rate."));
    // The login's sites and entities limit the work itself; the two tests above look at the period
    // alone.
    const Reach reach = reachOf(dialog.login());
    const int created = dialog.longWork(
        "Recurring Journals", [&](db::Database& own) { return GLCreate_Recur(own, period, reach); });
    tell({ui::translated("%1 Journal(s) recurred successfully.").arg(created), "Recurring Journal",
          Icon::Information});
}

} // namespace

Response createFromTemplates(Context& context)
{
    return CreationDialog(context).run();
}

Response createRecurringJournals(Context& context)
{
    Dialog dialog(context, "Create_Recur", "Recurring Journals");
    dialog.setCounted();
    dialog.setBody(Stack{dialog.label("Create Recurring Journals for this Period ?"),
                         dialog.note(ui::translated("( Period %1 )").arg(context.login().CurrentPeriod))});
    // The window closes after a failure too.
    dialog.onOk([&] { ui::guarded([&] { failingAs(FailureStyle::plain(), [&] { recur(dialog); }); }); });
    // The handler holds `dialog` by reference, which is valid because it can run only before this
    // function returns.
    return dialog.run();
}

} // namespace vanto
