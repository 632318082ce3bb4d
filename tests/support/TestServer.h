#pragma once

#include "platform/postgres/Connection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <variant>

// The private PostgreSQL server of the test run (scripts/test-postgres-server, started by
// the ctest fixture of tests/CMakeLists.txt): where it is, and fresh schemas on it.
namespace quarvex::testing {

struct TestServer {
    std::string superuser;    // connection string of quarvex_test, who may do anything
    std::string passwordUser; // connection string of quarvex_pw ("right-password")
    std::string folder;       // the folder of its socket and data
    std::string bin;          // the server's programs (pg_ctl, psql)
};

// The server the launcher described in the folder `state`, or why there is none.
inline std::variant<TestServer, std::string> FindTestServerIn(const std::string& state) {
    std::ifstream unavailable(state + "/unavailable");
    std::string reason;
    if (std::getline(unavailable, reason)) {
        return reason;
    }
    std::ifstream file(state + "/server.env");
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(file, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    if (!values.contains("QUARVEX_TEST_SERVER")) {
        return std::string(
            "the test server did not start: see the output of postgres_server_start");
    }
    return TestServer{values["QUARVEX_TEST_SERVER"], values["QUARVEX_TEST_SERVER_PASSWORD_USER"],
                      values["QUARVEX_TEST_SERVER_FOLDER"], values["QUARVEX_TEST_SERVER_BIN"]};
}

// The server of this run (QUARVEX_TEST_SERVER_STATE, or the folder the test program was
// built to look in), or why there is none.
inline std::variant<TestServer, std::string> FindTestServer() {
    const char* state = std::getenv("QUARVEX_TEST_SERVER_STATE");
#ifdef QUARVEX_TEST_SERVER_STATE
    if (state == nullptr) {
        state = QUARVEX_TEST_SERVER_STATE;
    }
#endif
    if (state == nullptr) {
        return std::string("no test server was started for this run: run the tests with ctest");
    }
    return FindTestServerIn(state);
}

// The launcher of test servers (scripts/test-postgres-server).
inline std::string TestServerScript() {
    if (const char* script = std::getenv("QUARVEX_TEST_SERVER_SCRIPT")) {
        return script;
    }
#ifdef QUARVEX_TEST_SERVER_SCRIPT
    return QUARVEX_TEST_SERVER_SCRIPT;
#else
    return {};
#endif
}

// Skips the test when the run has no server, saying why; fails instead where a run must have
// one (scripts/test sets QUARVEX_REQUIRE_POSTGRES).
#define QV_TEST_SERVER_OR_SKIP(server)                                                             \
    const auto server##Found = ::quarvex::testing::FindTestServer();                               \
    if (const auto* server##Missing = std::get_if<std::string>(&server##Found)) {                  \
        if (std::getenv("QUARVEX_REQUIRE_POSTGRES") != nullptr) {                                  \
            FAIL() << "PostgreSQL is required: " << *server##Missing;                              \
        }                                                                                          \
        GTEST_SKIP() << "PostgreSQL test skipped: " << *server##Missing;                           \
    }                                                                                              \
    const ::quarvex::testing::TestServer& server =                                                 \
        std::get<::quarvex::testing::TestServer>(server##Found)

// A schema of its own on the test server for one test, dropped with everything in it at the
// end: a database that is empty at the start, whatever other tests do meanwhile.
class ServerSchema {
public:
    explicit ServerSchema(const TestServer& server, const std::string& base = {})
        : admin_(server.superuser) {
        static std::atomic<int> counter{0};
        name_ = "t" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
        admin_.Exec("CREATE SCHEMA " + name_);
        const std::string& connection = base.empty() ? server.superuser : base;
        connectionString_ = connection + " options=-csearch_path=" + name_;
    }
    ~ServerSchema() {
        try {
            admin_.Exec("DROP SCHEMA " + name_ + " CASCADE");
        } catch (...) {
            // The server is gone (a test stopped it): nothing to drop.
        }
    }
    ServerSchema(const ServerSchema&) = delete;
    ServerSchema& operator=(const ServerSchema&) = delete;

    const std::string& Name() const { return name_; }
    // The test's database: the server's, with this schema first in the search path.
    const std::string& ConnectionString() const { return connectionString_; }
    postgres::Connection& Admin() { return admin_; }

private:
    postgres::Connection admin_;
    std::string name_;
    std::string connectionString_;
};

} // namespace quarvex::testing
