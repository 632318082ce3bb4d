#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct pg_result;

namespace quarvex::postgres {

// The rows a statement returned, in text form, owned until the Result goes. Reading a value
// of another form than asked for (a text where a number is due) raises EServerError: the
// tables are not what this program made.
class Result {
public:
    Result() = default;
    explicit Result(pg_result* result);

    int Rows() const;
    int Columns() const;
    // Rows a command changed (UPDATE, DELETE, INSERT).
    std::int64_t Affected() const;

    bool IsNull(int row, int column) const;
    std::string_view Text(int row, int column) const;
    std::optional<std::string> OptionalText(int row, int column) const;
    std::int64_t Integer(int row, int column) const;
    double Number(int row, int column) const;
    bool Boolean(int row, int column) const;

private:
    struct Deleter {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Deleter> result_;
};

} // namespace quarvex::postgres
