#pragma once

#include "books/records/templates.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// A template's line with its account's names.
struct TemplateLine : GLTplDtl {
    QString Code;
    QString LongDesc;
    /// The account is split by cost centers.
    bool HasGroups = false;

    static const db::Table& table();
};

enum class AccountEntry { ByCode, ById };

/// The line form. `header` is the template as its own form holds it, under its stored id.
std::optional<GLTplDtl> editTemplateLine(Context& context, Request request, const GLTplHdr& header,
                                         const GLTplDtl& line, AccountEntry entry = AccountEntry::ByCode);

/// "&Cost Center": opens the allocation of the list's highlighted line.
Action& lineAllocationButton(ui::Window& window, Context& context, List<TemplateLine>& lines);

/// The lines of one template in a window of their own.
std::optional<GLTplDtl> browseTemplateLines(Context& context, Request request, const GLTplHdr& header);

/// Every currency, by its id.
Choices currencyChoices(db::Database& db);

} // namespace vanto
