#pragma once

#include "platform/postgres/Connection.h"

#include <string_view>

namespace quarvex::postgres {

// Reads several statements from one state of the tables.
inline constexpr std::string_view kReadSnapshot = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";

// One transaction: BEGIN on construction, COMMIT by Commit(), ROLLBACK when the guard goes
// without it (an exception, an early return), so that a change takes effect whole or not at
// all. A connection lost meanwhile needs no rollback: the server drops what was not
// committed.
class TransactionGuard {
public:
    // `begin` may ask for a read-only snapshot: "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY".
    explicit TransactionGuard(Connection& connection, std::string_view begin = "BEGIN");
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void Commit();

private:
    Connection& connection_;
    bool open_ = true;
};

} // namespace quarvex::postgres
