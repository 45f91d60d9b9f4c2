#pragma once

#include "books/records/company.h"
#include "books/records/other_modules.h"
#include "core/clock.h"
#include "driver/window_test.h"
#include "support/cash_module.h"
#include "vanto/cashforms/editor_kinds.h"
#include "vanto/cashforms/vouchers.h"

namespace driver {

using books::CATRHdr;
using books::VoucherKind;
using ui::Request;

class VoucherWindowTest : public WindowTest {
protected:
    support::CashModule cash{company};

    User& open(const CATRHdr& voucher, Request request = Request::Change)
    {
        user.open(
            [=](suite::Context& context) { vanto::editVoucher(context, kindOf(voucher), request, voucher); });
        if (request == Request::Insert && takesServersDay(kindOf(voucher)))
            user.expectMessage("Transaction Date must be between");
        return user;
    }

    /// With a day of the test's period.
    User& openNew(VoucherKind kind)
    {
        user.open([=](suite::Context& context) { vanto::editVoucher(context, kind, Request::Insert); });
        if (!takesServersDay(kind))
            return user;
        user.expectMessage("Transaction Date must be between");
        return user.canUse("Date:") ? user.type("Date:", "15-03-2017") : user;
    }

    /// On a server a new voucher takes a day that the test cannot set, outside the test's period, and opening
    /// says so. A settlement takes the workstation's.
    bool takesServersDay(VoucherKind kind) const
    {
        return db().now().date() != core::today() && kind != VoucherKind::Settlement;
    }

    /// Gives the login the rights of this kind's editor, but for those that are withheld.
    void grantEditor(const QString& login, VoucherKind kind, const QStringList& withheld = {})
    {
        grantEditor(login, vanto::editorKind(kind), withheld);
    }

    void grantEditor(const QString& login, const vanto::EditorKind& editor, const QStringList& withheld = {})
    {
        QStringList granted = editor.rights.split('|');
        granted.removeIf([&](const QString& right) { return withheld.contains(right); });
        grant(login, editor.accessName, editor.rights, granted);
    }

    User& addLine(const QString& list, const QString& amount)
    {
        return user.press("Insert").type("List ID:", list).type("Amount:", amount).press("OK");
    }

    /// The single-entry editor takes the place of the received checks' editor.
    void useSingleEntry()
    {
        company.change(db().get<books::KXSetup>(1), [](auto& setup) { setup.COLUMN_5 = "2"; });
        user.changeLogin([](suite::Login& login) {
            login.ReceiveCheck = true;
            login.ListID = {"AR", "AR", "AR", "AR", "AR", "AR", "AR", "CASH", "BANK", "RENT"};
        });
    }

    CATRHdr newest() const { return db().first<CATRHdr>({}, "CATRSys DESC").value(); }

    /// Which of these controls can be used.
    QStringList usable(QStringList controls) const
    {
        controls.removeIf([this](const QString& control) { return !user.canUse(control); });
        return controls;
    }
};

} // namespace driver
