#include "platform/postgres/TransactionGuard.h"

namespace quarvex::postgres {

TransactionGuard::TransactionGuard(Connection& connection, std::string_view begin)
    : connection_(connection) {
    connection_.Exec(begin);
}

TransactionGuard::~TransactionGuard() {
    if (!open_ || !connection_.IsOpen()) {
        return;
    }
    try {
        connection_.Exec("ROLLBACK");
    } catch (...) {
        // The connection went: the server rolls the transaction back itself.
    }
}

void TransactionGuard::Commit() {
    open_ = false;
    connection_.Exec("COMMIT");
}

} // namespace quarvex::postgres
