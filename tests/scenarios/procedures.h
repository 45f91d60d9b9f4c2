#pragma once

#include "db/database.h"
#include "ui/request.h"

namespace scenarios {

/// One way into the windows. It takes its arguments from the buffers, and its request from GLOBALREQUEST.
struct Procedure {
    QString name;
    std::function<void()> call;
    /// It edits one record as its caller requests, and so has to honour Request::View.
    bool isForm = false;
};

/// Every procedure that the ledger exports. A new one gets a line here.
const std::vector<Procedure>& exportedProcedures();
/// Those, the voucher editors and the suite's masters.
const std::vector<Procedure>& allProcedures();

/// Gives a number from 0 to `count` - 1.
using Chooser = std::function<int(int count)>;

/// Fills the buffers with stored rows that belong together, as a caller would, and makes the call. A buffer
/// whose table has no such row is left empty. Runs on the windows' thread.
void call(const Procedure& procedure, ui::Request request, const Chooser& choose);

} // namespace scenarios
