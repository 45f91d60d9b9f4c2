#pragma once

// Copying within the chart of accounts. A range is given by the codes of its first and last account. An empty
// or unknown argument throws core::Error, and nothing is copied.

#include "db/database.h"

namespace books {

/// Copies an entity's accounts in the range, with their cost-center groups, into another entity, skipping the
/// codes that exist. A copy's forex account is the counterpart of the original's, or that same account while
/// it has none.
void GL_CopyEntity(db::Database& db, const QString& fromEntity, const QString& firstCode,
                   const QString& lastCode, const QString& toEntity, const QString& login);

/// Gives the accounts in the range the source's groups with its defaults. Their other groups stay.
/// `among` is a condition on GLCOA that keeps the copy to the entities which the user may work with.
void GLCopyCC_GLCOACC(db::Database& db, const QString& sourceCode, const QString& firstCode,
                      const QString& lastCode, const db::Sql& among = {});

/// Gives them the source's cost-center templates, replacing those of the same id. An account gets only the
/// lines of groups that it has, and no template that would be left without lines.
void GLCopyCC_KXCCTpl(db::Database& db, const QString& sourceCode, const QString& firstCode,
                      const QString& lastCode, const db::Sql& among = {});

} // namespace books
