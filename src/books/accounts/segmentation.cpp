/*
 * Keeps the segment layout in a single row and joins an account's segment values into its code.
 * When an account's entity changes, fillEntitySegment() has to run before GL_GetNewActCode(),
 * which reads only the segments.
 */
#include "books/accounts/segmentation.h"

namespace books {

std::optional<GLTableNames> findSegmentation(db::Database& db)
{
    return db.find<GLTableNames>(1);
}

QString accountCodePicture(const GLTableNames& layout)
{
    QStringList segments;
    for (int i = 0; i < std::min(layout.NOS, maxSegments); ++i)
        segments << QString(layout.*segmentLengths[i], '?');
    return "@K" + segments.join('.') + 'K';
}

void clearUnusedSegments(GLTableNames& layout)
{
    for (int i = std::max(layout.NOS, 0); i < maxSegments; ++i) {
        (layout.*segmentNames[i]).clear();
        layout.*segmentLengths[i] = 0;
        layout.*segmentValidations[i] = false;
    }
}

void storeSegmentation(db::Database& db, GLTableNames layout)
{
    // Id 1 is the row that findSegmentation() reads.
    layout.NamesID = 1;
    clearUnusedSegments(layout);
    db.transact([&] {
        db.put(layout);
        db.execute(db::Sql("UPDATE KXSetup SET COAFORMAT = ? WHERE ID = 1", accountCodePicture(layout)));
    });
}

bool hasEntitySegment(const GLTableNames& layout)
{
    // ENTS counts from 1, so 0 means that no segment holds the entity.
    return layout.ENTS >= 1 && layout.ENTS <= maxSegments;
}

void fillEntitySegment(const GLTableNames& layout, GLCOA& account)
{
    if (hasEntitySegment(layout))
        account.*accountSegments[layout.ENTS - 1] = account.EntityID;
}

QString GL_GetNewActCode(const GLCOA& account)
{
    QStringList values;
    for (const auto segment : accountSegments)
        values << account.*segment;
    // Values 10, empty, 200 and empty give 10..200; without any value the code is empty.
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    return values.join('.');
}

} // namespace books
