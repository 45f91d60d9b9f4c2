#pragma once

#include "books/vouchers/approval.h"
#include "books/vouchers/checks.h"
#include "books/vouchers/header.h"
#include "books/vouchers/payments.h"
#include "support/cash_module.h"
#include "support/company_test.h"
#include "support/matchers.h"

namespace support {

class VoucherTest : public CompanyTest {
protected:
    CashModule cash{company};

    /// The sentence with which the work is refused. If the vouchers have changed all the same, the test
    /// fails.
    QString refusalOf(const std::function<void()>& work)
    {
        const QString before = cash.snapshot();
        const QString sentence = errorOf(work);
        EXPECT_EQ(cash.snapshot(), before) << "after: " << sentence.toStdString();
        return sentence;
    }

    template <class Edit>
    void changeHeader(const books::CATRHdr& asRead, Edit edit)
    {
        books::CATRHdr edited = asRead;
        edit(edited);
        books::changeVoucher(db, asRead, edited);
    }

    void changeAmount(const books::CATRDtl& line, Decimal amount)
    {
        books::CATRDtl edited = line;
        edited.Amount = amount;
        books::changeVoucherLine(db, line, edited);
    }
};

} // namespace support
