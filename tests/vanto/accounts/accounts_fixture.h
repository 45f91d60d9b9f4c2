/*
 * Lets the account window tests open a window under a chosen request and confine the login to one
 * entity.
 */
#pragma once

#include "books/records/company.h"
#include "books/records/cost_centers.h"
#include "books/records/segments.h"
#include "driver/window_test.h"
#include "suite/calling.h"
#include "suite/settings.h"
#include "vanto/accounts/exports.h"

namespace driver {

using namespace books;
using namespace vanto;
using suite::buffer;
using ui::Request;

class AccountsFixture : public WindowTest {
protected:
    User& call(Request request, const std::function<void()>& procedure)
    {
        // The request is set inside the opened procedure, directly before the call that reads it.
        return user.open([=] {
            suite::GLOBALREQUEST = request;
            procedure();
        });
    }

    /// Opens an account form on the account of this name.
    User& call(Request request, void (*form)(), const QString& name)
    {
        // The account is looked up now and copied into the lambda, which fills the buffer before
        // the form starts.
        return call(request, [form, account = company.account(name)] {
            buffer<GLCOA>() = account;
            form();
        });
    }

    void limitToEntity(const QString& entity)
    {
        user.changeLogin([=](suite::Login& login) { login.Entity1 = login.Entity2 = entity; });
    }
};

} // namespace driver
