/*
 * Declares the straight-line calculator, which keeps the shared years-depreciation inputs and file
 * layout; its coSlDep engine fills the schedule each time Calculate runs.
 */
#pragma once

#include "specialized/depreciation/calculator/TcbYearsDepreciation.h"
#include "specialized/depreciation/coSlDep.h"

namespace quarvex::engines {

// The straight-line depreciation calculator.
class TcbSlDep : public TcbYearsDepreciation {
public:
    static const framework::CalculatorSpec& Definition();
    explicit TcbSlDep(framework::BufferContext& context);
    void Calculate() override;

private:
    coSlDep engine_;
};

} // namespace quarvex::engines
