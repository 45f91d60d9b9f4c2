#pragma once

#include "books/journals/gate.h"

#include <QProcess>

// The other processes of a trial. Each is this program again, started with the name of a role.

namespace trials {

using Role = void (*)(db::Database& db, const std::vector<int>& arguments);

/// Makes the role known to main(). Returns the name, to be kept in a constant.
QString addRole(const QString& name, Role role);
/// What main() does in a worker, given the arguments behind "--worker".
int playRole(const QStringList& arguments);
/// From a worker to its trial: one line, which has left the process when this returns.
void tell(const QString& line);

class Worker : public QProcess {
public:
    Worker(const QString& role, const db::Location& books, const std::vector<int>& arguments);

    /// Waits for its end and returns all that it told. One that hangs is thrown.
    QStringList finish(int seconds);
    bool endedWell() const { return exitStatus() == NormalExit && exitCode() == 0; }
};

// A worker finds the support::Company in its books, but not the object that wrote it.

books::GLTRHdr newHeader(db::Database& db, int period);
/// In the account's currency. A negative amount is a credit.
books::GLTRDtl newLine(db::Database& db, const books::JournalKey& journal, const QString& account,
                       int amount);

} // namespace trials
