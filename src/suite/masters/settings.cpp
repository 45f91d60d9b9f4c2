/*
 * Edits program settings, which are pairs of key and text, together with a few fields of the setup
 * row. Building a tab loads its settings through load, which keeps each in settings_ and returns a
 * reference for the field to write to. On OK, complete compares every setting with its stored
 * text, saves those that differ, and updates the setup row in the same transaction. The forex
 * journal of an entity is the exception: it has its own dialog and is saved when that closes with
 * OK.
 */
#include "suite/settings.h"

#include "books/records/company.h"
#include "books/records/journal_types.h"
#include "suite/masters/masters.h"
#include "suite/windows.h"

#include <deque>

namespace suite {
namespace {

using books::GLBatch;
using books::GLJournalType;
using books::KXEntity;
using books::KXSetup;
using namespace vocabulary;

/// A setting that is on when it holds "1".
struct Switch {
    // The key also serves as the tip of the box, and the meaning as its label.
    const char* key;
    const char* meaning;
};

// A plain array, so that withSwitches can deduce its length. A further line here is all a new
// switch on this tab needs.
constexpr Switch ledgerSwitches[] = {
    {"GL_QuickFormJ", "After saving a new general journal or line, stay in the form for the next"},
    {"GL_QuickFormBJ", "After saving a new budget journal or line, stay in the form for the next"},
    {"CCShowAll", "Offer Show All when a line is allocated to cost centers"},
    {"RUV_UserLimited", "Keep the module defaults for each login instead of each computer"},
    {"RUV_CounterAcc_UserLimited", "Limit accounts by login, to the entities ticked in Users"},
};

constexpr Switch moduleSwitches[] = {
    {"JW_UseFAModule", "Fixed assets are in use, and must be closed before the ledger is"},
    {"JW_UseMFModule", "Manufacturing is in use, and accounts may belong to it"},
    {"MF_HAActivity", "Manufacturing accounts for hours by activity"},
    {"Glo:ChooseCustomerFirst", "Shipments are entered customer first"},
};

constexpr Switch cashSwitches[] = {
    {"Glo:CAImmediateApprove", "Propose Immediate Approve on a new voucher"},
    {"CA_ENFORCE_SERVER_DATE", "A new voucher takes today's date unless the user has the right to change it"},
    {"CA_AllowApproveNegCashDisb", "A cash disbursement with a negative total may be approved"},
    {"AR_MustAllocate", "Lines on a receivables list must be fully allocated to invoices"},
    {"AP_MustAllocate", "Lines on a payables list must be fully allocated to invoices"},
    {"Glo:CACopyAllocation", "A line's amount follows its allocated total"},
};

constexpr Switch checkSwitches[] = {
    {"Glo:CANotCopy", "Do not carry the total of a line's checks into the line"},
    {"CA_DefAcc", "A deposit cannot be unapproved once its checks have returned allocations"},
};

void editForexJournal(Context& context, const KXEntity& stored)
{
    db::Database& db = context.db();
    // The fields write to this copy; the row as read is kept for the update.
    KXEntity entity = stored;
    Dialog dialog(context, "KXConfigForex", "Forex Journals");
    // Only journal types marked for unrealized forex results are offered.
    const Choices types = choicesOf(db.all<GLJournalType>(db::is(&GLJournalType::UFX_, true)),
                                    &GLJournalType::JournalType, &GLJournalType::Description);
    const Choices batches = choicesOf(db.all<GLBatch>(), &GLBatch::BatchID, &GLBatch::Description);
    dialog.setBody(
        Fields{{"Entity ID:", Row{dialog.display(entity.EntityID, "@s10"), dialog.note(entity.Description)}},
               {"Journal Type:", dialog.dropList(entity.GL_UFXType, types).required()},
               {"Batch ID:", dialog.dropList(entity.BatchID, batches).required()}});
    // Writes at once. Cancelling the settings window afterwards does not take this back.
    dialog.onOk([&] { db.update(stored, entity); });
    dialog.run();
}

class SettingsDialog : public Dialog {
public:
    // storedSetup_ is declared before setup_ and is therefore filled first; setup_ starts as its
    // copy. The tabs are built in the body, when all members exist.
    explicit SettingsDialog(Context& context)
        : Dialog(context, "KXConfig", "Settings"), storedSetup_(db().get<KXSetup>(1)), setup_(storedSetup_)
    {
        setRights("Access|Change");
        // Without the right to change, the window opens for viewing.
        setViewing(!has("Change"));
        setBody(tabs({tab("&Ledger", ledger()), tab("&Forex Journals", forexJournals()),
                      tab("&Cash and Bank", cash()), tab("C&hecks", checks()),
                      tab("Other &Modules", withSwitches({}, moduleSwitches))}));
        setButtons({}, Row{okButton(), cancelButton(), helpButton()});
    }

private:
    /// Only what the user changes is written, so a stored value that this window does not offer stays.
    struct Setting {
        QString key;
        QString stored;
        // Both defaults read stored, so it must stay declared before them. A stored text other
        // than "1" counts as off but is kept as it is until the box is used.
        QString text = stored;
        bool isOn = stored == "1";
    };

    // Each call adds a new element, even for a key loaded before. Load a key once: two elements
    // would be edited apart and could both be written. The fallback becomes part of stored if
    // GETCONFIG returns it, so it is not written unless the user changes it.
    Setting& load(const QString& key, const QString& fallback)
    {
        return settings_.emplace_back(Setting{key, GETCONFIG(db(), key, fallback)});
    }

    Field& box(const Switch& each)
    {
        Setting& setting = load(each.key, "0");
        // The box works on isOn, and text follows when it is accepted. From "0", ticking gives "1"
        // and unticking gives "0" again, which equals the stored text, so nothing is written.
        return checkBox(each.meaning, setting.isOn).tip(each.key).onAccept([&setting] {
            setting.text = setting.isOn ? "1" : "0";
        });
    }

    Field& decimals(const QString& key)
    {
        // The list is bound to the text itself, so no onAccept is needed to carry the choice over.
        return dropList(load(key, "2").text, {{"2", "2"}, {"4", "4"}}).tip(key);
    }

    template <std::size_t count>
    Item withSwitches(Stack page, const Switch (&switches)[count], Item below = {})
    {
        for (const Switch& each : switches)
            page.add(box(each));
        // What belongs below the switches goes in before the stretch, which takes up the rest of
        // the page.
        page.add(std::move(below));
        page.add(stretch);
        return page;
    }

    Item ledger()
    {
        return withSwitches({Fields{{"Decimals shown in amounts:", decimals("GL_FormatAmount")}}},
                            ledgerSwitches);
    }

    Item forexJournals()
    {
        auto& entities = list<KXEntity>();
        entities.column("Entity ID", &KXEntity::EntityID);
        entities.column("Description", &KXEntity::Description, "@s30");
        entities.column("Journal Type", &KXEntity::GL_UFXType);
        entities.column("Batch ID", &KXEntity::BatchID);
        Action& change = action("Chan&ge").enabledWhen(entities.hasRow()).does([&] {
            // Edits the highlighted entity in a dialog of its own, outside settings_ and complete.
            editForexJournal(context(), entities.highlighted());
        });
        // The login sees the entities of its own range only.
        entities.where(db::between(&KXEntity::EntityID, login().Entity1, login().Entity2))
            .height(5)
            .opens(change);
        return Stack{
            paragraph(
                "The journal type and the batch in which each entity books its unrealized forex gain and loss."),
            entities, Row{change}};
    }

    Item cash()
    {
        // "0" heads the list and is also the fallback, so a new voucher follows the current period
        // unless a fixed rate period is chosen.
        Choices ratePeriods{{"0", "That of the current period"}};
        for (const auto& period : db().all<books::KXXRPeriod>())
            ratePeriods.push_back({QString::number(period.XRPeriod),
                                   QString("%1: %2 from %3")
                                       .arg(period.XRPeriod)
                                       .arg(period.XRType, period.Date1.toString("dd-MM-yyyy"))});
        return withSwitches({Fields{{"Decimals shown in vouchers:", decimals("CA_AmtFormat")},
                                    {"Rates of a new voucher:",
                                     dropList(load("Glo:CAcurrentXRPeriod", "0").text, ratePeriods)}}},
                            cashSwitches,
                            checkBox("A coupled line must name its opposite type and list before approval",
                                     setup_.CoupleCheck));
    }

    Item checks()
    {
        // The single-entry editor has a switch in the setup row and one in the settings, and needs both.
        Setting& receiveCheck = load("Glo:ReceiveCheck", "0");
        // "1" in the settings with "2" in the setup row gives on; "1" with any other value gives
        // off. The result needs a variable of its own because neither source alone decides.
        singleEntry_ = receiveCheck.isOn && setup_.COLUMN_5 == "2";
        Field& singleEntry =
            checkBox("Received checks open in the single-entry editor", singleEntry_).onAccept([&] {
                // Both places are set together, so they agree once the box has been used. If it is
                // left alone, a pair that disagrees stays as stored.
                receiveCheck.text = singleEntry_ ? "1" : "0";
                setup_.COLUMN_5 = singleEntry_ ? "2" : "";
            });

        Fields halves[2];
        for (int line = 1; line <= 10; ++line)
            halves[line > 5].add(QString("Line %1:").arg(line),
                                 entry(load(QString("Glo:ListID%1").arg(line), {}).text).width(10));
        const Choices limits{{"1", "One for each line"}, {"2", "One for each voucher"}, {"0", "Any number"}};
        return withSwitches(
            {Fields{
                {"Checks received:", dropList(load("CA:OneCheck", "1").text, limits).tip("CA:OneCheck")}}},
            checkSwitches,
            Stack{singleEntry,
                  group("Contra lists of its ten lines", Row{halves[0], halves[1]}).enabledWhen([this] {
                      return singleEntry_;
                  })});
    }

    // Settings and setup row are written in one transaction, since the single-entry switch is
    // spread over both and half of it would read as off. The base class finishes the dialog after
    // that.
    void complete() override
    {
        db().transact([this] {
            for (const Setting& setting : settings_)
                if (setting.text != setting.stored)
                    SETCONFIG(db(), setting.key, setting.text);
            db().update(storedSetup_, setup_);
        });
        Dialog::complete();
    }

    // The row as read, which update needs beside the edited one.
    const KXSetup storedSetup_;
    KXSetup setup_;
    /// Fields refer to its elements, which a deque never moves.
    std::deque<Setting> settings_;
    bool singleEntry_ = false;
};

} // namespace

void editSettings(Context& context)
{
    SettingsDialog(context).run();
}

} // namespace suite
