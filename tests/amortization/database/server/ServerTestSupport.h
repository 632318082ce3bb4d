#pragma once

#include "amortization/database/AmortDbTestSupport.h"
#include "amortization/database/postgres/ServerScheduleDatabase.h"
#include "support/TestServer.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>

namespace quarvex::amortization::database::testing {

// An account with a number of its own and nothing else.
inline TAccountRec NumberedAccount(std::string number) {
    TAccountRec account;
    account.AccountNo = std::move(number);
    return account;
}

// Runs a program of the test server's (pg_ctl) as the user the server runs as.
inline int RunServerProgram(const std::string& command) {
    const std::string as = ::geteuid() == 0 ? "runuser -u nobody -- " : "";
    return std::system((as + command + " >/dev/null 2>&1").c_str());
}

// Waits for a condition the test brings about in another process; false when it has not
// come within a minute (the test then fails on what it finds, never on how long it took).
inline bool AwaitCondition(const std::function<bool()>& reached) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A fresh schema of the test server and the schedule database on it.
class ServerTest : public ::testing::Test {
protected:
    server::ServerScheduleDatabase& Db() {
        if (!database_) {
            database_ = std::make_unique<server::ServerScheduleDatabase>(
                schema_->ConnectionString(), TestOptions());
        }
        return *database_;
    }
    std::optional<quarvex::testing::ServerSchema> schema_;
    std::unique_ptr<server::ServerScheduleDatabase> database_;
};

// Sets up the schema of a ServerTest, or skips the test without a server.
#define QV_SERVER_TEST_SETUP(server)                                                               \
    QV_TEST_SERVER_OR_SKIP(server);                                                                \
    schema_.emplace(server)

} // namespace quarvex::amortization::database::testing
