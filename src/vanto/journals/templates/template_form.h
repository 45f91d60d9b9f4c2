#pragma once

#include "books/records/templates.h"
#include "vanto/frame/frame.h"

namespace vanto {

/// The form of a template: its header, and the list of its lines.
std::optional<GLTplHdr> editTemplate(Context& context, Request request, const GLTplHdr& header);

} // namespace vanto
