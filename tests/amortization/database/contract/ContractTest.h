#pragma once

#include "amortization/database/AmortDbTestSupport.h"
#include "amortization/database/DatabaseLocation.h"
#include "support/TestServer.h"

#include <cmath>
#include <memory>
#include <optional>

// What every schedule database does, tested the same way on each kind: a test of a suite
// derived from ContractTest runs once on a fresh data folder and once on a fresh schema of
// the run's PostgreSQL server.
namespace quarvex::amortization::database::testing {

enum class Backend { DataFolder, PostgreSQL };

class ContractTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() != Backend::PostgreSQL) {
            return;
        }
        auto found = quarvex::testing::FindTestServer();
        if (const auto* missing = std::get_if<std::string>(&found)) {
            if (std::getenv("QUARVEX_REQUIRE_POSTGRES") != nullptr) {
                FAIL() << "PostgreSQL is required: " << *missing;
            }
            GTEST_SKIP() << "PostgreSQL test skipped: " << *missing;
        }
        server_ = std::get<quarvex::testing::TestServer>(found);
        schema_.emplace(*server_);
    }

    bool OnServer() const { return GetParam() == Backend::PostgreSQL; }
    DatabaseLocation Location() const {
        DatabaseLocation location;
        location.folder = folder_.Path();
        if (schema_) {
            location.server = schema_->ConnectionString();
        }
        return location;
    }
    // Another program's view of the same database.
    std::unique_ptr<ScheduleDatabase> Open(AmortDatabaseOptions options = TestOptions()) {
        return OpenScheduleDatabase(Location(), std::move(options));
    }
    ScheduleDatabase& Db() {
        if (!database_) {
            database_ = Open();
        }
        return *database_;
    }
    // The database opened afresh.
    void Reopen() { database_.reset(); }

    std::string NewAccount(const std::string& first, const std::string& last) {
        TAccountRec account;
        account.FirstName = first;
        account.LastName = last;
        return Db().AddAccount(account);
    }
    void Save(const std::string& account, const std::string& number, const std::string& words) {
        const CalculatedLoan loan = Calculate(words);
        Db().SaveLoan(account, loan.Record(number), loan.schedule);
    }

    quarvex::testing::TempDirectory folder_;
    std::optional<quarvex::testing::TestServer> server_;
    std::optional<quarvex::testing::ServerSchema> schema_;
    std::unique_ptr<ScheduleDatabase> database_; // closed before the schema goes
};

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::PostgreSQL ? "PostgreSQL" : "DataFolder";
}

// Runs the suite's tests on both kinds of database.
#define QV_ON_EVERY_DATABASE(suite)                                                                \
    INSTANTIATE_TEST_SUITE_P(Databases, suite,                                                     \
                             ::testing::Values(Backend::DataFolder, Backend::PostgreSQL),          \
                             BackendName)

// Amounts compare to the cent: the server keeps money as decimals of two places.
inline long long Cents(double amount) {
    return std::llround(amount * 100);
}

} // namespace quarvex::amortization::database::testing
