#pragma once

#include <optional>
#include <string>
#include <string_view>

// Lines of COPY's text form, for Connection::CopyIn: fields separated by tabs, NULL as \N,
// and the backslash, tab, line feed and carriage return of a value escaped, so that a value
// can hold any character but NUL and never reads as a separator.
namespace quarvex::postgres {

class CopyLine {
public:
    // Appends a field (nullopt: NULL).
    CopyLine& Field(std::optional<std::string_view> value);
    // Ends the line and appends it to `data`.
    void EndInto(std::string& data);

private:
    std::string line_;
    bool first_ = true;
};

} // namespace quarvex::postgres
