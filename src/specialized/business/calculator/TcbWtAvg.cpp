/*
 * Defines the weighted-average calculator on the cost-line base: eight money results, their report
 * rows, and a Shape that gives their file order and the four copied lines setting each cost beside
 * its sale. The constructor passes these to TcbCostLines with the avg file's description and
 * last-entry name; that base handles the lines, the file and the copied and printed text.
 * Calculate runs coWtAvg over the fifty lines and writes the eight values back by field.
 */
#include "specialized/business/calculator/TcbWtAvg.h"

#include "fieldkit/FieldKit.h"
#include "specialized/business/calculator/BusinessHelp.h"

namespace quarvex::engines {

namespace {

using W = TcbWtAvg;

// The file keeps the weighted average sale last.
constexpr std::size_t kFileOrder[] = {W::TotalCost,  W::TotalSale,   W::WtAvgCost,   W::LowestCost,
                                      W::LowestSale, W::HighestCost, W::HighestSale, W::WtAvgSale};

// Costs on the left, sales on the right.
constexpr TcbCostLines::ResultPair kPairs[] = {
    {W::TotalCost, "%16.2m", W::TotalSale, "%16.2m"},
    {W::WtAvgCost, "%16.2m", W::WtAvgSale, "%16.2m"},
    {W::LowestCost, "%16.2m", W::LowestSale, "%16.2m"},
    {W::HighestCost, "%16.2m", W::HighestSale, "%16.2m"},
};

// The left-caption width of 22 is exactly the length of the longest left caption, "Weighted
// Average Cost:".
constexpr TcbCostLines::Shape kShape = {kFileOrder, kPairs, 22};

} // namespace

const framework::CalculatorSpec& TcbWtAvg::Definition() {
    using namespace calculators::kit;
    constexpr int kHelp = help::kWtAvg;
    constexpr auto kResult = framework::FieldRole::Result;
    // The fields follow Field enum order, which differs from the file order above, where the
    // weighted average sale comes last.
    static const framework::FieldSpec fields[] = {
        Money("oedTotalCost", "Total Cost:", kHelp, kResult),
        Money("oedTotalSale", "Total Sale:", kHelp, kResult),
        Money("oedWtAvgCost", "Weighted Average Cost:", kHelp, kResult),
        Money("oedWtAvgSale", "Weighted Average Sale:", kHelp, kResult),
        Money("oedLowestCost", "Lowest Cost:", kHelp, kResult),
        Money("oedLowestSale", "Lowest Sale:", kHelp, kResult),
        Money("oedHighestCost", "Highest Cost:", kHelp, kResult),
        Money("oedHighestSale", "Highest Sale:", kHelp, kResult),
    };
    static const framework::OutputRow rows[] = {
        MoneyRow(TotalCost, 24),   MoneyRow(TotalSale, 24),   MoneyRow(WtAvgCost, 24),
        MoneyRow(WtAvgSale, 24),   MoneyRow(LowestCost, 24),  MoneyRow(LowestSale, 24),
        MoneyRow(HighestCost, 24), MoneyRow(HighestSale, 24),
    };
    static const framework::CalculatorSpec spec =
        SpecOf("wtavg", "Weighted Average Calculator", kHelp, fields, rows);
    return spec;
}

TcbWtAvg::TcbWtAvg(framework::BufferContext& context)
    : TcbCostLines(Definition(), context, "Weight Average (*.avg)", "avg", "Last.AVG", kShape) {}

void TcbWtAvg::Calculate() {
    // Every result field is overwritten below, so none keeps a value from an earlier calculation.
    engine_.Calculate(CostLines());
    framework::DataRecord& data = Data();
    data.Set(TotalCost, engine_.TotalCost);
    data.Set(TotalSale, engine_.TotalSale);
    data.Set(WtAvgCost, engine_.WtAvgCost);
    data.Set(WtAvgSale, engine_.WtAvgSale);
    data.Set(LowestCost, engine_.LowestCost);
    data.Set(LowestSale, engine_.LowestSale);
    data.Set(HighestCost, engine_.HighestCost);
    data.Set(HighestSale, engine_.HighestSale);
}

} // namespace quarvex::engines
