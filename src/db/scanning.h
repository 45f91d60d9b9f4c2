#pragma once

#include <QString>

namespace db {

/// Where the token of SQL that starts here ends. A text literal, a quoted name and a comment are one
/// token each, so nothing inside them is mistaken for a placeholder; any other character is its own.
inline qsizetype endOfToken(QStringView sql, qsizetype at)
{
    const QChar first = sql[at];
    const bool isComment = first == '-' && sql.mid(at).startsWith(u"--");
    if (!isComment && first != '\'' && first != '"')
        return at + 1;
    const qsizetype last = sql.indexOf(isComment ? QChar('\n') : first, at + 1);
    return last < 0 ? sql.size() : last + 1;
}

/// Calls visit(token, the text after it) for each token.
template <class Visit>
void forEachToken(QStringView sql, Visit visit)
{
    for (qsizetype at = 0; at < sql.size();) {
        const qsizetype end = endOfToken(sql, at);
        visit(sql.sliced(at, end - at), sql.sliced(end));
        at = end;
    }
}

} // namespace db
