/*
 * Offers the account windows as plain functions that take their records from shared buffers. An
 * exported function chooses a window and its settings, and a helper of suite::calling is given a
 * callable that opens it with a Context. Where several buffers of one type exist, a number goes
 * along: the segment's own for its values, and one between 0 and 7 for accounts. Callers must have
 * filled the right buffer before the call.
 */
#include "vanto/accounts/exports.h"

#include "books/records/company.h"
#include "books/records/journals.h"
#include "suite/calling.h"
#include "vanto/accounts/account_copy.h"
#include "vanto/accounts/account_form.h"
#include "vanto/accounts/account_groups.h"
#include "vanto/accounts/account_list.h"
#include "vanto/accounts/account_selector.h"
#include "vanto/accounts/cash_flow_lookup.h"
#include "vanto/accounts/code_history.h"
#include "vanto/accounts/segment_values.h"
#include "vanto/accounts/segmentation_form.h"

namespace vanto {
namespace {

using namespace suite::calling;

void exportSegmentList(int segment)
{
    exportBrowse(
        [=](Context& context, Request request) {
            // Only a selection looks for the buffered value to highlight.
            const QString present = request == Request::Select ? buffer<GLSegment>(segment).ID : QString();
            return browseSegmentValues(context, segment, request, present);
        },
        segment);
}

void exportSegmentForm(int segment, const QString& name, int length)
{
    // Name and length come from the caller and are not read from the segmentation, in contrast to
    // browseSegmentValues().
    const auto edit = [&](Context& context, Request request) {
        return editSegmentValue(context, segment, request, buffer<GLSegment>(segment), name, length);
    };
    exportRecord(edit, segment);
}

void exportSelector(const AccountSelector& selector, int bufferNumber = 0)
{
    // The buffered code serves as the typed one, either to search for or to find the nearest
    // account. The same buffer number goes to exportLookup().
    const QString present = buffer<GLCOA>(bufferNumber).Code;
    exportLookup([&](Context& context) { return selectAccount(context, selector, present); }, bufferNumber);
}

AccountSelector ofBufferedEntity(const QString& name, int kind)
{
    AccountSelector selector = accountsOfEntity(buffer<KXEntity>().EntityID);
    selector.name = name;
    // Kind 1 keeps to entity accounts and 2 to manufacturing accounts. Any other number leaves
    // systemType unset, so that the entity's accounts of all types are offered.
    if (kind == 1 || kind == 2)
        selector.filter.systemType = kind == 1 ? SystemAccount::Entity : SystemAccount::Manufacturing;
    return selector;
}

/// A header that is open in a form may hold an entity that is not stored yet.
std::optional<GLTRHdr> journalOf(db::Database& db, const GLTRDtl& line)
{
    const GLTRHdr& open = buffer<GLTRHdr>();
    // The open header counts only if both parts of its key match the line's. A line with GLTRSys
    // 12 uses an open header 12 of the same site; if header 15 is open, journal 12 is read from
    // the database. A line whose GLTRSys is 0 goes to the database too.
    if (line.GLTRSys != 0 && open.SiteID == line.SiteID && open.GLTRSys == line.GLTRSys)
        return open;
    return db.find<GLTRHdr>(line.SiteID, line.GLTRSys);
}

std::optional<GLCOA> selectForBufferedLine(Context& context, int kind)
{
    const GLTRDtl line = buffer<GLTRDtl>();
    AccountSelector selector = accountsForLine();
    // Kind 1 is a line of an opening balance, which depends on the journal's entity. If the
    // journal is not found, the condition that is never true leaves the list empty instead of
    // offering the accounts of an ordinary line.
    if (kind == 1) {
        if (const auto journal = journalOf(context.db(), line))
            selector = accountsForOpeningLine(journal->EntityID);
        else
            selector.filter.also = db::never();
    }
    return selectAccount(context, selector, line.Code);
}

void exportAccountForm(SegmentStyle style)
{
    exportRecord([=](Context& context, Request request) {
        return editAccountWith(context, request, buffer<GLCOA>(), style);
    });
}

std::optional<GLCOACCDTL> editBufferedGroup(Context& context, Request request)
{
    // A new group takes its COAID from the buffered account and starts empty; an existing one
    // brings its own.
    if (request == Request::Insert)
        return editAccountGroup(context, request, buffer<GLCOA>().COAID, {});
    return editAccountGroup(context, request, buffer<GLCOACCDTL>().COAID, buffer<GLCOACCDTL>());
}

} // namespace

// clang-format off
void FGLTABLENAMES() { exportLookup(editSegmentation); }
void TGLSEGMENT01() { exportSegmentList(1); }
void TGLSEGMENT02() { exportSegmentList(2); }
void TGLSEGMENT03() { exportSegmentList(3); }
void TGLSEGMENT04() { exportSegmentList(4); }
void TGLSEGMENT05() { exportSegmentList(5); }
void TGLSEGMENT06() { exportSegmentList(6); }
void TGLSEGMENT07() { exportSegmentList(7); }
void TGLSEGMENT08() { exportSegmentList(8); }
void TGLSEGMENT09() { exportSegmentList(9); }
void TGLSEGMENT10() { exportSegmentList(10); }
void FSEGMENT01(const QString& SegmentName, int Length) { exportSegmentForm(1, SegmentName, Length); }
void FSEGMENT02(const QString& SegmentName, int Length) { exportSegmentForm(2, SegmentName, Length); }
void FSEGMENT03(const QString& SegmentName, int Length) { exportSegmentForm(3, SegmentName, Length); }
void FSEGMENT04(const QString& SegmentName, int Length) { exportSegmentForm(4, SegmentName, Length); }
void FSEGMENT05(const QString& SegmentName, int Length) { exportSegmentForm(5, SegmentName, Length); }
void FSEGMENT06(const QString& SegmentName, int Length) { exportSegmentForm(6, SegmentName, Length); }
void FSEGMENT07(const QString& SegmentName, int Length) { exportSegmentForm(7, SegmentName, Length); }
void FSEGMENT08(const QString& SegmentName, int Length) { exportSegmentForm(8, SegmentName, Length); }
void FSEGMENT09(const QString& SegmentName, int Length) { exportSegmentForm(9, SegmentName, Length); }
void FSEGMENT10(const QString& SegmentName, int Length) { exportSegmentForm(10, SegmentName, Length); }
void SELECTGLCOA() { exportSelector(accountsInRange()); }
void SELECTGLCOA_ID() { exportSelector({"SelectGLCOA_ID", {.keepsToRange = true}, AccountColumns::IdAndEntity}); }
// The empty filter still leaves out blocked accounts and those that ofLoginEntities() excludes,
// but it does not keep to the login's range.
void SELECTGLCOA2() { exportSelector({"SelectGLCOA2", {}, AccountColumns::ShortCodeAndEntity}, 2); }
void SELECTGLCOA5() { exportSelector({"SelectGLCOA5", {.keepsToRange = true}}, 5); }
void SELECTGLCOA6() { exportSelector({"SelectGLCOA6"}, 6); }
void SELECTGLCOA7() { exportSelector({"SelectGLCOA7"}, 7); }
// The digit in the name is not the buffer here: this one uses buffer 4, and SELECTGLCOA9 buffer 3.
void SELECTGLCOA8() { exportSelector({"SelectGLCOA8"}, 4); }
void SELECTGLCOA9() { exportSelector({"SelectGLCOA9"}, 3); }
void SELECTGLCOA_KXENTITY(int Kind) { exportSelector(ofBufferedEntity("SelectGLCOA_KXEntity", Kind)); }
// Kind 2 is turned into 0, so it lists the entity's accounts of all types and not the
// manufacturing ones alone.
void SELECTGLCOA2_KXENTITY(int Kind) { exportSelector(ofBufferedEntity("SelectGLCOA2_KXEntity", Kind == 1 ? 1 : 0), 2); }
void SELECTGLCOA_LOCATOR(int Kind) { exportLookup([=](Context& c) { return selectForBufferedLine(c, Kind); }); }
void TGLCOA() { exportBrowse(browseAccounts); }
void FGLCOA() { exportAccountForm(SegmentStyle::DropLists); }
void FGLCOA_LOOKUP() { exportAccountForm(SegmentStyle::Lookups); }
// Leaves the segment style to editAccount(), where the two functions above fix it.
void CHOOSE_COA_FORM() { exportRecord([](Context& c, Request r) { return editAccount(c, r, buffer<GLCOA>()); }); }
void FGLCHIST(int COAID, const QString& NewCode, const QString& OldCode) { exportWindow([&](Context& c, Request) { return recordCodeChange(c, COAID, NewCode, OldCode); }); }
void BROWSECOAHISTORY(int COAID) { exportBrowse([=](Context& c, Request r) { return browseCodeHistory(c, COAID, r); }); }
void FGLCOACC() { exportRecord(editBufferedGroup); }
void BROWSEGLCOACC(int COAID) { exportBrowse([=](Context& c, Request r) { return browseAccountGroups(c, COAID, r); }); }
void PRECOPYENT_GLCOA() { exportWindow([](Context& c, Request) { return copyAccounts(c); }); }
void PRECOPYCC_GLCOA() { exportWindow([](Context& c, Request) { return copyCostCenterSettings(c, buffer<GLCOA>()); }); }
void SELECTGLCASHFLOW() { exportBrowse(selectCashFlow); }
// clang-format on

} // namespace vanto
