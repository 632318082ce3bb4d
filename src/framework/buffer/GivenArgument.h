#pragma once

#include "framework/buffer/FieldValue.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quarvex::framework {

// Months 1 to 12, from `first` to `last`.
struct MonthSpan {
    int first = 1;
    int last = 12;
};

// A file named where a value was expected ("Flows=@flows.csv").
struct FileName {
    std::string path;
};

// An argument's value as its rule reads it (ValueRule::Kind says which alternative).
using ArgumentValue = std::variant<double, std::int64_t, bool, std::string, std::vector<double>,
                                   std::vector<std::int32_t>, FieldValue, FileName, MonthSpan>;

// One of a calculator's declared arguments (ArgumentSpec), read: the declaration's id, the
// numbers its name holds and its value. The buffer checks only what depends on its state (a
// line beyond the lines it has), and raises EBadArgument naming `name` then.
struct GivenArgument {
    int id = 0;
    std::string name; // as given, for messages
    // The name's parts beyond its words, in order: a number's N, a range of rows' first and
    // last, a key's index among its keys, a month 1 to 12.
    std::vector<int> at = {};
    bool range = false; // the rows were written N-M
    ArgumentValue value = {};
};

} // namespace quarvex::framework
