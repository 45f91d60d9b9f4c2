#pragma once

// How an account's code is made of its segments.

#include "books/records/accounts.h"
#include "books/records/segments.h"
#include "db/database.h"

namespace books {

inline constexpr int maxSegmentLength = 10;

std::optional<GLTableNames> findSegmentation(db::Database& db);

/// The pattern through which a whole code is typed: "@K??.???K" for two segments of 2 and 3.
QString accountCodePicture(const GLTableNames& layout);
/// Empties the name, length and flag of the segments beyond the number in use.
void clearUnusedSegments(GLTableNames& layout);
/// Stores the one row, and its picture in the setup row if there is one.
void storeSegmentation(db::Database& db, GLTableNames layout);

bool hasEntitySegment(const GLTableNames& layout);
/// Puts the account's entity into the segment that holds it, if one does.
void fillEntitySegment(const GLTableNames& layout, GLCOA& account);

/// The account's segment values joined by ".". An empty one keeps its place, unless no value follows.
QString GL_GetNewActCode(const GLCOA& account);

} // namespace books
