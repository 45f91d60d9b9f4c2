/*
 * Lists, edits and prints journal batches together with the users attached to each. The list
 * window opens BatchForm for edits and starts the user copy from its highlighted row. Form and
 * report reach the users through the shared batchUsers description, while the copy goes through a
 * database routine.
 */
#include "vanto/journals/types/batches.h"

#include "books/types/journal_types.h"
#include "suite/reports/printing.h"
#include "vanto/journals/types/copy_window.h"

namespace vanto {
namespace {

void printBatches(suite::Report& report)
{
    report.list<GLBatch>({
        .columns = {{"Batch ID", &GLBatch::BatchID}, {"Description", &GLBatch::Description}},
        .children =
            [&](const GLBatch& batch, suite::ReportTable& table) {
                // The users are fetched separately for each batch and printed as a note below its
                // row.
                table.note(listedUsers(report.db, batchUsers, batch.BatchID));
            },
    });
}

const suite::BuiltInReport
    batchReport({.id = "5510022", .title = "Master Journal Batch", .fill = printBatches});

} // namespace

BatchForm::BatchForm(Context& context, Request request, const GLBatch& batch)
    : Form(context, "fGLBatch", request, batch)
{
    setRights("Access|Insert|Change|Delete");
    setHistoryKey("Ctrl+H");
    setButtons({}, Row{okButton(), cancelButton()});
    // The users tab gets the stored id, not the one being edited, so typing a new Batch ID does
    // not point it at another batch's users.
    setBody(tabs({
        tab("General",
            Fields{{"Batch ID:", entry(record().BatchID)}, {"Description:", entry(record().Description)}}),
        usersTab(*this, "Users", batchUsers, stored().BatchID),
    }));
}

std::optional<GLBatch> browseBatches(Context& context, Request request)
{
    Browse<GLBatch> window(context, "TGLBatch", "Journal Batches", request);
    window.setRights("Access|Insert|Change|Delete|CopyUser|Print");
    List<GLBatch>& batches = window.rows();
    batches.column("Batch ID", &GLBatch::BatchID);
    batches.column("Description", &GLBatch::Description);
    batches.savesLayout();

    // Reads the highlighted row, so the button is enabled below only while the list has one.
    Action& copy =
        window.action("Copy &User").does([&] { copyBatchUsers(context, batches.highlighted().BatchID); });
    window.setCommands(Row{
        window.editedIn<BatchForm>().needRights(WhenMissing::Disable),
        printButton(window, "5510022").enabledWhen(batches.hasRow()).needs("Print", WhenMissing::Hide),
        copy.enabledWhen(batches.hasRow()).needs("CopyUser", WhenMissing::Hide),
    });
    return window.run();
}

Response copyBatchUsers(Context& context, const QString& fromBatch)
{
    // The source is left out of the targets, so a batch cannot be picked as its own copy; with a
    // single batch the list is empty.
    const auto others = context.db().all<GLBatch>(!db::is(&GLBatch::BatchID, fromBatch));
    return runCopyWindow(
        context,
        {
            .name = "PreCopyGLBatch",
            .title = "Copy GLBatch Users",
            .source = fromBatch,
            .targets = choicesOf(others, &GLBatch::BatchID, &GLBatch::BatchID),
            .copy = [&](const QString& toBatch) { GLCopyGLBatchUsers(context.db(), fromBatch, toBatch); },
        });
}

} // namespace vanto
