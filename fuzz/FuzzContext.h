#pragma once

// What the fuzz targets share: their buffers' quiet world and the check that stops a run.
#include "support/QuietContext.h"

namespace quarvex::fuzz {

using Context = testing::QuietContext;

// Stops the run where a loader breaks its promise.
inline void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace quarvex::fuzz
