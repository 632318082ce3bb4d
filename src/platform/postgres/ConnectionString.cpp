#include "platform/postgres/ConnectionString.h"
#include "platform/postgres/LibPq.h"

#include "platform/postgres/PgErrors.h"

#include <libpq-fe.h>

#include <map>
#include <memory>

namespace quarvex::postgres {

namespace {

struct OptionsDeleter {
    void operator()(PQconninfoOption* options) const { Pq().conninfoFree(options); }
};
using ParsedOptions = std::unique_ptr<PQconninfoOption, OptionsDeleter>;

// The keywords the string gives, with their values; EConnectionString when libpq cannot read it.
std::map<std::string, std::string> Parse(std::string_view text) {
    const std::string copy(text);
    char* error = nullptr;
    ParsedOptions options(Pq().conninfoParse(copy.c_str(), &error));
    if (!options) {
        std::string reason = error != nullptr ? error : "libpq cannot read it";
        Pq().freemem(error);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) {
            reason.pop_back();
        }
        // Not the text itself: it may hold a password.
        throw EConnectionString("The database given is not a PostgreSQL connection string: " +
                                reason);
    }
    std::map<std::string, std::string> given;
    for (const PQconninfoOption* option = options.get(); option->keyword != nullptr; ++option) {
        if (option->val != nullptr) {
            given[option->keyword] = option->val;
        }
    }
    return given;
}

} // namespace

bool IsConnectionString(std::string_view text) {
    return text.starts_with("postgresql://") || text.starts_with("postgres://") ||
           text.find('=') != std::string_view::npos;
}

void CheckConnectionString(std::string_view text) {
    if (!IsConnectionString(text)) {
        throw EConnectionString("\"" + std::string(text) +
                                "\" is not a PostgreSQL connection string: give "
                                "keyword=value pairs (host=... dbname=...) or a "
                                "postgresql:// URI.");
    }
    const auto given = Parse(text);
    if (const auto password = given.find("password");
        password != given.end() && !password->second.empty()) {
        throw EConnectionString(
            "The connection string holds a password. Quarvex does not keep passwords: put it "
            "in ~/.pgpass, a service file or PGPASSWORD, and give the string without it.");
    }
}

std::string DescribeConnectionString(std::string_view text) {
    std::map<std::string, std::string> given;
    try {
        if (IsConnectionString(text)) {
            given = Parse(text);
        }
    } catch (const EConnectionString&) {
        return "the server given";
    }
    if (given.empty()) {
        return "the server given";
    }
    if (given.contains("service") && !given.contains("host")) {
        return "service " + given["service"];
    }
    std::string name = given.contains("host") ? given["host"] : given["hostaddr"];
    if (name.empty()) {
        name = "localhost";
    }
    if (given.contains("port")) {
        name += ":" + given["port"];
    }
    if (given.contains("dbname")) {
        name += "/" + given["dbname"];
    }
    return name;
}

} // namespace quarvex::postgres
