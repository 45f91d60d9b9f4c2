#pragma once

// The cost-center groups by which an account is split, each with its default cost center.

#include "books/records/cost_centers.h"
#include "vanto/frame/frame.h"

namespace vanto {

struct NamedAccountGroup : GLCOACCDTL {
    QString GroupName;
    QString DefaultName;

    static const db::Table& table();
};

/// The row belongs to `coaid`, whatever `group` says.
std::optional<GLCOACCDTL> editAccountGroup(Context& context, Request request, int coaid, GLCOACCDTL group);
std::optional<GLCOACCDTL> browseAccountGroups(Context& context, int coaid, Request request);

} // namespace vanto
