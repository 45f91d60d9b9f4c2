/*
 * Declares the batch windows and the user list description that the form's tab and the printed
 * report share.
 */
#pragma once

#include "books/records/journal_types.h"
#include "vanto/journals/types/user_list.h"

namespace vanto {

inline constexpr UserList<GLBatchUsers> batchUsers{&GLBatchUsers::BatchID, "fGLBatchUsers", "GL Batch Users"};

class BatchForm : public Form<GLBatch> {
public:
    BatchForm(Context& context, Request request, const GLBatch& batch);
};

/// With Request::Select, the lookup of batches.
std::optional<GLBatch> browseBatches(Context& context, Request request);

// Also answers Response::Cancelled when the copying itself failed.
Response copyBatchUsers(Context& context, const QString& fromBatch);

} // namespace vanto
