// The journal form's first two tabs, and how the date and the type lead to the rates.

#include "books/journals/header.h"
#include "books/posting/batch.h"
#include "books/records/company.h"
#include "core/clock.h"
#include "suite/masters/masters.h"
#include "ui/translator.h"
#include "vanto/journals/entry/form_window.h"
#include "vanto/journals/templates/template_lists.h"

namespace vanto {

Item JournalForm::dateAndNumber()
{
    // A system journal opens these fields only while it is new; the other kinds open them as long
    // as the journal is editable.
    const Rule isOpen = [this] { return isEditable() && (isNew() || !isKind(JournalKind::System)); };

    Field& date = entry(record().TRDate).required().putsBack().enabledWhen(isOpen);
    date.readOnly([this] { return !isKind(JournalKind::System) && !has("Journal Date"); })
        .check([this] {
            if (!record().TRDate.isValid())
                refuse(record().TRDate);
            // Reached with a valid date, since refuse ends the check above; here the date is held
            // against the journal's period.
            if (const auto wrong = whyDateIsWrong())
                refuse(record().TRDate, wrong);
        })
        .onAccept([this] { findRatePeriod(style_.form.fullStop); });

    // The list narrows with the form's kind, so a stored type may be absent from it; unlistedAs
    // then supplies the description from state_.
    Field& type = dropList(record().JournalType, [this] { return offeredTypes(); });
    type.enabledWhen([this] { return isNew(); })
        .unlistedAs([this] { return state_.type.Description; })
        .onAccept([this] { typeChosen(); });

    Field& number = entry(record().JournalNo).enabledWhen([this] {
        return isNew() && state_.type.numbering() == NumberingMode::Manual;
    });

    Field& batch = dropList(record().BatchID, [this] {
        return choicesOf(db().all<GLBatch>(KX_CheckBatch(login().CurrentLogin)), &GLBatch::BatchID,
                         &GLBatch::Description);
    });
    // Both conditions have to hold: on an existing journal, somebody who is not a user of its
    // stored batch cannot move it to another.
    batch.enabledWhen(isOpen).enabledWhen([this] { return isNew() || isUserOfBatch_; }).unlistedAs([this] {
        return db().find<GLBatch>(record().BatchID).value_or(GLBatch{}).Description;
    });

    Stack all{Row{Fields{{"Journal Date:", date},
                         {"Journal Type:", type},
                         {"Rate ID:", ratePeriodFields()},
                         {"Standard Rate:", standardRate()}},
                  Fields{{"Journal No:", number},
                         {"Batch ID:", batch},
                         {"Manual Ref.:", entry(record().ManualRef).enabledWhen(isOpen)},
                         {"Remarks:", entry(record().Remarks).enabledWhen(isOpen)}}}};
    if (isNew())
        all.add(templateFields());
    if (isKind(JournalKind::System) && record().Remarks == "*MF Hours Accounting" &&
        suite::configNumber(db(), "MF_HAActivity") == 1)
        all.add(
            label("*Tick on option do not create journal from hours accounting when type is \"Activity\""));
    return all;
}

Item JournalForm::ratePeriodFields()
{
    Field& id = entry(record().XRPeriod, "@n_5");
    // The check and the taking apply to a changed id alone. An id left as it was passes even if
    // its period no longer covers the date.
    const auto isChanged = [this, &id] { return Value(record().XRPeriod) != id.previous(); };
    id.enabledWhen([this] { return ratesMayChange(); })
        .readOnly([this] { return !style_.form.typesRates; })
        .lookup([this] { return suite::SELECTVIEWXRRATE(context(), record().XRPeriod); },
                &KXXRPeriod::XRPeriod)
        .putsBack()
        .check([this, isChanged] {
            const auto period = db().find<KXXRPeriod>(record().XRPeriod);
            const QDate date = record().TRDate;
            // Both ends count: a period from 1 to 31 March accepts a journal dated 31 March and
            // refuses one dated 1 April. An id that is not found is refused as well.
            if (isChanged() && !(period && period->Date1 <= date && date <= period->Date2))
                refuse(record().XRPeriod);
        })
        .onAccept([this, isChanged] {
            if (isChanged())
                takeRatePeriod(record().XRPeriod);
        });
    return Row{id, note([this] {
                       if (ratePeriod_.XRPeriod == 0)
                           return QString();
                       return QString("%1 %2 %3  %4")
                           .arg(shownDate(ratePeriod_.Date1), ui::translated("to"),
                                shownDate(ratePeriod_.Date2), ratePeriod_.XRType);
                   }).named("Rate Period")};
}

Item JournalForm::standardRate()
{
    return entry(record().XRStdRate, "@n10.2").enabledWhen([this] {
        return style_.form.typesRates && ratesMayChange();
    });
}

Item JournalForm::templateFields()
{
    // Leaving the budget or system form's lookup without a choice takes the id that stands in the field.
    const auto pick = [this] {
        const auto picked = browseTemplates(context(), Request::Select);
        if (picked)
            templateId_ = picked->TemplateID;
        // On the general form this records whether the lookup gave a template. On the other two it
        // becomes true in either case, and expandTemplate() reads it afterwards to choose the
        // formulas.
        templateWasPicked_ = picked || !isKind(JournalKind::General);
        return templateWasPicked_;
    };
    Field& amount = entry(templateAmount_, amountPicture(db(), "@n18"));
    Field& id = entry(templateId_).width(15).lookup(pick).onAccept([this] { expandTemplate(); });
    // Enter would otherwise complete a journal whose lines nobody has seen.
    id.onEnter([this] {
        if (hasLines_)
            focus(lines_);
    });
    const Fields amountField{{"Amount:", amount}};
    const Fields idField{{"Template ID:", id}};
    Item details = pane(style_.form.templateIdFirst ? Row{idField, amountField} : Row{amountField, idField})
                       .visibleWhen([this] { return usesTemplate_; });
    return pane(Row{checkBox("Use Template", usesTemplate_), details, stretch}).enabledWhen([this] {
        return isEditable() && areLinesReady();
    });
}

Item JournalForm::status()
{
    // Made in the window's order, which is also the order of their history.
    Item site = Row{display(record().SiteID, "@s10"),
                    checkBox("Posted", record().Posted).enabledWhen([] { return false; })};
    // The test for an existing opening journal goes by entity and runs when the type is chosen,
    // not here, so a journal of such a type keeps its entity.
    Field& entity = entry(record().EntityID).required().enabledWhen([this] {
        return login().EnterEntity && entityMayChange() && !state_.type.OpeningBalance_;
    });
    // No journal form opens a list of entities: an unknown one is refused, with the focus kept on the field.
    // It stays typed, so that each OK refuses it again until a valid one is typed.
    entity.validWhen([this] { return db().find<KXEntity>(record().EntityID).has_value(); });
    return Row{
        Fields{{"Site ID:", site}, {"Entity ID:", entity}, {"Entry Date:", display(record().ENTRYDATE)}},
        Fields{{"Added by:", display(record().ADDED_BY, "@s12")},
               {"Changed by:", display(record().CHANGED_BY, "@s12")},
               {"Post Date:", display(record().POSTDATE)}},
        stretch};
}

Choices JournalForm::offeredTypes()
{
    return journalTypesOf(context(), Sql(style_.types) && Sql(style_.form.types));
}

// Fills in the login's default type for a new journal, or leaves the type for the user to choose:
// when the default is not found, when it would start a second opening balance for the entity,
// which is told, or when this form does not offer it.
void JournalForm::proposeType()
{
    const auto type = db().find<GLJournalType>(login().defaults.GLDefaultJournalType);
    if (!type)
        return;
    if (isKind(JournalKind::General) && type->OpeningBalance_ && hasOpeningJournal(db(), record().EntityID))
        return tell(openingJournalExists());
    const Choices offered = offeredTypes();
    if (std::ranges::count(offered, Value(type->JournalType), &ui::Choice::key) > 0)
        record().JournalType = type->JournalType;
}

/// Today, or the day of the journal's period nearest to it, so that last month's books open without a
/// refusal.
void JournalForm::proposeDate()
{
    const auto period = db().find<KXPeriod>(record().PeriodID);
    // With a period from 1 to 31 March, a journal entered on 10 April is dated 31 March.
    record().TRDate = period ? core::todayWithin(period->StartDate, period->EndDate) : core::today();
    if (const auto wrong = whyDateIsWrong()) {
        // An empty date keeps the rate search from running on a day outside the period and leaves
        // the field for the user to fill.
        record().TRDate = {};
        return tell(*wrong);
    }
    findRatePeriod({});
}

std::optional<Message> JournalForm::whyDateIsWrong() const
{
    const auto period = db().get<KXPeriod>(record().PeriodID);
    if (period.StartDate <= record().TRDate && record().TRDate <= period.EndDate)
        return std::nullopt;
    return warning("Transaction Date must be between " + shownDate(period.StartDate) + " and " +
                       shownDate(period.EndDate) + " for this period" + style_.form.fullStop,
                   Icon::Stop);
}

Message JournalForm::openingJournalExists() const
{
    return {"Cannot choose journal type that is used for opening balance.|Current Entity = " +
                record().EntityID + " already had an opening balance journal.",
            "Journal Type", Icon::Exclamation};
}

void JournalForm::typeChosen()
{
    const auto type = db().find<GLJournalType>(record().JournalType);
    if (type && type->OpeningBalance_ && hasOpeningJournal(db(), record().EntityID, stored())) {
        // Emptied before refusing, because refuse ends the handler and the rejected type would
        // otherwise stay in the record.
        record().JournalType.clear();
        refuse(record().JournalType, openingJournalExists());
    }
    // The old number belonged to the former type's numbering; a manual type takes a new one from
    // the field.
    record().JournalNo.clear();
    findRatePeriod({});
    // The rates are sought first, so that the header is stored with them. While lines wait for new
    // rates, nothing is stored here and the header is left for a later store.
    if (!linesAwaitNewRates())
        storeNow();
}

// Matches the rate period to the type and the date, so it does nothing until both are there. If
// the record holds 5 and 5 is found, nothing is touched, and a standard rate typed by hand
// survives. If 7 is found, takeRatePeriod() takes it. If 0 is found, the id is cleared and the
// user is told, after which areLinesReady() keeps a new journal's lines closed.
void JournalForm::findRatePeriod(const QString& fullStop)
{
    if (record().JournalType.isEmpty() || !record().TRDate.isValid())
        return;
    const int found = withRatesOfDate(db(), record()).XRPeriod;
    if (found == 0) {
        record() = withRatePeriod(db(), record(), 0);
        tell(warning("There is no appropriate Exchange Rate ID for this type.", Icon::Information));
    } else if (found != record().XRPeriod) {
        takeRatePeriod(found, fullStop);
    }
}

void JournalForm::takeRatePeriod(int ratePeriod, const QString& fullStop)
{
    record() = withRatePeriod(db(), record(), ratePeriod);
    // Back in the stored rate period, the lines keep the standard rate that they were converted at.
    if (hasLines_ && ratePeriod == stored().XRPeriod)
        record().XRStdRate = stored().XRStdRate;
    // Once set, the flag stays until prime() begins another journal. Going from period 5 to 7 with
    // lines and back to 5 still leaves it true.
    ratePeriodTakenWithLines_ = ratePeriodTakenWithLines_ || hasLines_;
    tellIfLinesMustWait(fullStop);
}

void JournalForm::tellIfLinesMustWait(const QString& fullStop)
{
    if (linesAwaitNewRates())
        tell({"Changes will be refreshed after window is reopened" + fullStop});
}

} // namespace vanto
