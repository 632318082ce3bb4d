/*
 * Declares the sum-of-the-years'-digits calculator on the shared years-depreciation base; its
 * coSumofYears engine writes the schedule that Calculate produces.
 */
#pragma once

#include "specialized/depreciation/calculator/TcbYearsDepreciation.h"
#include "specialized/depreciation/coSumofYears.h"

namespace quarvex::engines {

// The sum-of-the-years'-digits depreciation calculator.
class TcbSumofYears : public TcbYearsDepreciation {
public:
    static const framework::CalculatorSpec& Definition();
    explicit TcbSumofYears(framework::BufferContext& context);
    void Calculate() override;

private:
    coSumofYears engine_;
};

} // namespace quarvex::engines
