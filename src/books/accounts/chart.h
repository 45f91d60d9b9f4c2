#pragma once

// Keeping the chart of accounts. What writes refuses by throwing core::Error, and then changes nothing.

#include "books/records/accounts.h"
#include "books/records/cost_centers.h"
#include "db/database.h"

namespace books {

/// Gives the account its id, and returns it as stored. An empty code is built from the segments, and an
/// empty currency becomes the first working currency.
GLCOA addAccount(db::Database& db, GLCOA account);

/// As addAccount(); the code is also rebuilt when the segments changed and it did not. A new code is carried
/// into the journal lines. The entity is fixed once a line or a balance names the account, and the type
/// stays on its statement once the account has figures in a closed period.
GLCOA changeAccount(db::Database& db, const GLCOA& before, GLCOA after);

/// Takes the history of its code along. Anything else that names the account refuses.
void removeAccount(db::Database& db, const GLCOA& account);

/// Whether the books forbid this change of the account's system type: an ordinary account is held by the
/// lines that name it, a system account by the settings that it is assigned to.
bool GL_CheckSystemAccount(db::Database& db, int coaid, SystemAccount oldType, SystemAccount newType);

/// Whether an entity can keep it as one of its special or inter-entity accounts.
bool isEntityAccount(const GLCOA& account);

/// It has cost-center groups or a balance, or is a location's work-in-process account.
bool hasGroupsBalanceOrWip(db::Database& db, int coaid);
/// One of the account's own cost-center templates allocates in the group.
bool isUsedByCostCenterTemplate(db::Database& db, const GLCOACCDTL& group);

/// Stores the change under the account's next number.
void addCodeChange(db::Database& db, GLCOAHist change);

} // namespace books
