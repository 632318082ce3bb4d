#pragma once

#include "amortization/database/ScheduleDatabase.h"

#include <cstddef>
#include <functional>

namespace quarvex::amortization::database {

struct CopyCounts {
    std::size_t accounts = 0;
    std::size_t loans = 0;
    std::size_t rows = 0;
    std::size_t links = 0;
};

// Hears, after each loan, how many of how many are copied.
using CopyProgress = std::function<void(std::size_t copied, std::size_t total)>;

// Copies every account, loan (with its properties, stamp and rows) and link of `from`, and its
// loan counter, into `to`, which must be empty (EAmortDB 315, nothing copied). The copy is
// one change of `to`: a failure anywhere (a value `to` cannot hold, a lost connection) leaves
// it empty. A loan copied loads from `to` as it loads from `from`, to the cent.
CopyCounts CopyScheduleDatabase(ScheduleDatabase& from, ScheduleDatabase& to,
                                const CopyProgress& progress = {});

} // namespace quarvex::amortization::database
