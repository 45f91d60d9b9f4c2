#pragma once

#include <QString>

#include <functional>

// What some windows tell the suite beside, or in place of, SETCOUNTWINDOW().

namespace suite {

/// 1 when a list of pending approvals opens, 0 when it closes.
void SETCOUNTPENDAPPROVAL(int opens);
int openApprovalWindows();

/// The same for a list that opens from inside a form, and so is counted apart.
void SETCOUNTWINDOW2(int opens);
int openInnerWindows();

/// 1 when a window with this access name opens, 2 when it closes.
void MYACCESSECURITY(int event, const QString& accessName);
bool isAccessNameInUse(const QString& accessName);

/// Reports 1 when it is made and 0 when it goes. A window makes it in opening() and keeps it as a member.
class OpenNotice {
public:
    explicit OpenNotice(std::function<void(int opens)> report) : report_(std::move(report)) { report_(1); }
    ~OpenNotice() { report_(0); }
    OpenNotice(const OpenNotice&) = delete;
    OpenNotice& operator=(const OpenNotice&) = delete;

private:
    std::function<void(int)> report_;
};

} // namespace suite
