#pragma once

#include "base/Exception.h"

#include <string>

// The failures of talking to a PostgreSQL server. Their messages name the server (never with
// a password) and say what happened in words a user can act on.
namespace quarvex::postgres {

// The server cannot be reached, refuses the login, or the connection was lost during an
// action. The next action connects again.
class EServerUnavailable : public Exception {
public:
    using Exception::Exception;
};

// The server refused a statement; SqlState() is its five-character code ("23505" for a
// unique key already in use, "42501" for a missing privilege).
class EServerError : public Exception {
public:
    EServerError(std::string message, std::string sqlState)
        : Exception(std::move(message)), sqlState_(std::move(sqlState)) {}
    const std::string& SqlState() const noexcept { return sqlState_; }

private:
    std::string sqlState_;
};

// A connection string that cannot be used: not one libpq reads, or one holding a password.
class EConnectionString : public Exception {
public:
    using Exception::Exception;
};

inline constexpr std::string_view kUniqueViolation = "23505";
inline constexpr std::string_view kForeignKeyViolation = "23503";
inline constexpr std::string_view kInsufficientPrivilege = "42501";
inline constexpr std::string_view kUndefinedTable = "42P01";

} // namespace quarvex::postgres
