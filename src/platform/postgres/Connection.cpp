#include "platform/postgres/Connection.h"
#include "platform/postgres/LibPq.h"

#include "platform/postgres/PgErrors.h"

#include <libpq-fe.h>

#include <cstdlib>

namespace quarvex::postgres {

namespace {

// libpq's message on one line, without its trailing line break.
std::string OneLine(const char* message) {
    std::string line;
    for (const char* c = message; c != nullptr && *c != '\0'; ++c) {
        if (*c == '\n' || *c == '\t') {
            if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        } else {
            line += *c;
        }
    }
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line.empty() ? std::string("no reason given") : line;
}

std::string NameOf(pg_conn* connection) {
    const char* host = Pq().host(connection);
    const char* port = Pq().port(connection);
    const char* database = Pq().db(connection);
    std::string name = host != nullptr && host[0] != '\0' ? host : "localhost";
    if (port != nullptr && port[0] != '\0') {
        name += std::string(":") + port;
    }
    if (database != nullptr && database[0] != '\0') {
        name += std::string("/") + database;
    }
    return name;
}

constexpr std::size_t kCopyChunk = 1 << 16;

} // namespace

Connection::Connection(std::string connectionString, ConnectOptions options)
    : connectionString_(std::move(connectionString)), options_(options) {
    Open();
}

Connection::~Connection() {
    Close();
}

void Connection::Close() {
    if (connection_ != nullptr) {
        Pq().finish(connection_);
        connection_ = nullptr;
    }
}

void Connection::Open() {
    Close();
    // Our defaults come first: whatever the connection string (expanded from "dbname", which
    // comes last) gives takes their place.
    const std::string timeout = std::to_string(options_.connectTimeout.count());
    const std::string silent =
        std::to_string(std::chrono::milliseconds(options_.silentServerTimeout).count());
    std::vector<const char*> keys;
    std::vector<const char*> values;
    if (std::getenv("PGCONNECT_TIMEOUT") == nullptr) {
        keys.push_back("connect_timeout");
        values.push_back(timeout.c_str());
    }
    for (const auto& [key, value] :
         {std::pair{"tcp_user_timeout", silent.c_str()}, std::pair{"keepalives_idle", "10"},
          std::pair{"keepalives_interval", "5"}, std::pair{"keepalives_count", "3"},
          std::pair{"fallback_application_name", "quarvex"},
          std::pair{"dbname", connectionString_.c_str()},
          // After the string: the program reads and writes UTF-8 whatever the string says.
          std::pair{"client_encoding", "UTF8"}}) {
        keys.push_back(key);
        values.push_back(value);
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    pg_conn* connection = Pq().connectdbParams(keys.data(), values.data(), 1);
    if (connection == nullptr) {
        throw EServerUnavailable("Cannot connect to the PostgreSQL server: out of memory.");
    }
    serverName_ = NameOf(connection);
    if (Pq().status(connection) != CONNECTION_OK) {
        const std::string reason = OneLine(Pq().errorMessage(connection));
        Pq().finish(connection);
        throw EServerUnavailable("Cannot connect to the PostgreSQL server " + serverName_ + ": " +
                                 reason);
    }
    connection_ = connection;
    // The server's notices ("drop cascades to ...") are not the user's business.
    Pq().setNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
    for (const std::string& statement : options_.setup) {
        pg_result* result = Pq().exec(connection_, statement.c_str());
        const bool done = result != nullptr && Pq().resultStatus(result) == PGRES_COMMAND_OK;
        if (!done) {
            Fail(result, "the session's settings");
        }
        Pq().clear(result);
    }
}

std::string Connection::Setting(std::string_view keyword) const {
    if (connection_ == nullptr) {
        return {};
    }
    PQconninfoOption* options = Pq().conninfo(connection_);
    std::string value;
    for (const PQconninfoOption* option = options; option != nullptr && option->keyword != nullptr;
         ++option) {
        if (keyword == option->keyword && option->val != nullptr) {
            value = option->val;
        }
    }
    Pq().conninfoFree(options);
    return value;
}

int Connection::ServerVersion() const {
    return connection_ != nullptr ? Pq().serverVersion(connection_) : 0;
}

void Connection::Fail(pg_result* result, std::string_view doing) {
    Result owned(result); // freed whatever happens
    if (connection_ == nullptr || Pq().status(connection_) == CONNECTION_BAD) {
        const std::string reason =
            connection_ != nullptr ? OneLine(Pq().errorMessage(connection_)) : "connection closed";
        Close();
        if (running_ && retryable_) {
            throw LostBeforeAnything{};
        }
        throw EServerUnavailable("The connection to the PostgreSQL server " + serverName_ +
                                 " was lost while " + std::string(doing) + ": " + reason);
    }
    const char* state =
        result != nullptr ? Pq().resultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary =
        result != nullptr ? Pq().resultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* detail =
        result != nullptr ? Pq().resultErrorField(result, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    std::string message =
        "The PostgreSQL server " + serverName_ + " refused " + std::string(doing) + ": " +
        (primary != nullptr ? std::string(primary) : OneLine(Pq().errorMessage(connection_)));
    if (detail != nullptr) {
        message += " (" + std::string(detail) + ")";
    }
    throw EServerError(message, state != nullptr ? state : "");
}

Result Connection::Check(pg_result* result, std::string_view doing) {
    const ExecStatusType status = result != nullptr ? Pq().resultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Fail(result, doing);
    }
    retryable_ = false;
    return Result(result);
}

Result Connection::Exec(std::string_view sql, const Params& params) {
    if (!IsOpen()) {
        Open();
    }
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const std::optional<std::string>& param : params) {
        values.push_back(param ? param->c_str() : nullptr);
    }
    const std::string statement(sql);
    return Check(Pq().execParams(connection_, statement.c_str(), static_cast<int>(values.size()),
                                 nullptr, values.data(), nullptr, nullptr, 0),
                 "a request");
}

void Connection::CopyIn(std::string_view copySql, std::string_view data) {
    if (!IsOpen()) {
        Open();
    }
    const std::string statement(copySql);
    pg_result* start = Pq().exec(connection_, statement.c_str());
    if (start == nullptr || Pq().resultStatus(start) != PGRES_COPY_IN) {
        Fail(start, "a copy");
    }
    Pq().clear(start);
    retryable_ = false;
    bool sent = true;
    for (std::size_t at = 0; sent && at < data.size(); at += kCopyChunk) {
        const std::string_view chunk = data.substr(at, kCopyChunk);
        sent = Pq().putCopyData(connection_, chunk.data(), static_cast<int>(chunk.size())) == 1;
    }
    sent = Pq().putCopyEnd(connection_, sent ? nullptr : "the rows could not be sent") == 1 && sent;
    pg_result* end = Pq().getResult(connection_);
    const bool done = end != nullptr && Pq().resultStatus(end) == PGRES_COMMAND_OK;
    // The copy's last result is followed by none.
    for (pg_result* more = Pq().getResult(connection_); more != nullptr;
         more = Pq().getResult(connection_)) {
        Pq().clear(more);
    }
    if (!sent || !done) {
        Fail(end, "a copy");
    }
    Pq().clear(end);
}

} // namespace quarvex::postgres
