#pragma once

#include <chrono>
#include <string>

namespace quarvex::amortization::database::server {

// What "Test connection" says of a server: whether it answers, who is logged in, and whether
// the schedule database's tables are there yet. Nothing is changed on the server.
struct ServerCheck {
    bool connected = false;
    std::string text;
};

// Connects within the timeout (any failure, the server named, is the text) and reports.
ServerCheck CheckServer(const std::string& connectionString,
                        std::chrono::seconds connectTimeout = std::chrono::seconds(5));

} // namespace quarvex::amortization::database::server
