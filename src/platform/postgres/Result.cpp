/*
 * Owns one libpq result and reads its cells, which all come in text form, as the type a caller
 * asks for. Every libpq call goes through Pq(), so the first read or clear loads the library. A
 * default Result holds no result and reports zero rows, columns and changes. A cell whose text is
 * not of the asked-for form raises EServerError through Unexpected: a null, "12a" for a whole
 * number, or "yes" for a boolean.
 */
#include "platform/postgres/Result.h"
#include "platform/postgres/LibPq.h"

#include "platform/postgres/PgErrors.h"

#include <libpq-fe.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quarvex::postgres {

namespace {

// Callers compare SqlState against codes such as kUniqueViolation, and "XX000" is none of those
// named in PgErrors.h, so a caller never mistakes this failure for one of them.
[[noreturn]] void Unexpected(std::string_view text, const char* what) {
    throw EServerError("The server answered \"" + std::string(text) + "\" where " + what +
                           " was due: its tables are not the ones this program made.",
                       "XX000");
}

} // namespace

void Result::Deleter::operator()(pg_result* result) const {
    Pq().clear(result);
}

Result::Result(pg_result* result) : result_(result) {}

int Result::Rows() const {
    return result_ ? Pq().ntuples(result_.get()) : 0;
}

int Result::Columns() const {
    return result_ ? Pq().nfields(result_.get()) : 0;
}

std::int64_t Result::Affected() const {
    if (!result_) {
        return 0;
    }
    // libpq gives an empty text for a command that reports no count, and that reads as 0.
    const char* count = Pq().cmdTuples(result_.get());
    return count[0] == '\0' ? 0 : std::strtoll(count, nullptr, 10);
}

bool Result::IsNull(int row, int column) const {
    return Pq().getisnull(result_.get(), row, column) != 0;
}

std::string_view Result::Text(int row, int column) const {
    return std::string_view(Pq().getvalue(result_.get(), row, column),
                            static_cast<std::size_t>(Pq().getlength(result_.get(), row, column)));
}

std::optional<std::string> Result::OptionalText(int row, int column) const {
    if (IsNull(row, column)) {
        return std::nullopt;
    }
    return std::string(Text(row, column));
}

std::int64_t Result::Integer(int row, int column) const {
    const std::string_view text = Text(row, column);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be read. "12a" stops at 'a', and a value past the int64 range reports an
    // error; both are refused.
    if (IsNull(row, column) || error != std::errc() || end != text.data() + text.size()) {
        Unexpected(text, "a whole number");
    }
    return value;
}

double Result::Number(int row, int column) const {
    const std::string_view text = Text(row, column);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text that from_chars reads as infinity or NaN gets past the parse and is then refused by
    // the isfinite check.
    if (IsNull(row, column) || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        Unexpected(text, "a finite number");
    }
    return value;
}

bool Result::Boolean(int row, int column) const {
    const std::string_view text = Text(row, column);
    // PostgreSQL writes a boolean in text form as "t" or "f"; any other text, or a null, is
    // refused.
    if (IsNull(row, column) || (text != "t" && text != "f")) {
        Unexpected(text, "true or false");
    }
    return text == "t";
}

} // namespace quarvex::postgres
