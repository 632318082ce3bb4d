#pragma once

#include "framework/dates/Calendar.h"
#include "platform/Clock.h"

#include <functional>
#include <string>
#include <string_view>

namespace quarvex::amortization::database {

// When a record is written: the RECORDDATE / RecDate day and the RECORDTIME / RecTime text.
struct RecordStamp {
    dates::DayNumber date = dates::kNoDate;
    int secondOfDay = 0; // 0 to 86399
    friend bool operator==(const RecordStamp&, const RecordStamp&) = default;
};

// Where the stamps come from: the machine's local time unless a test fixes it.
using StampSource = std::function<RecordStamp()>;

// The local date and time now.
RecordStamp SystemStamp();

// "hh:mm:ss", 24-hour clock.
std::string StampTimeText(int secondOfDay);
// The second of the day of "hh:mm:ss"; 0 for a text that is not such a time.
int StampSecondOf(std::string_view text);
// "03/01/2024 14:05:09": when a record was written, as a message names it.
std::string StampText(const RecordStamp& stamp);

// The date of a stamp source as the table engine's clock (the update date of the headers).
class StampClock : public Clock {
public:
    explicit StampClock(StampSource source) : source_(std::move(source)) {}
    std::int32_t Today() const override { return source_().date; }

private:
    StampSource source_;
};

} // namespace quarvex::amortization::database
