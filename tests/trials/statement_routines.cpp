/*
 * Hands over the routines that write statement definitions and their figures. One posted journal
 * supplies amounts, statement ONE is the source of the copies, and TWO is added empty to receive
 * them.
 */
#include "trials/routines.h"

#include "books/posting/post.h"
#include "books/records/suite.h"
#include "books/statements/copying.h"
#include "books/statements/figures.h"
#include "support/company.h"
#include "support/statement.h"

namespace trials {

using namespace books;

void keepStatements(db::Database& db, const Attack& attack)
{
    support::Company company(db);
    db.insert(KXUser{.LoginID = "SUPER"});
    GL_PostJournal(db, company.approved({{"Rent", "500"}, {"Bank", "-500"}}), "SUPER").orThrow();
    support::Statement(db, {"ONE"})
        .columns({{.ColType = "PR"}, {.ColType = "PA", .PeriodNo1 = 3}})
        .accounts(1, AmountType::Debits, {"01.5000"})
        .accounts(2, AmountType::Credits, {"01.1000 01.1999"})
        .total(3, {{1, 2}});

    ATTACK(addDefinition, {"TWO"}, "SUPER");
    ATTACK(GLCopyRpt, "ONE", "TWO", false, "SUPER");
    ATTACK(Create_GLRptFig, "TWO", "SUPER", 3);
    ATTACK(Create_Bal_GLRptFig, "TWO", "SUPER", 4);
    ATTACK(GLCopyCol, "ONE", 1, "TWO", 2, "SUPER");
    ATTACK(GLCopyRow, "ONE", 1, "TWO", 2, "SUPER");

    // Made without the attack, so that ONE has figures of its own when its row and column are
    // renumbered below.
    Create_GLRptFig(db, "ONE", "SUPER", 3);
    const auto row = db.get<GLRptRows>("ONE", 1);
    const auto column = db.get<GLRptCols>("ONE", 1);
    ATTACK(changeStatementPart, row, with(row, &GLRptRows::RowID, 9));
    ATTACK(changeStatementPart, column, with(column, &GLRptCols::ColID, 9));
    // The stored row now bears number 9, while the copy in row still says 1, so the new number
    // must be set again to name it. The column below is treated alike.
    ATTACK(removeStatementPart, with(row, &GLRptRows::RowID, 9));
    ATTACK(removeStatementPart, with(column, &GLRptCols::ColID, 9));
}

} // namespace trials
