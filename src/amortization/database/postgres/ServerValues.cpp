#include "amortization/database/postgres/ServerValues.h"

#include "amortization/database/EAmortDB.h"
#include "base/CodecErrors.h"
#include "framework/dates/DateText.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace quarvex::amortization::database::server {

namespace {

// numeric(17,2) holds 15 digits before the point.
constexpr double kMoneyLimit = 1e15;

[[noreturn]] void NotStorable(const std::string& what, std::string_view column) {
    throw codec::ENotStorable(what + " cannot be stored in " + std::string(column) + ".");
}

// The characters of UTF-8 text; nullopt for bytes that are not UTF-8.
std::optional<std::size_t> Utf8Characters(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || at + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) >> 6) != 0x2) {
                return std::nullopt;
            }
        }
        at += length;
    }
    return characters;
}

} // namespace

std::string MoneyText(double value, std::string_view column) {
    if (!std::isfinite(value) || std::fabs(value) >= kMoneyLimit) {
        char text[64];
        std::snprintf(text, sizeof text, "The amount %.2f", value);
        NotStorable(text, column);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string RealText(long double value, std::string_view column) {
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored)) {
        NotStorable("A number that is not finite", column);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", stored);
    return text;
}

std::string WholeText(std::int64_t value) {
    return std::to_string(value);
}

std::string FlagText(bool value) {
    return value ? "t" : "f";
}

std::optional<std::string> DateText(dates::DayNumber day) {
    if (!dates::IsValidDayNumber(day)) {
        return std::nullopt;
    }
    return dates::FormatIsoDate(day);
}

std::string RequiredDateText(dates::DayNumber day, int errorCode) {
    const auto text = DateText(day);
    if (!text) {
        RaiseAmortDBError(errorCode);
    }
    return *text;
}

std::string CheckedText(std::string_view text, std::size_t width, std::string_view column) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    const auto characters = Utf8Characters(text);
    if (!characters) {
        NotStorable("Text that is not UTF-8", column);
    }
    if (text.find('\0') != std::string_view::npos) {
        throw codec::ENotStorable("The text for " + std::string(column) +
                                  " holds a NUL character, which cannot be stored.");
    }
    if (*characters > width) {
        throw codec::ENotStorable("The text \"" + std::string(text) + "\" is too long for " +
                                  std::string(column) + ", which holds " + std::to_string(width) +
                                  " characters at most.");
    }
    return std::string(text);
}

std::string FieldReader::Text(int column) const {
    return result_.IsNull(row_, column) ? std::string() : std::string(result_.Text(row_, column));
}

float FieldReader::Single(int column, std::string_view what) const {
    const double value = result_.Number(row_, column);
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        RaiseDamagedLoan(loanNo_, "its " + std::string(what) + " is out of range");
    }
    return static_cast<float>(value);
}

dates::DayNumber FieldReader::Date(int column) const {
    if (result_.IsNull(row_, column)) {
        return dates::kNoDate;
    }
    return dates::ParseIsoDate(result_.Text(row_, column));
}

std::int64_t FieldReader::WholeIn(int column, std::int64_t first, std::int64_t last,
                                  std::string_view what) const {
    const std::int64_t value = result_.Integer(row_, column);
    if (value < first || value > last) {
        RaiseDamagedLoan(loanNo_, "its " + std::string(what) + " " + std::to_string(value) +
                                      " is out of range");
    }
    return value;
}

std::string BeginningWithPattern(std::string_view prefix) {
    std::string pattern;
    for (const char c : prefix) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + '%';
}

std::string LocalTimeText(double secondsSince1970) {
    const auto seconds = static_cast<std::time_t>(std::floor(secondsSince1970));
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) {
        return "an unknown time";
    }
    char text[80];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1,
                  local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace quarvex::amortization::database::server
