#pragma once

#include "app/main_window.h"

namespace app {

/// Open books with somebody signed on and the main window showing.
class Workplace {
public:
    /// Opens the books and goes through the first start or the sign-on. Null when the user gives up.
    /// Throws core::Error when the books cannot be opened.
    static std::unique_ptr<Workplace> enter(const db::Location& location);
    ~Workplace();

private:
    explicit Workplace(std::unique_ptr<db::Database> database);
    /// Makes the books, once the user has confirmed the first start.
    static std::unique_ptr<Workplace> startAfresh(const db::Location& location);
    /// Signs somebody on, or goes through the first start for books that have nobody yet.
    static std::unique_ptr<Workplace> admitUser(std::unique_ptr<db::Database> database);

    std::unique_ptr<db::Database> database_;
    suite::Context context_;
    std::unique_ptr<MainWindow> window_;
};

/// All of `tarne`. Returns its exit status: 1 when the books cannot be opened, 2 for a wrong command line.
int runProgram(int argc, char** argv);

} // namespace app
