#pragma once

class QWidget;

namespace db {
class Database;
}

namespace ui {

/// The window that the user is working in, which a new window or box belongs to.
QWidget* frontWidget();

/// Activates the window that a closed one was opened from, which not every platform does by itself.
void returnTo(QWidget* caller);

/// Throws when the window that is acting has a transaction open: nothing may wait for the user inside one.
void expectNoTransaction();

/// Makes a connection known to expectNoTransaction() for as long as it lives.
class WatchedConnection {
public:
    explicit WatchedConnection(const db::Database& database);
    ~WatchedConnection();
    WatchedConnection(const WatchedConnection&) = delete;
    WatchedConnection& operator=(const WatchedConnection&) = delete;

private:
    const db::Database* outer_;
};

} // namespace ui
