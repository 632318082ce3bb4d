#pragma once

#include "specialized/business/calculator/TcbCostLines.h"
#include "specialized/business/coGrossProfit.h"

namespace quarvex::engines {

// The gross profit of up to fifty lines of goods bought and sold.
class TcbGrossProfit : public TcbCostLines {
public:
    enum Field : std::size_t { TotalSale, TotalCost, GrossProfit, Margin, Quantity, ROI };

    static const framework::CalculatorSpec& Definition();
    explicit TcbGrossProfit(framework::BufferContext& context);
    void Calculate() override;

private:
    coGrossProfit engine_;
};

} // namespace quarvex::engines
