#pragma once

#include "books/outcome.h"
#include "db/database.h"

namespace trials {

/// Makes the call, and throws a refusal that it returns.
template <class Call>
void orThrow(const Call& call)
{
    if constexpr (std::is_same_v<decltype(call()), books::Outcome>)
        call().orThrow();
    else
        call();
}

/// Takes the call of one routine that writes. The call may be made any number of times, and the last one has
/// succeeded when the attack returns.
struct Attack {
    std::function<void(const QString& routine, const std::function<void()>& call)> run;

    template <class Call>
    void operator()(const QString& routine, Call call) const
    {
        run(routine, [&] { orThrow(call); });
    }
};

/// The record with another value in one member.
template <class R, class T, class V>
R with(R record, T R::*member, V value)
{
    record.*member = value;
    return record;
}

// Between them these hand over every routine of books/ that writes, each on books in which it has work to
// do. A new routine gets a line in one of them. Each begins with empty books.

void foundCompany(db::Database& db, const Attack& attack);
void keepAccounts(db::Database& db, const Attack& attack);
void keepStatements(db::Database& db, const Attack& attack);
void keepLedger(db::Database& db, const Attack& attack);
void keepVouchers(db::Database& db, const Attack& attack);

} // namespace trials

/// `ATTACK(voidJournal, journal, "CLERK")` hands over `voidJournal(db, journal, "CLERK")`.
#define ATTACK(routine, ...) attack(#routine, [&] { return routine(db, __VA_ARGS__); })
