#pragma once

#include "amortization/database/AmortDatabaseOptions.h"
#include "amortization/database/ScheduleDatabase.h"
#include "amortization/database/TableIndexing.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quarvex::amortization::database {

// Where the schedule database is: the data folder's tables (the default, one desk), or a
// PostgreSQL server given as a libpq connection string or URI (an office's shared one).
struct DatabaseLocation {
    std::filesystem::path folder;
    std::string server; // empty: the data folder

    bool IsServer() const { return !server.empty(); }
    // "the data folder /home/ann/Data/", "the PostgreSQL server db.office.lan/quarvex" (the
    // server as its string names it, never with a password).
    std::string Describe() const;
};

// The location of the choice `database` (a connection string, or empty for the data folder)
// with the data folder `folder`. A connection string is checked first: EConnectionString
// for one libpq cannot read or one that holds a password.
DatabaseLocation ChooseLocation(const std::string& database, const std::filesystem::path& folder);

// Opens the schedule database there: the folder's tables (made when missing), or the server's
// (connected within the connect timeout, the tables made or updated). A server that cannot be
// reached or refuses the login raises postgres::EServerUnavailable naming it.
std::unique_ptr<ScheduleDatabase> OpenScheduleDatabase(const DatabaseLocation& location,
                                                       AmortDatabaseOptions options = {});

// "db reindex" and "db pack": the data folder's tables indexed afresh or packed (they need the
// tables to themselves). A server keeps its indexes itself: nothing is done, and the text
// returned says so; empty when the work was done.
std::string MaintainScheduleDatabase(const DatabaseLocation& location, IndexingMode mode,
                                     const IndexingProgress& progress);

} // namespace quarvex::amortization::database
