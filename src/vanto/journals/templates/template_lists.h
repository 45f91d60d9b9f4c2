#pragma once

#include "books/records/templates.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// "Journal Templates". With Request::Select it is the template lookup of the journal forms.
std::optional<GLTplHdr> browseTemplates(Context& context, Request request);

/// The same list above the lines of the highlighted template.
std::optional<GLTplHdr> browseTemplatesWithLines(Context& context, Request request);

/// Only the templates from which whole journals can be created.
std::optional<GLTplHdr> selectUsableTemplate(Context& context);

} // namespace vanto
