#pragma once

#include "specialized/business/calculator/TcbCostLines.h"
#include "specialized/business/coWtAvg.h"

namespace quarvex::engines {

// The weighted average cost and selling price of up to fifty lines of goods, with the lowest
// and highest of each.
class TcbWtAvg : public TcbCostLines {
public:
    enum Field : std::size_t {
        TotalCost,
        TotalSale,
        WtAvgCost,
        WtAvgSale,
        LowestCost,
        LowestSale,
        HighestCost,
        HighestSale
    };

    static const framework::CalculatorSpec& Definition();
    explicit TcbWtAvg(framework::BufferContext& context);
    void Calculate() override;

private:
    coWtAvg engine_;
};

} // namespace quarvex::engines
