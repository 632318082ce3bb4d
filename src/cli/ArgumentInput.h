#pragma once

#include "framework/buffer/CalcBuffer.h"

#include <string>

namespace quarvex::cli {

// Gives a calculator one NAME=VALUE argument: a field of its table (by its name without the
// type prefix, in any case), or an argument of its own (a list of cash flows). A field takes
// what its window's mask takes, and its linked fields follow as they do when it is edited in
// the window and then left. An argument it cannot use (a result the calculation works out, a
// value the field cannot hold) raises framework::EBadArgument with the reason.
void ApplyArgument(framework::CalcBuffer& buffer, const std::string& name,
                   const std::string& value);

} // namespace quarvex::cli
