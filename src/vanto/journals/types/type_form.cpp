/*
 * Edits one journal type in a form whose fields, titles and rights follow from its kind. On
 * opening, the form looks at existing journals and at other types to decide whether the exchange
 * rate and the opening balance box are locked. Field callbacks then keep related values in step
 * while the user works, and the final check covers what they can miss. Opening balance and
 * reversal exclude each other throughout, and opening balance wins.
 */
#include "vanto/journals/types/type_form.h"

#include "books/numbering/numbering.h"
#include "books/records/journals.h"
#include "books/types/journal_types.h"
#include "suite/masters/masters.h"

namespace vanto {
namespace {

class TypeForm : public Form<GLJournalType> {
public:
    TypeForm(Context& context, Request request, const GLJournalType& type, const TypeKind& kind)
        : Form(context, kind.formName, request, type), kind_(kind)
    {
        // System types have no AppSetID right, which fits `approvalSetFields`, where only the
        // other kinds hide the description by it.
        setRights(kind.isSystem ? "Access|Insert|Change|Delete" : "Access|Insert|Change|Delete|AppSetID");
        setTitles(kind.formTitle + QString(" - Record Will Be Added"),
                  kind.formTitle + QString(" - Record Will Be Changed"));
        setHistoryKey("Ctrl+H");
        setButtons({}, Row{okButton(), cancelButton()});
        setBody(tabs(
            {tab("General", generalFields()), usersTab(*this, "Users", typeUsers, stored().JournalType)}));
    }

private:
    Fields generalFields()
    {
        // Fields are made in the window's order, which is also the order of their history.
        Fields fields{
            {"Type:", entry(record().JournalType).required().enabledWhen([this] { return isNew(); })},
            {"Description:", entry(record().Description)},
        };
        if (kind_.isSystem)
            fields.add("", checkBox("Used for Forex Gain/Loss", record().UFX_));
        fields.add("Numbering:", numberingField());
        fields.add("Counter Length:", counterLengthField());
        fields.add("Default Exc. Rate ID:", rateTypeField());
        fields.add("Approval Set ID:", approvalSetFields());
        if (kind_.isSystem)
            fields.add("System Type:", dropList(record().SystemType, systemModules()).withoutHistory());
        if (kind_.isGeneral()) {
            fields.add("", checkBox("Used for Reversal Journal", record().Role_).enabledWhen([this] {
                return !record().OpeningBalance_;
            }));
            // Ticking this clears the reversal flag at once, because the reversal box is then
            // disabled and the user could no longer untick it.
            fields.add("", checkBox("Used for Opening Balance", record().OpeningBalance_)
                               .enabledWhen([this] { return !isOpeningFixed_; })
                               .onAccept([this] { excludeReversalFromOpening(); }));
        }
        return fields;
    }

    Field& numberingField()
    {
        // Manual zeroes the counter length here, since the length field is disabled in that mode
        // and would keep its old value.
        return dropList(record().Numbering, numberingModes()).required().onAccept([this] {
            if (record().numbering() == NumberingMode::Manual)
                record().CL = 0;
            // A general type goes on to its approval set while that is blank, over the fields between.
            if (kind_.isGeneral() && record().AppSetID.isEmpty())
                focusAhead(record().AppSetID);
        });
    }

    Field& counterLengthField()
    {
        return entry(record().CL, "@n14")
            .enabledWhen([this] { return record().numbering() > NumberingMode::Manual; })
            .check([this] {
                // The limit is worked out from the whole record at each check, and a length equal
                // to it is accepted.
                if (const int longest = longestCounter(record()); record().CL > longest)
                    refuse(record().CL,
                           warning("Maximum Counter Length = " + QString::number(longest), Icon::Stop));
            });
    }

    // Locked as soon as the type has a journal, even a voided one. Rate types with a blank code
    // are not offered.
    Field& rateTypeField()
    {
        const auto rateTypes = db().all<KXXRType>("XRType <> ''");
        return dropList(record().XRType, choicesOf(rateTypes, &KXXRType::XRType, &KXXRType::Description))
            .withoutHistory()
            .enabledWhen([this] { return !hasJournals_; });
    }

    Item approvalSetFields()
    {
        Field& set = entry(record().AppSetID).lookup([this] { return pickApprovalSet(); }).check([this] {
            if (db().find<KXApprovalSet>(record().AppSetID))
                return;
            // While the user moves between fields, an unknown code is cleared before the lookup
            // opens. In the OK pass it is kept, so the lookup starts from what was typed. Leaving
            // the lookup without a choice refuses the field.
            if (!inOkPass())
                record().AppSetID.clear();
            if (!pickApprovalSet())
                refuse(record().AppSetID);
        });
        ui::Label& description = note([this] { return approvalSet_; });
        if (!kind_.isSystem)
            description.needs("AppSetID", WhenMissing::Hide);
        return Row{set, description};
    }

    // Leaves the record's code alone when nothing is picked, and returns false so that the field's
    // check can refuse.
    bool pickApprovalSet()
    {
        const auto picked = suite::SELECTKXAPPROVALSET(context(), record().AppSetID);
        if (picked)
            record().AppSetID = picked->AppSetID;
        return picked.has_value();
    }

    void prime() override
    {
        record().System_ = kind_.isSystem;
        record().Budget_ = kind_.isBudget;
        // Only system types show a field for this, so a general type keeps NS and a budget type
        // keeps BU.
        record().SystemType = kind_.module;
        if (kind_.isGeneral())
            record().Role_ = "0";
    }

    void opening() override
    {
        record().EDIT_ = true;
        if (!isNew()) {
            const Sql ofType = db::is(&GLTRHdr::JournalType, stored().JournalType);
            // Voided journals count here but not for the opening flag below. A type whose only
            // journals are voided has its exchange rate locked, yet its opening balance box can
            // still be changed.
            hasJournals_ = db().any<GLTRHdr>(ofType);
            isOpeningFixed_ = db().any<GLTRHdr>(ofType && "Void_ = 0");
        }
        // Has to follow the queries above, because their assignment to `isOpeningFixed_` would
        // undo the lock set here.
        if (!kind_.isGeneral() || hasOtherOpeningType(db(), record().JournalType))
            ruleOutOpening();
        // Brings a stored row that has both flags into line before the user sees it.
        excludeReversalFromOpening();
    }

    void readState() override
    {
        // A blank or unknown code gives an empty description, so the text of an earlier choice
        // does not linger.
        approvalSet_ = db().find<KXApprovalSet>(record().AppSetID).value_or(KXApprovalSet{}).Description;
    }

    void check() override
    {
        GLJournalType& type = record();
        // Asked for new types only, since the code cannot be edited afterwards.
        if (isNew() && isOtherModulesType(db(), type.JournalType))
            refuse(type.JournalType,
                   information("Please change type, type already used on other Transaction Type"));
        // Asked again because another type may have taken the opening balance while this form was
        // open. The box is cleared and locked before `refuse`, which does not return, so the user
        // comes back to a form that can be saved without it.
        if (type.OpeningBalance_ && !isOpeningFixed_ && hasOtherOpeningType(db(), type.JournalType)) {
            ruleOutOpening();
            refuse(information("Another journal type had been used for opening balance."));
        }
        if (kind_.isSystem && type.numbering() == NumberingMode::Manual)
            refuse(type.Numbering, warning("Numbering of System Journal Type can not manual", Icon::Stop));
        // For a system type the field's own check goes on to open the lookup.
        if (!kind_.isSystem && type.AppSetID.isEmpty())
            refuse(type.AppSetID);
        // Covers a row whose numbering field was never accepted, such as a stored Manual type with
        // a leftover length.
        if (type.numbering() == NumberingMode::Manual)
            type.CL = 0;
    }

    // Clears the flag and locks its box together. Nothing in the form unlocks it again after
    // opening.
    void ruleOutOpening()
    {
        record().OpeningBalance_ = false;
        isOpeningFixed_ = true;
    }

    void excludeReversalFromOpening()
    {
        if (record().OpeningBalance_)
            record().Role_ = "0";
    }

    // Held by reference, so the kind must outlive the form.
    const TypeKind& kind_;
    QString approvalSet_;
    bool hasJournals_ = false;
    bool isOpeningFixed_ = false;
};

} // namespace

std::optional<GLJournalType> editJournalType(Context& context, Request request, const GLJournalType& type,
                                             const TypeKind& kind)
{
    return TypeForm(context, request, request == Request::Insert ? GLJournalType{} : type, kind).run();
}

} // namespace vanto
