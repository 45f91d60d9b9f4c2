#include "vanto/setup/inter_entity.h"

#include "books/accounts/chart.h"
#include "vanto/setup/entity_lookup.h"

namespace vanto {
namespace {

struct ListedPair : GLXEntity {
    QString ReceivableCode;
    QString ReceivableName;
    QString PayableCode;
    QString PayableName;

    static const db::Table& table()
    {
        using R = ListedPair;
        static const db::Table table = GLXEntity::table().joined(
            "ListedPair",
            "SELECT x.*, r.Code AS ReceivableCode, r.LongDesc AS ReceivableName, "
            "p.Code AS PayableCode, p.LongDesc AS PayableName FROM GLXEntity x "
            "JOIN GLCOA r ON r.COAID = x.COAID_DB JOIN GLCOA p ON p.COAID = x.COAID_CR",
            {COLUMN(ReceivableCode).width(15), COLUMN(ReceivableName).width(25),
             COLUMN(PayableCode).width(15), COLUMN(PayableName).width(25)});
        return table;
    }
};

class InterEntityForm : public Form<GLXEntity> {
public:
    InterEntityForm(Context& context, Request request, const GLXEntity& pair, AccountsBy by)
        : Form(context, by == AccountsBy::Id ? "fGLXEntity" : "fGLXEntity2", request, pair), by_(by)
    {
        setTitle("Update Inter-entity Account");
        const auto others = [this] { return otherEntities(this->context(), record().EntityID); };
        Fields fields{{"EntityID:", entry(record().EntityID).readOnly()},
                      {"Entity 2:", dropList(record().Entity2, others).required()}};
        addAccount(fields, "Inter-entity A/R:", record().COAID_DB);
        addAccount(fields,
                   by == AccountsBy::Id ? "Inter-entity A/P:" : "Inter-company A/P:", record().COAID_CR);
        setBody(fields);
        setButtons({}, Row{okButton(), cancelButton()});
    }

private:
    void addAccount(Fields& fields, const char* prompt, int& id)
    {
        const AccountField field = entityAccountField(*this, id, by_, record().EntityID);
        fields.add(prompt, field.entry());
        // Boxes rather than notes, so that the lines below an entry still read as its own when it is empty.
        const auto shown = [field](QString GLCOA::*member) {
            return [field, member] { return field.account() ? field.account()->*member : QString(); };
        };
        if (by_ == AccountsBy::Code) {
            field.accepts(isEntityAccount);
        } else {
            fields.add("", display(shown(&GLCOA::Code), "@s25"));
            field.entry().check([this, field, &id] {
                if (field.account() && !isEntityAccount(*field.account())) {
                    id = 0;
                    refuse(id);
                }
            });
        }
        fields.add("", display(shown(&GLCOA::LongDesc), "@s40"));
    }

    AccountsBy by_;
};

} // namespace

Item interEntityList(ui::Window& window, Context& context, const QString& entity, AccountsBy by)
{
    auto& pairs = window.list<ListedPair>();
    pairs.column("EntityID", &GLXEntity::EntityID);
    pairs.column("Entity2", &GLXEntity::Entity2);
    pairs.column("Inter-entity A/R", &ListedPair::ReceivableCode);
    pairs.column("Inter-entity A/R Description", &ListedPair::ReceivableName);
    pairs.column("Inter-entity A/P", &ListedPair::PayableCode);
    pairs.column("Inter-entity A/P Description", &ListedPair::PayableName);
    pairs.height(7).where(db::is(&GLXEntity::EntityID, entity));
    const Edits edits = pairs.editedBy([&context, entity, by](Request request, GLXEntity pair) {
        pair.EntityID = entity;
        return InterEntityForm(context, request, pair, by).run();
    });
    // Alt+I turns to the first tab.
    edits.insert.text("Insert");
    return Stack{pairs, edits.needRights(WhenMissing::Disable)};
}

} // namespace vanto
