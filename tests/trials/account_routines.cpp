/*
 * Puts the routines that change accounts, entities, closing rates and cost center copies through
 * the given attack, one after another on the same books. The plain calls in between prepare data
 * for later routines, so the order matters.
 */
#include "trials/routines.h"

#include "books/accounts/chart.h"
#include "books/accounts/copy.h"
#include "books/accounts/segmentation.h"
#include "books/company/entities.h"
#include "books/periods/close.h"
#include "books/periods/closing_rate.h"
#include "books/posting/post.h"
#include "support/company.h"

namespace trials {

using namespace books;

void keepAccounts(db::Database& db, const Attack& attack)
{
    support::Company company(db);
    ATTACK(storeSegmentation, with(findSegmentation(db).value(), &GLTableNames::LS02, 5));
    ATTACK(addEntity, {"04"});
    ATTACK(ensureCompanyInfo, "04");
    // Cleared first so that setClosingRate has something to change; the fault trial fails a
    // routine that leaves every row as it was.
    company.change(company.period(2), [](KXPeriod& period) { period.ClosingRateID = 0; });
    ATTACK(setClosingRate, 2, 2);

    GLCOA added;
    // The attack may run this many times, and added is assigned only when addAccount returns. The
    // next two calls need the account it then holds.
    attack("addAccount", [&] { added = addAccount(db, {.Code = "NEW", .EntityID = "01", .AccType = "A"}); });
    ATTACK(addCodeChange, {added.COAID, 0, "ANI", "OLD", "NEW"});
    ATTACK(removeAccount, added);

    // Another code and another side, which its lines and its beginnings must follow.
    GL_PostJournal(db, company.approved({{"Travel", "500"}, {"Bank", "-500"}}, {.period = 1}), "SUPER")
        .orThrow();
    GLCreate_ClosePeriod(db, 1, PeriodStatus::Closed);
    const GLCOA travel = company.account("Travel");
    ATTACK(changeAccount, travel, with(with(travel, &GLCOA::AccType, "R"), &GLCOA::Code, "01.5101"));

    db.insert(KXCCTpl{"ALL", "", travel.COAID});
    db.insert(KXCCTplDtl{"ALL", travel.COAID, 1, 1, "SLS", true, 100});
    company.change(company.account("Bank USD"),
                   [&](GLCOA& bank) { bank.FX_GL_ACCOUNT = company.account("Forex").COAID; });
    ATTACK(GL_CopyEntity, "01", "01.1110", "01.5200", "04", "ANI");
    ATTACK(GLCopyCC_GLCOACC, "01.5200", "04.5000", "04.5200");
    // The first code is the one changeAccount gave Travel, whose COAID the KXCCTpl rows above
    // carry.
    ATTACK(GLCopyCC_KXCCTpl, "01.5101", "04.5000", "04.5200");
}

} // namespace trials
