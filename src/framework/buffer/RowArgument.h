#pragma once

#include <optional>
#include <span>
#include <string_view>

// Command-line arguments that edit the rows of a calculated schedule: "Row.N.FIELD=VALUE"
// changes row N as the user types into it, "Row.N-M.FIELD=VALUE" rows N to M as a range copy
// writes them. The calculator names its fields and applies the edits after its calculation.
namespace quarvex::framework {

struct RowArgument {
    int first = 0;
    int last = 0;
    bool range = false;    // N-M
    std::size_t field = 0; // the position of FIELD among the calculator's field names
};

// The row argument a name holds, or nullopt when it does not start with "Row." (any case).
// Raises EBadArgument for a malformed name or a field not among `fields` (compared in any
// case); the message lists the fields.
std::optional<RowArgument> ParseRowArgument(std::string_view name,
                                            std::span<const std::string_view> fields);

// The number of a row argument's value, from `lowest` to `highest`; raises EBadArgument
// naming the argument otherwise.
double RowArgumentNumber(std::string_view name, std::string_view text, double lowest,
                         double highest);

} // namespace quarvex::framework
