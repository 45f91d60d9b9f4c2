/*
 * Edits the module defaults of the current login on a working copy. Opening loads the stored
 * values into both the login and the copy, and the controls change only the copy. Completing the
 * dialog stores the copy and then makes it the login's values.
 */
#include "vanto/frame/defaults_dialog.h"

#include "books/records/journal_types.h"
#include "suite/module_defaults.h"

namespace vanto {
namespace {

class DefaultsDialog : public Dialog {
public:
    explicit DefaultsDialog(Context& context) : Dialog(context, "ChangeDefault", "GL Set Default")
    {
        setRights("Access", "SetDefault");

        // A machine without stored defaults reads "0" for each, which names nothing that could be shown.
        const auto nothing = [] { return QString(); };
        const Fields choices{
            {"Default Journal Type:",
             dropList(edited_.GLDefaultJournalType, journalTypes()).unlistedAs(nothing)},
            {"Default Batch ID:", dropList(edited_.DefaultBatchID, batches()).unlistedAs(nothing)},
            {"Master COA Form Type:",
             dropList(edited_.fGLCOAFormType, {{"L", "Lookup"}, {"D", "Droplist"}}).unlistedAs(nothing)},
            {"Cost Center Form Type:",
             dropList(edited_.CCFormType, {{"1", "Lookup"}, {"2", "DropList"}}).unlistedAs(nothing)},
        };
        setBody(
            tabs({tab("General", Stack{choices, checkBox("Immediate Approve", edited_.GLImmediateApprove),
                                       checkBox("Automatic Transfer Balance after Post and Unpost Journal",
                                                edited_.Trf_after_Post)})}));
    }

private:
    // Reads the database again, so that the dialog starts from what is stored even if the login's
    // values are older.
    void opening() override { edited_ = login().defaults = suite::loadDefaults(db(), login()); }

    void complete() override
    {
        // Storing alone would leave the running session on the old values until the next load, so
        // the login gets the copy too.
        suite::storeDefaults(db(), login(), edited_);
        login().defaults = edited_;
        Dialog::complete();
    }

    Choices journalTypes() const
    {
        using T = GLJournalType;
        // System and opening-balance types are left out, so neither can be chosen as a default; a
        // stored one shows as blank.
        const auto types = db().all<T>(db::is(&T::System_, false) && db::is(&T::OpeningBalance_, false));
        return choicesOf(types, &T::JournalType, &T::Description);
    }

    Choices batches() const
    {
        return choicesOf(db().all<GLBatch>(), &GLBatch::BatchID, &GLBatch::Description);
    }

    suite::ModuleDefaults edited_;
};

} // namespace

Response changeDefaults(Context& context)
{
    return DefaultsDialog(context).run();
}

} // namespace vanto
