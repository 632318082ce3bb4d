#include "amortization/database/DatabaseLocation.h"

#include "amortization/database/TAmortDatabase.h"
#include "amortization/database/postgres/ServerScheduleDatabase.h"
#include "platform/postgres/ConnectionString.h"

namespace quarvex::amortization::database {

std::string DatabaseLocation::Describe() const {
    if (IsServer()) {
        return "the PostgreSQL server " + postgres::DescribeConnectionString(server);
    }
    return "the data folder " + folder.string();
}

DatabaseLocation ChooseLocation(const std::string& database, const std::filesystem::path& folder) {
    DatabaseLocation location;
    location.folder = folder.empty() ? std::filesystem::path(".") : folder;
    if (!database.empty()) {
        postgres::CheckConnectionString(database);
        location.server = database;
    }
    return location;
}

std::unique_ptr<ScheduleDatabase> OpenScheduleDatabase(const DatabaseLocation& location,
                                                       AmortDatabaseOptions options) {
    if (location.IsServer()) {
        return std::make_unique<server::ServerScheduleDatabase>(location.server,
                                                                std::move(options));
    }
    return std::make_unique<TAmortDatabase>(location.folder, std::move(options));
}

std::string MaintainScheduleDatabase(const DatabaseLocation& location, IndexingMode mode,
                                     const IndexingProgress& progress) {
    if (location.IsServer()) {
        return location.Describe() +
               " keeps its tables and indexes itself: there is nothing to reindex or pack.";
    }
    // Every table must open as it does for any other work; they are closed again before the
    // work takes them to itself.
    { TAmortDatabase tables(location.folder); }
    IndexAmortTables(location.folder, mode, progress);
    return {};
}

} // namespace quarvex::amortization::database
