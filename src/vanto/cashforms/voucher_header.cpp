// The fields that every voucher's header has, and what follows from each.

#include "books/rates/rates.h"
#include "books/records/periods.h"
#include "books/vouchers/checks.h"
#include "books/vouchers/header.h"
#include "suite/masters/masters.h"
#include "ui/translator.h"
#include "vanto/cashforms/voucher_form.h"

namespace vanto {

Fields VoucherForm::dateTypeAndRate()
{
    Field& date =
        entry(record().TRDate).enabledWhen(whileEditable()).putsBack().onAccept([this] { acceptDate(); });
    // Without the right, a stored voucher's date is fixed, and so is a new one's when
    // CA_ENFORCE_SERVER_DATE is not zero. A settlement looks to a right of another name.
    date.readOnly(
        [this] { return !has(editor_.settles() ? "TDate" : "TrDate") && (!isNew() || enforcesServerDate_); });

    auto offered = offeredVoucherTypes(db(), editor_.kind, login().CurrentLogin);
    if (editor_.singleEntry)
        std::ranges::sort(offered, {}, &CATrType::TRType);
    Field& type = dropList(record().TRType, choicesOf(offered, &CATrType::TRType, &CATrType::Description));
    // A stored voucher can have a type that is not offered to this login, and then its description
    // is shown. The type can be chosen only while the voucher is new.
    type.unlistedAs([this] { return type_.Description; }).enabledWhen([this] { return isNew(); });
    type.withoutHistory().putsBack().onAccept([this] { acceptType(); });

    Field& ratePeriod = entry(record().XRPeriod, "@n_6").enabledWhen(whileEditable());
    ratePeriod.onAccept([this] { acceptRatePeriod(); });
    ratePeriod.lookup([this] { return suite::SELECTVIEWXRRATE(context(), record().XRPeriod); },
                      &KXXRPeriod::XRPeriod);

    return {
        {"Date:", date},
        {"Type:", type},
        {"Rate ID:", ratePeriod},
        {"Rate Type:", note([this] { return (rateType_.XRType + "  " + rateType_.Description).trimmed(); })},
        {editor_.settles() ? "Std. Rate:" : "Std Rate:",
         entry(record().XRStdRate, editor_.singleEntry ? "@n25.2" : cashPicture(db(), "@n25"))
             .enabledWhen(whileEditable())},
    };
}

Field& VoucherForm::numberField()
{
    // A successful approval or withdrawal locks the number, except in the single-entry editor. For
    // a new voucher with a type that is not numbered by hand it is read-only, since save() calls
    // numberVoucher().
    return entry(record().TRNo)
        .enabledWhen([this] { return !state_.isClosed() && (editor_.singleEntry || !wasApprovalPressed_); })
        .readOnly([this] { return isNew() && !record().TRType.isEmpty() && !isNumberedByHand(); })
        .onAccept([this] { acceptNumber(); });
}

Field& VoucherForm::manualReferenceField()
{
    return entry(record().ManualRef).enabledWhen(whileEditable());
}

Field& VoucherForm::entityField()
{
    return entry(record().EntityID).enabledWhen(whileEditable());
}

bool VoucherForm::hasTypeDateAndRate() const
{
    return !record().TRType.isEmpty() && record().TRDate.isValid() && record().XRPeriod != 0;
}

void VoucherForm::openNewVoucher()
{
    // The header is stored without a type first, because acceptType() looks for lines under the
    // stored key. The proposal is then taken only if it is among the types offered to this login.
    const QString proposedType = std::exchange(record().TRType, {});
    if (const auto outside = whyDateIsOutside()) {
        tell(*outside);
        // An empty date lets opening go on: acceptType() then skips the rate, which is sought once
        // acceptDate() gets a day inside the period.
        record().TRDate = {};
    }
    storeNow();
    const auto offered = offeredVoucherTypes(db(), editor_.kind, login().CurrentLogin);
    if (std::ranges::count(offered, proposedType, &CATrType::TRType) > 0) {
        record().TRType = proposedType;
        acceptType();
    }
}

// The date

/// The voucher's own period bounds the date, not the login's: nothing moves a stored voucher to another
/// period, so a day of the login's would part the voucher's date from its period. A new voucher has the
/// login's period. A period that is not on file bounds nothing.
std::optional<Message> VoucherForm::whyDateIsOutside() const
{
    const auto period = db().find<KXPeriod>(record().PeriodID);
    // Both ends count as inside. With a period of 1 to 31 March, 31 March passes, while 1 April
    // and an empty date both give the message.
    if (!period || (record().TRDate.isValid() && period->StartDate <= record().TRDate &&
                    record().TRDate <= period->EndDate))
        return std::nullopt;
    Message message = editor_.words.dateOutside;
    message.text = ui::translated(message.text).arg(shownDate(period->StartDate), shownDate(period->EndDate));
    return message;
}

void VoucherForm::acceptDate()
{
    // The refusals come first, so a date that cannot stand does not change the rate.
    // headerChanged() comes last and finds the date and its rate together.
    if (const auto outside = whyDateIsOutside())
        refuse(outside);
    if (takesUpChecks(editor_.kind))
        checkDateAgainstChecks();
    if (!record().TRType.isEmpty())
        chooseRatePeriod(true);
    headerChanged();
}

void VoucherForm::checkDateAgainstChecks()
{
    const QDate effective = latestEffectiveDate(db(), stored());
    // The effective date itself passes this test. A date that passes is still refused below once
    // the voucher has check rows.
    if (effective.isValid() && record().TRDate < effective) {
        refuse(warning(ui::translated("Date must be equal or greater than effective date of check %1.")
                           .arg(shownDate(effective)),
                       Icon::Stop));
    }
    if (db().any<CACheckDtl>(VoucherKey(stored()).rows()))
        refuse(information("Can not change because this transaction already have check"));
}

// The type and the number

void VoucherForm::acceptType()
{
    // One line is enough to fix the type. The message about checks is given when the first line
    // found has one.
    if (const auto first = db().first<CATRDtl>(VoucherKey(stored()).rows())) {
        if (takesUpChecks(editor_.kind) && db().any<CACheckDtl>(rowsOfLine(*first)))
            refuse(warning("Cannot change transaction type. This transaction has check(s)", Icon::Stop));
        refuse(warning(editor_.words.typeRefused));
    }
    // Loads type_ for the new type. The numbering test and the rate search below both read it, and
    // would otherwise go by the previous type.
    readState();
    record().EntityID = cashAccountOf(db(), record().TRType).EntityID;
    if (!isNumberedByHand())
        record().TRNo.clear();
    else if (editor_.singleEntry)
        focusAhead(record().TRNo);
    if (record().TRDate.isValid())
        chooseRatePeriod(false);
    headerChanged();
}

void VoucherForm::acceptNumber()
{
    if (!record().TRNo.isEmpty() && isNumberTaken(db(), record())) {
        record().TRNo.clear();
        refuse(warning("Transaction No already exists", Icon::Stop));
    }
}

// The rate period

/// A new date looks on past a rate period that has no standard rate; a new type keeps it. The single-entry
/// editor does neither.
void VoucherForm::chooseRatePeriod(bool isForDate)
{
    const auto leaveNone = [&] {
        record().XRPeriod = 0;
        record().XRStdRate = 0;
        // Only a failed search for a date sets this back to false, which disables OK. A failed
        // search for a type leaves it as it was.
        hasFoundRate_ &= !isForDate;
    };
    const QDate date = record().TRDate;
    for (const auto& period :
         db().all<KXXRPeriod>(Sql("XRType = ? AND Date1 <= ? AND Date2 >= ?", type_.XRType, date, date))) {
        // Set before the rate is known, because tellNoStandardRate() names this ID. If periods 7
        // and 8 both hold the date, 7 comes first and only 8 has a standard rate, then a new date
        // tells of 7 and takes 8, while a new type tells of 7 and stays there.
        record().XRPeriod = period.XRPeriod;
        if (const auto rate = standardRateOf(db(), period.XRPeriod))
            return takeStandardRate(*rate, editor_.words.refreshedAfterDate);
        tellNoStandardRate();
        if (editor_.singleEntry)
            return leaveNone();
        if (!isForDate)
            return;
    }
    leaveNone();
    tell(isForDate ? editor_.words.noRatePeriodForDate : editor_.words.noRatePeriodForType);
}

void VoucherForm::acceptRatePeriod()
{
    int& id = record().XRPeriod;
    const int confirmed = field(id).previous().as<int>();
    if (id == confirmed)
        return;
    const auto period = db().find<KXXRPeriod>(id);
    const bool holdsDate = period && period->Date1 <= record().TRDate && record().TRDate <= period->Date2;
    const auto rate = holdsDate ? standardRateOf(db(), id) : std::nullopt;
    // The reference reaches into the record, so this puts the confirmed period back. The rate is
    // empty in this case, and the refusal below follows.
    if (!holdsDate)
        id = confirmed;
    else if (!rate)
        tellNoStandardRate();

    const QString currency = cashAccountOf(db(), record().TRType).CurrencyID;
    // The period must also have a rate for the cash account's currency. An account without a
    // currency skips this test; a failed one leaves 0, which OK refuses.
    if (!currency.isEmpty() && !RateTable(db(), id).has(currency)) {
        id = 0;
        refuse(warning(ui::translated("Exchange Rate for Currency %1 is not exists").arg(currency)));
    }
    if (!rate)
        refuse();

    // A cash voucher's lines follow when its header is stored, a check voucher's at once.
    if (editor_.singleEntry) {
        record().XRStdRate = *rate;
        storeNow();
    } else if (editor_.hasChecks() && state_.hasLines) {
        CA_ChangeAmount(db(), stored(), id);
        rereadKeepingEdits();
    }
    takeStandardRate(*rate, editor_.words.refreshedAfterRate);
    headerChanged();
}

void VoucherForm::takeStandardRate(Decimal rate, const QString& noticeEnding)
{
    record().XRStdRate = rate;
    hasFoundRate_ = true;
    // Lines already on screen still show the old rate, so the window is marked as awaiting
    // reopening. The single-entry editor does without both mark and notice.
    if (state_.hasLines && !editor_.singleEntry) {
        awaitsReopening_ = true;
        tell(information("Changes will be refreshed after window is reopened" + noticeEnding));
    }
}

void VoucherForm::tellNoStandardRate()
{
    Message message = editor_.words.noStandardRate;
    message.text = ui::translated(message.text).arg(record().XRPeriod);
    tell(message);
}

} // namespace vanto
