#pragma once

#include "books/records/company.h"
#include "vanto/frame/frame.h"

namespace vanto {

struct SpecialAccount {
    const char* prompt;
    int KXEntity::*member;
};

/// The accounts that the forms keep on an entity, in their order.
inline constexpr SpecialAccount specialAccounts[] = {
    {"Previous Period Profit/Loss Account:", &KXEntity::RE_ACCOUNT},
    {"Last Year's Retained Earning Account:", &KXEntity::LYRE_ACCOUNT},
    {"Unrealized Forex Gain/Loss Account:", &KXEntity::FX_GL_ACCOUNT},
    {"Undefined G/L Grouping Account:", &KXEntity::SYSERR_ACC},
    {"Gain/Loss on Inventory:", &KXEntity::INVGAINLOSS},
    {"Rounding Account:", &KXEntity::ROUND_ACC},
    {"Gain/Loss on Fixed Asset:", &KXEntity::FAGAINLOSS},
};

/// How the form takes its accounts. The two lite forms leave out the fixed-asset account.
enum class EntityFormKind { ById, ByCode, LiteById, LiteByCode };

std::optional<KXEntity> editEntity(Context& context, Request request, const KXEntity& entity,
                                   EntityFormKind kind = EntityFormKind::ByCode);
/// For a company of one entity: changes the first, or adds it when there is none.
std::optional<KXEntity> editFirstEntity(Context& context, EntityFormKind kind);

/// Any request but a view is a change, for which a missing row is stored first.
std::optional<KXCompanyInfo> editCompanyInfo(Context& context, Request request, const QString& entity);

} // namespace vanto
