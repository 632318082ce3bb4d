#pragma once

#include "framework/store/Environment.h"

namespace quarvex::python {

// The environment as it is when a call starts, for cases that run while Python goes on (and
// may change its own).
framework::EnvironmentLookup EnvironmentSnapshot();

} // namespace quarvex::python
