#pragma once

#include "platform/postgres/Connection.h"

#include <string_view>
#include <vector>

// The schedule database's tables on a PostgreSQL server, made on first use and brought up to
// date by numbered migrations: the table quarvex_schema lists the versions applied.
namespace quarvex::amortization::database::server {

// One step of the schema: its version and its statements, applied in one transaction. A
// step, once released, never changes; later changes are new steps.
struct Migration {
    int version;
    std::vector<std::string_view> statements;
};

// Every step, in order.
const std::vector<Migration>& Migrations();
// The version this program works with: the last step's.
int SchemaVersion();

// Brings the server's tables to SchemaVersion(): nothing when they are there already; else,
// under an advisory lock that makes programs opening an empty database at once take turns,
// the steps not yet applied. EAmortDB for tables of a newer program, and for a user who may
// not make or change the tables (their owner must open the database once first).
void PrepareSchema(postgres::Connection& connection, std::string_view location);

} // namespace quarvex::amortization::database::server
