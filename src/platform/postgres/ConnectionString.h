#pragma once

#include <string>
#include <string_view>

// Connection strings as libpq reads them: "host=db.office.lan dbname=quarvex user=alice" or
// "postgresql://alice@db.office.lan/quarvex". Passwords never belong in them: libpq finds them
// in ~/.pgpass, a service file or PGPASSWORD, and Quarvex neither stores nor prints one.
namespace quarvex::postgres {

// Whether the text is meant as a connection string: a postgresql:// or postgres:// URI, or
// keyword=value pairs. A folder or any other text is not.
bool IsConnectionString(std::string_view text);

// Checks a connection string before it is stored or used: EConnectionString for one libpq
// cannot read (its reason given) and for one that holds a password.
void CheckConnectionString(std::string_view text);

// The server a connection string names, for messages before anything is connected:
// "HOST:PORT/DATABASE" with what the string gives ("db.office.lan/quarvex", "service
// office"); never the password.
std::string DescribeConnectionString(std::string_view text);

} // namespace quarvex::postgres
