#pragma once

#include "base/Exception.h"

namespace quarvex::engines {

inline constexpr const char* kNegativeQuantity = "A quantity can't be negative.";
inline constexpr const char* kLastYearBeforeFirst = "Last Year should be greater than First Year";
inline constexpr const char* kYearsOutOfStep = "Last year must be greater than first year.";
inline constexpr const char* kTooManyYears = "The years may span at most 100 years.";

// Inputs of a business calculator that its figures cannot be computed from.
class EBusiness : public Exception {
public:
    using Exception::Exception;
};

} // namespace quarvex::engines
