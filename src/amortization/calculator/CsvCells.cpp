#include "amortization/calculator/CsvCells.h"

#include <charconv>
#include <cmath>

namespace quarvex::amortization {
namespace {

constexpr double kZeroBelow = 5e-10; // what binary arithmetic leaves of a paid-off balance

// Writes 0 to 9999 with `width` digits at least, zeros in front.
char* PutPadded(char* at, int value, int width) {
    char digits[4];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 4);
    for (int i = count; i < width; ++i) {
        *at++ = '0';
    }
    while (count > 0) {
        *at++ = digits[--count];
    }
    return at;
}

} // namespace

void CsvCells::Separate() {
    if (lineStarted_) {
        out_ += ',';
    }
    lineStarted_ = true;
}

void CsvCells::Cell(std::string_view text) {
    Separate();
    out_ += text;
}

void CsvCells::EndLine() {
    out_ += "\r\n";
    lineStarted_ = false;
}

void CsvCells::Integer(std::int64_t value) {
    Separate();
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out_.append(text, result.ptr);
}

void CsvCells::General(double value) {
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    if (error == std::errc()) {
        out_.append(text, end);
    }
}

void CsvCells::Number(double value) {
    Separate();
    if (!std::isfinite(value)) {
        return;
    }
    if (std::fabs(value) < kZeroBelow) {
        out_ += '0';
        return;
    }
    // An amount of whole cents below 10^13 (the nearest double to c / 100) has 15 significant
    // digits at most, and the binary error of the double is far below the last of them: its
    // 15 digits are those of c / 100, trailing zeros dropped, as std::to_chars writes them.
    if (std::fabs(value) < 1e13) {
        constexpr double kShift = 6755399441055744.0; // 1.5 x 2^52: adding it rounds
        const double whole = (value * 100.0 + kShift) - kShift;
        if (whole / 100.0 == value) {
            const auto cents = static_cast<std::int64_t>(whole);
            const std::int64_t size = cents < 0 ? -cents : cents;
            char text[24];
            char* at = text;
            if (cents < 0) {
                *at++ = '-';
            }
            at = std::to_chars(at, text + sizeof text, size / 100).ptr;
            const int fraction = static_cast<int>(size % 100);
            if (fraction != 0) {
                *at++ = '.';
                *at++ = static_cast<char>('0' + fraction / 10);
                if (fraction % 10 != 0) {
                    *at++ = static_cast<char>('0' + fraction % 10);
                }
            }
            out_.append(text, at);
            return;
        }
    }
    General(value);
}

void CsvCells::Number(long double value) {
    Separate();
    if (!std::isfinite(value)) {
        return;
    }
    if (std::fabs(value) < static_cast<long double>(kZeroBelow)) {
        out_ += '0';
        return;
    }
    // A schedule's rates stay the same for many rows: their texts are kept.
    for (const RecentRate& recent : rates_) {
        if (recent.used && recent.value == value) {
            out_ += recent.text;
            return;
        }
    }
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    if (error != std::errc()) {
        return;
    }
    RecentRate& slot = rates_[nextRate_];
    nextRate_ = (nextRate_ + 1) % rates_.size();
    slot.value = value;
    slot.text.assign(text, end);
    slot.used = true;
    out_ += slot.text;
}

void CsvCells::Date(dates::DayNumber date) {
    Separate();
    for (const RecentDate& recent : dates_) {
        if (recent.date == date && recent.length > 0) {
            out_.append(recent.text.data(), recent.length);
            return;
        }
    }
    const dates::CalendarDate d = dates::DayNumberToDMY(date);
    if (d.year == 0) {
        return; // no date
    }
    // Years run from 1600 to 3999: four digits.
    RecentDate& slot = dates_[nextDate_];
    nextDate_ = (nextDate_ + 1) % dates_.size();
    slot.date = date;
    char* at = PutPadded(slot.text.data(), d.year, 4);
    *at++ = '-';
    at = PutPadded(at, d.month, 2);
    *at++ = '-';
    at = PutPadded(at, d.day, 2);
    slot.length = static_cast<std::size_t>(at - slot.text.data());
    out_.append(slot.text.data(), slot.length);
}

void CsvCells::Text(const std::string& text) {
    Separate();
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out_ += text;
        return;
    }
    out_ += '"';
    for (const char c : text) {
        out_ += c;
        if (c == '"') {
            out_ += '"';
        }
    }
    out_ += '"';
}

} // namespace quarvex::amortization
