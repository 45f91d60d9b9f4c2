#pragma once

#include "books/posting/post.h"
#include "books/records/balances.h"
#include "driver/window_test.h"
#include "suite/calling.h"

namespace driver {

/// For window tests that need posted figures.
class LedgerTest : public WindowTest {
protected:
    /// Two lines of one amount.
    static std::vector<support::Line> transfer(const QString& debited, const QString& credited,
                                               const QString& amount)
    {
        return {{debited, amount}, {credited, "-" + amount}};
    }

    books::GLTRHdr posted(const std::vector<support::Line>& lines, const support::Entry& entry = {})
    {
        const books::GLTRHdr journal = company.approved(lines, entry);
        books::GL_PostJournal(db(), journal, "SUPER").orThrow();
        return db().reread(journal);
    }

    books::GLBalance balance(const QString& account, int period = 3)
    {
        return db()
            .find<books::GLBalance>(company.account(account).COAID, period)
            .value_or(books::GLBalance{});
    }

    void goToPeriod(int period)
    {
        user.changeLogin([period](suite::Login& login) { login.CurrentPeriod = period; });
    }

    /// What the front window shows under these labels.
    QStringList values(const QStringList& labels) const
    {
        QStringList shown;
        for (const QString& label : labels)
            shown << user.value(label);
        return shown;
    }

    /// Those of the buttons that can be pressed.
    QStringList usable(QStringList buttons) const
    {
        buttons.removeIf([this](const QString& button) { return !user.canUse(button); });
        return buttons;
    }
};

} // namespace driver
