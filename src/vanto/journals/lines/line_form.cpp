/*
 * Runs the window for entering, changing and deleting one journal line, together with the sheet
 * that splits its amount over cost centers. Accepting an account sets the currency and looks up
 * the rate, and from there the derived amounts are worked out again. If the account takes cost
 * centers, the line is stored at once, before OK, so that the sheet has a line to work on. Saving
 * and closing then go through check(), store() and checkClose(). General journals and budget or
 * system journals share the class; options_.general and a Wording select their differences.
 */
#include "vanto/journals/lines/line_form.h"

#include "books/journals/lines.h"
#include "books/rates/rates.h"
#include "books/records/rates.h"
#include "vanto/accounts/account_field.h"
#include "vanto/costcenters/allocation/line_allocation.h"
#include "vanto/journals/lines/split_sheet.h"

namespace vanto {
namespace {

const char* const cannotStore = "Cannot insert/update detail to approved transaction.";
const char* const groupMissing = "Cost Center total must be 100%";

/// The names and texts in which the two line forms differ.
struct Wording {
    const char* name;
    const char* quickReentrySetting;
    // The %1 is filled with the currency by lookUpRate().
    const char* noRate;
    const char* cannotSaveSplit;
};

const Wording generalWording{"fJournalDetail", "GL_QuickFormJ",
                             "Exchange Rate for Currency = %1 had not been set.",
                             "Cannot insert/change detail to approved transaction."};
const Wording otherWording{"fJournalDtl", "GL_QuickFormBJ",
                           "Exchange Rate for Currency = %1 had not been set", cannotStore};

// Shared by all line forms: saved() sets it, prime() puts it into the next line, and
// forgetLastLineDescription() empties it.
QString lastDescription;

// The fields edit record(), while stored() is the line as last saved. Several rules compare the
// two, so a change of account on screen does not count for the sheet until it has been stored.
class LineForm : public Form<GLTRDtl> {
public:
    LineForm(Context& context, Request request, const GLTRDtl& line, const LineFormOptions& options,
             const Wording& wording)
        : Form(context, wording.name, request, line), options_(options), wording_(wording),
          sheet_(context, *this, stored(), options.access, wording.cannotSaveSplit),
          code_(AccountField::forCode(*this, record().Code, [this] { return accountsOffered(); })),
          rate_(display(record().XRRateAcc, "@n15.6").tip("rate of amount in currencyID to amount1"))
    {
        setRights("Access|Scope|||Delete|Show All");
        setQuickReentry(suite::configNumber(db(), wording.quickReentrySetting) == 1);
        code_.entry().required().check([this] { checkAccount(); }).onAccept([this] { takeAccount(); });
        if (!options.general)
            sheet_.bulk().checkTemplateOnOk();
        setBody(Stack{group("General", lineFields()).enabledWhen([this] { return !isReadOnly(); }),
                      sheet_.pane().visibleWhen([this] { return showsSheet(); }).sizesWindow()});
        // Viewing always allows OK. Otherwise a missing rate bars it, and so does a read-only line
        // unless the line is new.
        okButton().text("&OK").enabledWhen(
            [this] { return isViewing() || (!lacksRate_ && (isNew() || !isReadOnly())); });
    }

private:
    Item lineFields()
    {
        const Picture picture = amountPicture(db(), "@n25");
        const Row side{dropList(record().DC, {{"D", "Debit"}, {"C", "Credit"}}), currencyField(),
                       Fields{{"Exchange Rate :", rate_}}};
        Row working{amountField(Side::First, picture), note(login().Ccy1)};
        if (isShown(login(), Side::Second))
            working.add(Fields{{"Amount 2:", Row{amountField(Side::Second, picture), note(login().Ccy2)}}});
        Field& description = entry(record().Description);
        Field& statistical = entry(record().STAT, picture);

        Fields fields;
        if (!options_.general)
            fields.add("Scope:", scopeField());
        fields.add("Account &Code:", Row{code_.entry(), Fields{{"Account ID:", display(record().COAID)}}});
        fields.add("", code_.descriptionNote());
        fields.add("Debit/Credit:", side);
        fields.add("&Amount:", amountField(Side::Both, picture));
        fields.add("Amount 1:", working);
        if (options_.general) {
            fields.add("&Description:", description);
            fields.add("Statistical Amount:", Row{statistical, Fields{{"Scope:", scopeField()}}});
        } else {
            fields.add("Statistical Amount:", statistical);
            fields.add("&Description:", description);
        }
        return fields;
    }

    // Reached through a lambda, not called while the form is being built, because journal_ is only
    // filled by readState().
    AccountSelector accountsOffered() const
    {
        return options_.openingBalance == 1 ? accountsForOpeningLine(journal_.EntityID) : accountsForLine();
    }

    Field& currencyField()
    {
        const auto currencies =
            choicesOf(db().all<KXCurrency>(), &KXCurrency::CurrencyID, &KXCurrency::CurrencyID);
        return dropList(record().CurrencyID, currencies)
            .named("Currency")
            .enabledWhen([this] { return !code_.account() || !code_.account()->FixedCcy; })
            .onAccept([this] {
                // Has to come before amountsChanged(), which may store the line and skips that
                // while a rate is missing. Here the flag is set from the lookup alone, so choosing
                // a currency with a rate clears it.
                lacksRate_ = !lookUpRate();
                amountsChanged();
            });
    }

    // Only the amount of the entered side is open for typing. With scope "1" that is Amount 1, and
    // the others follow from withDerivedAmounts().
    Field& amountField(Side side, const Picture& picture)
    {
        return entry(amountOn(record(), side), picture)
            .enabledWhen([this, side] { return enteredSide() == side; })
            .onAccept([this] { amountsChanged(); });
    }

    Field& scopeField()
    {
        return radios(record().Side_, {{"B", "Both"}, {"1", "Currency 1 only"}, {"2", "Currency 2 only"}})
            .needs("Scope", WhenMissing::Disable)
            .putsBack()
            .onAccept([this] {
                refuseIfApproved("Cannot change detail from approved transaction.");
                record() = withDerivedAmounts(record(), journal_.XRStdRate);
                // A line already stored is written on a change of scope even if its account has no
                // cost-center groups. A new line is written only when it needs the sheet.
                if (isStored() || needsSheet())
                    storeEarly();
            });
    }

    Side enteredSide() const { return sideOf(record().Side_); }
    bool isReadOnly() const { return sheet_.line().readOnly; }
    bool hasAmount() const { return amountsOf(record()) != Amounts{}; }
    // True when the line has an amount and its account has at least one row in GLCOACC.
    bool needsSheet() const
    {
        return hasAmount() && db().any<GLCOACC>(db::is(&GLCOACC::COAID, record().COAID));
    }

    // The sheet shows the splits of the stored line, so it is hidden while another account is on
    // screen. Existing shares are shown even on a read-only line; with no shares yet, the sheet
    // appears only if some can be entered.
    bool showsSheet() const
    {
        const Allocation& allocation = sheet_.line().allocation;
        return isStored() && stored().COAID == record().COAID && !allocation.groups.empty() &&
               (!allocation.shares.empty() || (hasAmount() && !isReadOnly()));
    }

    void refuseIfApproved(const QString& text)
    {
        // Asks the database on each call, so an approval begun while the window was open is
        // noticed.
        if (approvalHasBegun(db(), record()))
            refuse(Message{text});
    }

    void checkAccount()
    {
        if (options_.general)
            refuseIfApproved("Cannot change account code from approved transaction.");
        if (namesValidAccount())
            return;
        // The budget and system form empties an account of an entity outside the login's range, but lets
        // the focus go on where the user sent it.
        if (!options_.general && isOutsideEntityRange()) {
            emptyAccount();
            return;
        }
        refuseAccount();
    }

    /// An account that the journal could take but for its entity.
    bool isOutsideEntityRange() const
    {
        // Both ends of the range belong to it: for a login from "B" to "D", entity "D" is inside
        // and "E" outside.
        const GLCOA* account = code_.account();
        return account && !account->Blocked && account->SystemAcc_ == SystemAccount::None &&
               !(login().Entity1 <= account->EntityID && account->EntityID <= login().Entity2);
    }

    bool namesValidAccount() const
    {
        const GLCOA* account = code_.account();
        const bool isOpening = options_.openingBalance == 1;
        // Any value of openingBalance other than 0 or 1 makes every account invalid.
        return account && (isOpening || options_.openingBalance == 0) &&
               mayEnterAccount(*account, isOpening, journal_.EntityID, login().Entity1, login().Entity2);
    }

    // The two go together. A COAID of 0 is how takeAccount(), storeEarly() and check() recognize a
    // line without an account.
    void emptyAccount()
    {
        record().Code.clear();
        record().COAID = 0;
    }

    /// Empties the code, which is marked as the cause.
    [[noreturn]] void refuseAccount()
    {
        emptyAccount();
        refuse(record().Code);
    }

    void takeAccount()
    {
        // checkAccount() may have emptied it.
        if (record().Code.isEmpty())
            return;
        const GLCOA account = *code_.account();
        // The usual side is proposed only when the line had no account, so changing from one
        // account to another keeps the user's debit or credit. The test must come before COAID is
        // set below.
        if (record().COAID == 0)
            record().DC = usualSide(account);
        record().COAID = account.COAID;
        record().EntityID = account.EntityID;
        // Must be set before the lookup, which reads the currency from the record.
        record().CurrencyID = account.CurrencyID;
        // In a closed period only the currency list lifts the bar that a missing rate has set.
        lacksRate_ = !lookUpRate() || (lacksRate_ && sheet_.line().mayStayIncomplete);
        // The first currency against itself is 1, whatever lookUpRate() has written, its 0
        // included.
        if (record().CurrencyID == login().Ccy1)
            record().XRRateAcc = 1;
        amountsChanged();
    }

    // Takes the rate from the journal's rate period. A missing one is told, not refused, so the
    // caller carries on; the rate becomes 0, which check() later stops.
    bool lookUpRate()
    {
        const RateTable rates(db(), journal_.XRPeriod);
        const bool found = rates.has(record().CurrencyID);
        record().XRRateAcc = found ? rates.rate(record().CurrencyID) : 0;
        if (!found)
            tell({QString(wording_.noRate).arg(record().CurrencyID), "Error", Icon::Stop});
        return found;
    }

    // The amounts are derived first, because needsSheet() looks at them and an early save writes
    // them.
    void amountsChanged()
    {
        record() = withDerivedAmounts(record(), journal_.XRStdRate);
        if (needsSheet())
            storeEarly();
    }

    /// Splits can only belong to a stored line.
    void storeEarly()
    {
        // Does nothing for a line that has no account or no rate. The read-only state is read anew
        // from the store instead of taken from the sheet.
        if (record().COAID == 0 || lacksRate_ || sheet_.store().read().readOnly)
            return;
        storeNow();
        // Follows the save so that the sheet starts from the line just stored.
        sheet_.startOver();
    }

    void prime() override
    {
        record().Description = lastDescription;
        sheet_.bulk().forgetTemplate();
    }

    void opening() override { sheet_.startOver(); }

    // Loads the header that gives the other methods the entity, the rate period and the standard
    // rate.
    void readState() override
    {
        journal_ = journalHeader(db(), stored());
        sheet_.readState();
    }

    /// Runs before the fields' own checks. The form of budget and system journals asks about the approval
    /// first, that of general journals after the amount and the rate.
    void check() override
    {
        if (!options_.general)
            refuseIfApproved(cannotStore);
        // A reference, not a copy, since refuse() is given the record's own member to point at. If
        // the entered side has no field in the window, as when the second currency is not shown,
        // the scope is pointed at instead.
        if (Decimal& entered = amountOn(record(), enteredSide()); entered.isZero()) {
            const bool hasField = isShown(login(), enteredSide());
            hasField ? refuse(entered) : refuse(record().Side_);
        }
        // Without an account there is no rate either: the code is what wants the user's attention.
        if (record().XRRateAcc == 0)
            record().COAID == 0 || !namesValidAccount() ? refuseAccount() : refuse(rate_);
        if (options_.general)
            refuseIfApproved(cannotStore);
        // An account that is no longer valid, or a code that names none since the locator was left, is
        // emptied and stops the save. The locator does not open again.
        if (!namesValidAccount())
            refuseAccount();
    }

    // A new line that is given up needs no complete splits. In other cases even closing without
    // saving is refused while the line must be complete and is not.
    void checkClose(Response response) override
    {
        const bool saves = response == Response::Completed;
        if ((isNew() && !saves) || !sheet_.store().read().mustBeComplete())
            return;
        // When saving, the splits are checked against the amounts on screen, otherwise against
        // those stored.
        const Allocation allocation = allocationOf(db(), saves ? record() : stored());
        const Outcome checked = allocation.checkComplete();
        if (checked)
            return;
        // The sheet turns to the faulty group before the refusal, which leaves the method.
        sheet_.turnTo(allocation.incompleteGroup());
        // A group with no shares gets the 100% text, except when a budget or system line is being
        // saved. That case is worded like splits that do not add up to the line.
        const bool isMissing = checked == Refusal::GroupUnallocated && (options_.general || !saves);
        refuse(isMissing ? warning(groupMissing) : splitsDifferFromLine());
    }

    // A line entered as new may have been stored early for its splits. Asking isStored() makes OK
    // change that line instead of adding a second one.
    void store() override
    {
        const QString& by = login().CurrentLogin;
        (isStored() ? changeLine(db(), stored(), record(), by) : addLine(db(), record(), by)).orThrow();
    }

    void saved() override { lastDescription = record().Description; }

    bool askDelete() override
    {
        // The form of general journals asks first and refuses afterwards.
        if (!options_.general)
            refuseLockedDelete();
        if (!Form::askDelete())
            return false;
        // Reached by both forms. For budget and system lines it is a second look, which catches a
        // line locked while the question was open.
        refuseLockedDelete();
        return true;
    }

    void refuseLockedDelete()
    {
        if (sheet_.store().read().readOnly)
            refuse(warning("It cannot be deleted."));
    }

    void erase() override { deleteLine(db(), stored()).orThrow(); }

    LineFormOptions options_;
    // Refers to one of the constants above, which outlive every form.
    const Wording& wording_;
    SplitSheet sheet_;
    AccountField code_;
    ui::Label& rate_;
    GLTRHdr journal_;
    // Set when the last lookup found no rate. It switches OK off and holds back early saving.
    bool lacksRate_ = false;
};

// A general journal sets neither flag.
LineAccess accessTo(JournalKind kind, const Login& login)
{
    return {kind == JournalKind::System, kind == JournalKind::Budget, login.CurrentPeriod};
}

} // namespace

std::optional<GLTRDtl> runLineForm(Context& context, Request request, const JournalKey& journal,
                                   const GLTRDtl& line, const LineFormOptions& options)
{
    // The form is given only the keys and the period, not the caller's other values. An insert
    // uses line number 0 whatever line was passed.
    GLTRDtl key{journal.SiteID, journal.GLTRSys, request == Request::Insert ? 0 : line.GLDetSys};
    // So that a journal which has gone meanwhile can be explained.
    key.PeriodID = journal.PeriodID;
    return LineForm(context, request, key, options, options.general ? generalWording : otherWording).run();
}

std::optional<GLTRDtl> editJournalLine(Context& context, Request request, const JournalKey& journal,
                                       const GLTRDtl& line, JournalKind kind)
{
    const bool general = kind == JournalKind::General;
    // Only a general journal can count as opening here, so the journal's state is not read for the
    // other kinds. The result reaches the form as 1 or 0.
    const bool opening = general && journalState(context.db(), journal).type.OpeningBalance_;
    return runLineForm(context, request, journal, line, {general, accessTo(kind, context.login()), opening});
}

void allocateJournalLine(Context& context, const GLTRDtl& line, JournalKind kind)
{
    allocateLine(context, JournalSplits(context.db(), line, accessTo(kind, context.login())));
}

// After this, the next new line starts with an empty description until another line is saved.
void forgetLastLineDescription()
{
    lastDescription.clear();
}

} // namespace vanto
