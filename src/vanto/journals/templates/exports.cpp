/*
 * Publishes the template and recurring journal windows as plain procedures, wrapping each in the
 * export helper of its kind: browse, record, form, lookup or window. Templates and lines travel in
 * shared buffers instead of arguments, so the caller has to fill GLTplHdr before asking for a
 * template's lines or accounts.
 */
#include "vanto/journals/templates/exports.h"

#include "suite/calling.h"
#include "vanto/journals/templates/account_lookups.h"
#include "vanto/journals/templates/creation.h"
#include "vanto/journals/templates/recurring_journals.h"
#include "vanto/journals/templates/template_form.h"
#include "vanto/journals/templates/template_lines.h"
#include "vanto/journals/templates/template_lists.h"

namespace vanto {

using namespace suite::calling;

namespace {

void exportLineForm(AccountEntry entry)
{
    // The buffers are read when the lambda runs, so the form works on what they hold at that
    // moment.
    exportRecord([entry](Context& context, Request request) {
        return editTemplateLine(context, request, buffer<GLTplHdr>(), buffer<GLTplDtl>(), entry);
    });
}

void exportSelector(const AccountSelector& selector, int bufferNumber = 0)
{
    // `selector` is captured by reference, so it has to live until the lookup has run.
    exportLookup([&](Context& context) { return selectAccount(context, selector); }, bufferNumber);
}

} // namespace

// clang-format off
void TGLTEMPLATES() { exportBrowse(browseTemplates); }
void TGLTPLHDR() { exportBrowse(browseTemplatesWithLines); }
void FGLTEMPLATES() { exportRecord([](Context& context, Request request) { return editTemplate(context, request, buffer<GLTplHdr>()); }); }
void BROWSEGLTPLDTL() { exportBrowse([](Context& context, Request request) { return browseTemplateLines(context, request, buffer<GLTplHdr>()); }); }
void CHOOSE_JOURNALDTL_FORM2() { FGLTPLDTL2(); }
void FGLTPLDTL2() { exportLineForm(AccountEntry::ByCode); }
void FGLTPLDTL() { exportLineForm(AccountEntry::ById); }

void SELECTTPLGLCOA_ID() { exportSelector(accountsForTemplateById(buffer<GLTplHdr>())); }
void SELECTTPLGLCOA2() { exportSelector(accountsForRangeEnd(), 2); }

void PRE_CREATEJOURNAL_TEMPLATE() { exportWindow([](Context& context, Request) { return createFromTemplates(context); }); }
void SELECT_GLTEMPLATE() { exportLookup(selectUsableTemplate); }

void TJOURNALTORECUR() { exportBrowse(browseRecurringJournals); }
void FGLJOURNALTORECUR() { exportForm<RecurringJournalForm>(); }
void SELECTJOURNALTORECUR() { exportLookup(selectJournalToRecur); }
void CREATE_RECUR() { exportWindow([](Context& context, Request) { return createRecurringJournals(context); }); }
// clang-format on

void SELECTTPLGLCOA(short onlySplit)
{
    AccountSelector selector = accountsForTemplate(buffer<GLTplHdr>(), onlySplit == 1);
    // 0 adds no condition and 1 keeps to split accounts. Any other value, such as 2, gets a
    // condition that no account meets.
    if (onlySplit != 0 && onlySplit != 1)
        selector.filter.also = db::never();
    exportSelector(selector);
}

} // namespace vanto
