#include "amortization/database/RecordStamp.h"

#include "framework/dates/DateText.h"

#include <cstdio>
#include <ctime>

namespace quarvex::amortization::database {

RecordStamp SystemStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) {
        return RecordStamp{};
    }
    return RecordStamp{dates::DMYToDayNumber(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900),
                       (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec % 60};
}

std::string StampTimeText(int secondOfDay) {
    if (secondOfDay < 0 || secondOfDay >= 86400) {
        secondOfDay = 0;
    }
    char text[9];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", secondOfDay / 3600, secondOfDay / 60 % 60,
                  secondOfDay % 60);
    return text;
}

int StampSecondOf(std::string_view text) {
    const auto digits = [&](std::size_t at) {
        const char high = text[at];
        const char low = text[at + 1];
        return high >= '0' && high <= '9' && low >= '0' && low <= '9'
                   ? (high - '0') * 10 + (low - '0')
                   : -1;
    };
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') {
        return 0;
    }
    const int hours = digits(0);
    const int minutes = digits(3);
    const int seconds = digits(6);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        return 0;
    }
    return (hours * 60 + minutes) * 60 + seconds;
}

std::string StampText(const RecordStamp& stamp) {
    return dates::FormatUsDate(stamp.date) + " " + StampTimeText(stamp.secondOfDay);
}

} // namespace quarvex::amortization::database
