#pragma once

#include "framework/dates/Calendar.h"
#include "platform/postgres/Result.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The program's values as the server's columns hold them, and back: text for the statements'
// parameters and for COPY. Writing checks first (codec::ENotStorable, or EAmortDB for the
// dates that have their own codes), so that nothing is sent that a column cannot hold.
namespace quarvex::amortization::database::server {

// An amount to the cent, numeric(17,2): up to 999 999 999 999 999.99 either way.
std::string MoneyText(double value, std::string_view column);
// A rate or a fraction of a period, double precision, with every digit of the double.
std::string RealText(long double value, std::string_view column);
std::string WholeText(std::int64_t value);
std::string FlagText(bool value);
// "YYYY-MM-DD"; nullopt for no date (kNoDate and any day outside the program's calendar).
std::optional<std::string> DateText(dates::DayNumber day);
// A date a row or loan cannot do without: EAmortDB with `errorCode` when it has none.
std::string RequiredDateText(dates::DayNumber day, int errorCode);
// A text without its trailing blanks, checked to be UTF-8 without NUL and at most `width`
// characters long.
std::string CheckedText(std::string_view text, std::size_t width, std::string_view column);

// The columns of one row of a result read back into the program's types. A value out of the
// range of the program's type is refused naming the loan (EAmortDB 310).
class FieldReader {
public:
    FieldReader(const postgres::Result& result, int row, std::string_view loanNo)
        : result_(result), row_(row), loanNo_(loanNo) {}

    std::string Text(int column) const;
    double Money(int column) const { return result_.Number(row_, column); }
    long double Real(int column) const { return result_.Number(row_, column); }
    float Single(int column, std::string_view what) const;
    bool Flag(int column) const { return result_.Boolean(row_, column); }
    dates::DayNumber Date(int column) const;
    std::int64_t WholeIn(int column, std::int64_t first, std::int64_t last,
                         std::string_view what) const;
    template <class T> T Whole(int column, std::string_view what) const {
        return static_cast<T>(
            WholeIn(column, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), what));
    }

private:
    const postgres::Result& result_;
    int row_;
    std::string loanNo_;
};

// A LIKE pattern that matches the texts beginning with `prefix`: its %, _ and \ taken as
// themselves.
std::string BeginningWithPattern(std::string_view prefix);

// "03/01/2024 14:05:09" in the machine's local time, of seconds since 1970.
std::string LocalTimeText(double secondsSince1970);

} // namespace quarvex::amortization::database::server
