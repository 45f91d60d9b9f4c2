#pragma once

#include "books/posting/post.h"
#include "books/records/balances.h"
#include "books/records/logs.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "suite/rights.h"
#include "support/audit.h"
#include "vanto/journals/entry/exports.h"
#include "vanto/journals/entry/kinds.h"

namespace driver {

using namespace books;
using testing::HasSubstr;

/// The journal windows over the sample company, whose books are audited after each test.
class JournalWindows : public WindowTest {
protected:
    void TearDown() override { EXPECT_THAT(support::audit(db()), IsEmpty()); }

    static inline const std::vector<support::Line> rent{{"Rent", "500"}, {"Bank", "-500"}};

    GLTRHdr posted(const std::vector<support::Line>& lines, const support::Entry& entry = {})
    {
        const GLTRHdr journal = company.approved(lines, entry);
        GL_PostJournal(db(), journal, "SUPER").orThrow();
        return company.reread(journal);
    }

    GLTRHdr newest() { return db().first<GLTRHdr>({}, "GLTRSys DESC").value(); }

    GLBalance balance(const QString& account, int period = 3)
    {
        return db().find<GLBalance>(company.account(account).COAID, period).value_or(GLBalance{});
    }

    /// Every right of the list and the form of that kind.
    void grantAll(const QString& login, JournalKind kind = JournalKind::General)
    {
        const vanto::JournalStyle& style = vanto::styleOf(kind);
        grant(login, style.list.name, style.list.rights);
        grant(login, style.form.name, style.form.rights);
    }

    void grantList(const QString& login, const QStringList& rights, JournalKind kind = JournalKind::General)
    {
        const vanto::JournalListStyle& style = vanto::styleOf(kind).list;
        grant(login, style.name, style.rights, rights);
    }

    void proposeTypeAndBatch(const QString& type)
    {
        user.changeLogin([type](suite::Login& login) {
            login.defaults.GLDefaultJournalType = type;
            login.defaults.DefaultBatchID = "MAIN";
        });
    }

    /// Calls an exported form as another module does.
    User& call(void (*form)(), ui::Request request, const GLTRHdr& journal = {})
    {
        return user.open([=] {
            suite::GLOBALREQUEST = request;
            suite::buffer<GLTRHdr>() = journal;
            form();
        });
    }

    User& addLine(const QString& account, const QString& side, const QString& amount)
    {
        user.press("Insert").type("Account Code:", company.account(account).Code);
        return user.choose("Debit/Credit:", side).type("Amount:", amount).press("OK");
    }

    User& addRent() { return addLine("Rent", "Debit", "500"), addLine("Bank", "Credit", "500"); }

    /// Takes back the stamps that OK gives a changed journal and its lines, so that a snapshot can show that
    /// nothing else was written.
    void unstamp(const GLTRHdr& before)
    {
        company.change(company.reread(before),
                       [&](GLTRHdr& header) { header.CHANGED_BY = before.CHANGED_BY; });
        db().execute(db::Sql("UPDATE GLTRDtl SET Changed_by = 'CLERK' WHERE ?", JournalKey(before).rows()));
    }

    /// Those of the controls that can be used.
    QStringList usable(const QStringList& controls)
    {
        QStringList result;
        std::ranges::copy_if(controls, std::back_inserter(result),
                             [this](const QString& name) { return user.canSee(name) && user.canUse(name); });
        return result;
    }
};

} // namespace driver
