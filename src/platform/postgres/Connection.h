#pragma once

#include "platform/postgres/Result.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;

namespace quarvex::postgres {

// The parameters of a statement, $1 first; nullopt sends NULL. Values go as text, apart from
// the statement, so that no value is ever read as part of it.
using Params = std::vector<std::optional<std::string>>;

struct ConnectOptions {
    // How long connecting may take before it fails, unless the connection string or
    // PGCONNECT_TIMEOUT says otherwise.
    std::chrono::seconds connectTimeout{5};
    // How long a server that stopped answering mid-session is waited for before the action
    // fails (TCP connections), unless the connection string says otherwise.
    std::chrono::seconds silentServerTimeout{30};
    // Statements run on every new connection (session settings the program relies on).
    std::vector<std::string> setup;
};

// One connection to a PostgreSQL server, connected on construction and closed with the
// object. Every failure raises with a message naming the server:
// - EServerUnavailable when the server cannot be reached, refuses the login, or the
//   connection is lost; the connection is then closed and Run opens it again;
// - EServerError when the server refuses a statement.
class Connection {
public:
    explicit Connection(std::string connectionString, ConnectOptions options = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "HOST:PORT/DATABASE" as connected (a socket's folder for HOST); never a password.
    const std::string& ServerName() const { return serverName_; }
    bool IsOpen() const { return connection_ != nullptr; }
    // The server's version as a number: 150004 for 15.4.
    int ServerVersion() const;
    // A setting of the connection as libpq made it ("connect_timeout"); empty when unset.
    std::string Setting(std::string_view keyword) const;

    // Runs one statement.
    Result Exec(std::string_view sql, const Params& params = {});
    // Runs "COPY ... FROM STDIN" with `data`, lines in COPY's text form (CopyText.h).
    void CopyIn(std::string_view copySql, std::string_view data);

    // Runs `work`, a unit of statements on this connection (usually one transaction),
    // connecting first when the connection was lost. A connection that was lost while it
    // lay idle shows only when its first statement fails: then nothing of the work reached
    // the server, so the connection is opened again and the work run once more. A loss
    // after that raises EServerUnavailable: the server may or may not have the work.
    template <class Work> auto Run(Work&& work) -> decltype(work()) {
        if (running_) {
            return work(); // a unit inside a unit: the outer one decides
        }
        const bool wasOpen = IsOpen();
        if (!wasOpen) {
            Open();
        }
        RunScope scope(*this, wasOpen);
        try {
            return work();
        } catch (const LostBeforeAnything&) {
            scope.Again();
            Open();
            return work();
        }
    }

private:
    // Raised in place of EServerUnavailable when the connection proves lost at the first
    // statement of a Run, which then tries again.
    struct LostBeforeAnything {};
    // Marks the statements of one Run; the first may be retried when the connection was
    // open (and so possibly lost) before the Run began.
    class RunScope {
    public:
        RunScope(Connection& connection, bool retryable) : connection_(connection) {
            connection_.running_ = true;
            connection_.retryable_ = retryable;
        }
        ~RunScope() {
            connection_.running_ = false;
            connection_.retryable_ = false;
        }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;
        void Again() { connection_.retryable_ = false; }

    private:
        Connection& connection_;
    };

    void Open();
    void Close();
    [[noreturn]] void Fail(pg_result* result, std::string_view doing);
    Result Check(pg_result* result, std::string_view doing);

    std::string connectionString_;
    ConnectOptions options_;
    pg_conn* connection_ = nullptr;
    std::string serverName_;
    bool running_ = false;
    bool retryable_ = false; // the next statement is a Run's first on a connection opened before
};

} // namespace quarvex::postgres
