/*
 * Runs two small dialogs that show the stored value, take a new one and write it when OK is
 * pressed. The old value is read while the dialog is being built, and the write happens in the
 * onOk handler, so Cancel leaves the database as it was. Both return the dialog's Response, from
 * which the caller can tell how it was closed.
 */
#include "vanto/journals/entry/corrections.h"

#include "books/journals/header.h"
#include "books/journals/lines.h"

namespace vanto {

Response changeJournalNumber(Context& context, const JournalKey& journal)
{
    QString present = context.db().get<GLTRHdr>(journal.SiteID, journal.GLTRSys).JournalNo;
    QString number;
    Dialog window(context, "ChangeJournalNo", "Change Journal No");
    window.setBody(Stack{window.group("Old", Fields{{"Journal No:", window.display(present, "@s15")}}),
                         Fields{{"Change with Journal No:", window.entry(number).width(15)}}});
    window.focus(number);
    window.onOk([&] {
        const Outcome changed = GL_ChangeTRNo(context.db(), journal, number, context.login().CurrentLogin);
        if (changed == Refusal::EmptyNumber)
            window.refuse(number);
        if (changed == Refusal::DuplicateNumber)
            window.refuse(number, Message{"Duplicate number exists", "Change No", Icon::Exclamation});
        // Stands last because !changed holds for the two refusals above as well, which have their
        // own handling.
        if (!changed)
            window.refuse(warning(changed.sentence(), Icon::Stop));
    });
    return window.run();
}

Response editLineDescription(Context& context, const GLTRDtl& line)
{
    // Read afresh, since the caller's copy of the line may be older than the stored text.
    QString present = context.db().reread(line).Description;
    QString description;
    Dialog window(context, "ChangeLineDescription", "Change Line Description");
    window.setBody(Stack{
        window.group("New Description",
                     Fields{{"Line Description:", window.textBox(description, 4).width(1000)}}),
        window.group("Old Description",
                     Fields{{"Line Description:", window.display(present, "@s1000").lines(4)}}),
    });
    window.okButton().text("&OK");
    window.cancelButton().text("&Cancel");
    window.onOk([&] { changeLineDescription(context.db(), line, description); });
    return window.run();
}

} // namespace vanto
