/*
 * Reads a command-line date as YYYY-MM-DD into a DayNumber, or returns a message naming the
 * argument and what it needs. FaultOfIsoDate decides which message applies.
 */
#include "cli/DateArgument.h"

#include "framework/dates/DateText.h"

namespace quarvex::cli {

std::string DateRangeWanted() {
    return "a date from " + dates::FormatIsoDate(dates::kFirstDay) + " to " +
           dates::FormatIsoDate(dates::kLastDay);
}

std::variant<dates::DayNumber, std::string> ReadDateArgument(std::string_view who,
                                                             std::string_view text) {
    // Every message ends by quoting the text that was given.
    const std::string given = ", not '" + std::string(text) + "'";
    switch (dates::FaultOfIsoDate(text)) {
    case dates::IsoDateFault::None:
        return dates::ParseIsoDate(text);
    case dates::IsoDateFault::OutsideYears:
        return std::string(who) + " takes " + DateRangeWanted() + given;
    case dates::IsoDateFault::NoSuchDay:
        return std::string(who) + " takes a date as YYYY-MM-DD" + given + ": there is no such day";
    // Text not in the form leaves the switch and gets the general message below.
    case dates::IsoDateFault::NotTheForm:
        break;
    }
    return std::string(who) + " takes a date as YYYY-MM-DD" + given;
}

} // namespace quarvex::cli
