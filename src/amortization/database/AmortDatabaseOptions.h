#pragma once

#include "amortization/database/RecordStamp.h"
#include "platform/dbase/WriteSteps.h"

#include <chrono>

namespace quarvex::amortization::database {

struct AmortDatabaseOptions {
    // The date and time written into RECORDDATE/RECORDTIME and RecDate/RecTime; the machine's
    // local time when empty.
    StampSource stamp;
    // How long an operation on a data folder waits for another program to finish with it.
    std::chrono::milliseconds lockTimeout{10000};
    // Called before every step that changes the disk of a data folder; for tests
    // (platform/dbase/WriteSteps.h).
    dbase::WriteStepHook writeStepHook;
    // How long connecting to a server may take before it fails.
    std::chrono::seconds connectTimeout{5};
};

} // namespace quarvex::amortization::database
