/*
 * Tests a connection string by connecting within a timeout and reading who and what the server is.
 * It also checks whether the schedule tables exist and how many loans they hold, then turns the
 * outcome or any failure into text, changing nothing on the server.
 */
#include "amortization/database/postgres/ServerCheck.h"

#include "amortization/database/postgres/ServerSchema.h"
#include "platform/postgres/Connection.h"
#include "platform/postgres/ConnectionString.h"

#include <exception>

namespace quarvex::amortization::database::server {

// Any std::exception from the string check, the connect or a query becomes connected = false, with
// its message as the text.
ServerCheck CheckServer(const std::string& connectionString, std::chrono::seconds connectTimeout) {
    try {
        postgres::CheckConnectionString(connectionString);
        postgres::ConnectOptions options;
        options.connectTimeout = connectTimeout;
        postgres::Connection connection(connectionString, options);
        // to_regclass gives NULL when no quarvex_schema table exists, so the third column is false
        // before the tables are made.
        const postgres::Result who =
            connection.Exec("SELECT current_user, current_setting('server_version'), "
                            "to_regclass('quarvex_schema') IS NOT NULL");
        std::string text = "Connected to PostgreSQL " + std::string(who.Text(0, 1)) + " on " +
                           connection.ServerName() + " as " + std::string(who.Text(0, 0)) + ". ";
        if (!who.Boolean(0, 2)) {
            text += "The schedule database's tables are made when it is first used.";
        } else {
            // coalesce makes an empty version table read as 0. A version above SchemaVersion()
            // ends the report before the loans are counted.
            const postgres::Result version =
                connection.Exec("SELECT coalesce(max(version), 0) FROM quarvex_schema");
            if (version.Integer(0, 0) > SchemaVersion()) {
                text += "Its tables were made by a newer Quarvex.";
            } else {
                const postgres::Result loans = connection.Exec("SELECT count(*) FROM loans");
                text += "It holds " + std::to_string(loans.Integer(0, 0)) + " loans.";
            }
        }
        return ServerCheck{true, text};
    } catch (const std::exception& error) {
        return ServerCheck{false, error.what()};
    }
}

} // namespace quarvex::amortization::database::server
