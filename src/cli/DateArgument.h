#pragma once

#include "framework/dates/Calendar.h"

#include <string>
#include <string_view>
#include <variant>

namespace quarvex::cli {

// What the command line says a date argument must be: "a date from 1600-01-01 to 3999-12-31".
std::string DateRangeWanted();

// A date given on the command line as YYYY-MM-DD, or what `who` ("StartDate", "--today")
// takes and why the text is not it: "StartDate takes a date from 1600-01-01 to 3999-12-31, not
// '4000-01-01'".
std::variant<dates::DayNumber, std::string> ReadDateArgument(std::string_view who,
                                                             std::string_view text);

} // namespace quarvex::cli
