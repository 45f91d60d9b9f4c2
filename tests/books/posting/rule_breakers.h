#pragma once

#include "books/posting/post.h"
#include "support/company.h"

#include <functional>
#include <map>

namespace books {

/// For each rule of posting, a way to make a journal of the sample company that breaks it and none before
/// it. The company is first given a default cost center and loses the accounts between entities 01 and 03.
/// Once the rule of closed periods has had its journal, period 4 is closed until it is opened again.
inline std::map<Refusal, std::function<GLTRHdr()>> journalsBreakingEachRule(support::Company& company)
{
    db::Database& db = company.db();
    db.execute("INSERT INTO GLCostCenter (CC_No, CC_ID) VALUES (1, '0') ON CONFLICT DO NOTHING");
    db.remove(db.get<GLXEntity>("01", "03"));
    const std::vector<support::Line> rent{{"Rent", "500"}, {"Bank", "-500"}};
    const auto damaged = [&company](const QString& damage) {
        return [&company, damage] {
            const GLTRHdr journal = company.approved({{"Travel", "500"}, {"Bank", "-500"}});
            company.db().execute(db::Sql(damage, JournalKey(journal).rows()));
            return company.reread(journal);
        };
    };
    return {
        {Refusal::Posted,
         [&company, rent] {
             const GLTRHdr journal = company.approved(rent);
             GL_PostJournal(company.db(), journal, "SUPER").orThrow();
             return company.reread(journal);
         }},
        {Refusal::Void, damaged("UPDATE GLTRHdr SET Void_ = 1 WHERE ?")},
        {Refusal::NotApproved, [&company, rent] { return company.journal(rent); }},
        {Refusal::Budget, [&company, rent] { return company.approved(rent, {.type = "BJ"}); }},
        {Refusal::PeriodClosed,
         [&company, rent] {
             const GLTRHdr journal = company.approved(rent, {.period = 4});
             company.setPeriodStatus(4, 1);
             return journal;
         }},
        {Refusal::NoBatch, damaged("UPDATE GLTRHdr SET BatchID = NULL WHERE ?")},
        {Refusal::DateOutsidePeriod, damaged("UPDATE GLTRHdr SET TRDate = '2017-04-01' WHERE ?")},
        {Refusal::NoLines, damaged("DELETE FROM GLTRDtl WHERE ?")},
        {Refusal::Unbalanced, damaged("UPDATE GLTRDtl SET Amount2 = 0 WHERE DC = 'C' AND ?")},
        {Refusal::SplitsIncomplete, damaged("DELETE FROM GLTRCCDtl WHERE ?")},
        {Refusal::DefaultCostCenter, damaged("UPDATE GLTRCCDtl SET CC_ID = '0' WHERE ?")},
        {Refusal::NoInterEntityAccounts,
         [&company] {
             return company.approved({{"Rent 03", "7"}, {"Bank", "-7"}});
         }},
    };
}

} // namespace books
