#pragma once

#include "framework/buffer/DataRecord.h"

namespace quarvex::framework {

// Which fields of a record read from a file are checked, and how strictly.
struct HoldableRules {
    bool inputsOnly = false;   // results are worked out again: only their numbers' finiteness
                               // is checked
    bool daysRequired = false; // a date field must hold a day, not "no date"
};

// Checks every value of a record read from a data file before anything takes it over: raises
// codec::EDamagedFile for a value no field of its kind holds (of another type, outside its list
// or the calendar, no day where one is required) and codec::EValueOutOfRange, naming the
// field, for a number its entry field cannot show.
void RequireHoldable(const DataRecord& record, HoldableRules rules = {});

} // namespace quarvex::framework
