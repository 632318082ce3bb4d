/*
 * Defines the gross-profit calculator on the cost-line base: six result fields, their report rows,
 * and a Shape that gives the results' file order and how they pair up on copied lines. The
 * constructor passes the definition and shape to TcbCostLines with the grs file's description and
 * last-entry name. Calculate runs coGrossProfit over the fifty cost lines and writes its six
 * figures back into the record, field by field.
 */
#include "specialized/business/calculator/TcbGrossProfit.h"

#include "fieldkit/FieldKit.h"
#include "specialized/business/calculator/BusinessHelp.h"

namespace quarvex::engines {

namespace {

using framework::FieldRole;
using framework::FieldType;
using framework::MaskKind;

// The results go into the file in the same order as the Field enum.
constexpr std::size_t kFileOrder[] = {TcbGrossProfit::TotalSale,   TcbGrossProfit::TotalCost,
                                      TcbGrossProfit::GrossProfit, TcbGrossProfit::Margin,
                                      TcbGrossProfit::Quantity,    TcbGrossProfit::ROI};

// There are three copied lines: sale beside cost, profit beside margin, and quantity beside
// return. Money fields use %16.2m, the Int32 quantity uses %16d, and the two Double percentages
// use %16.2f, matching the field types declared in Definition.
constexpr TcbCostLines::ResultPair kPairs[] = {
    {TcbGrossProfit::TotalSale, "%16.2m", TcbGrossProfit::TotalCost, "%16.2m"},
    {TcbGrossProfit::GrossProfit, "%16.2m", TcbGrossProfit::Margin, "%16.2f"},
    {TcbGrossProfit::Quantity, "%16d", TcbGrossProfit::ROI, "%16.2f"},
};

// Left captions on copied lines are padded to 15 characters.
constexpr TcbCostLines::Shape kShape = {kFileOrder, kPairs, 15};

} // namespace

const framework::CalculatorSpec& TcbGrossProfit::Definition() {
    using namespace calculators::kit;
    constexpr int kHelp = help::kGrossProfit;
    constexpr auto kResult = FieldRole::Result;
    // The fields are listed in Field enum order; the rows, pairs and Set calls all name fields by
    // those enum values.
    static const framework::FieldSpec fields[] = {
        Money("oedTotalSale", "Total Sale:", kHelp, kResult),
        Money("oedTotalCost", "Total Cost:", kHelp, kResult),
        Money("oedGrossProfit", "Gross Profit:", kHelp, kResult),
        Real("oedMargin", "Gross Profit Margin (%):", FieldType::Double, "###.##", MaskKind::None,
             kHelp, kResult),
        Real("oedQuantity", "Quantity:", FieldType::Int32, "ii,iii,iii", MaskKind::None, kHelp,
             kResult),
        Real("oedROI", "Return on Investment (%):", FieldType::Double, "###.##", MaskKind::None,
             kHelp, kResult),
    };
    // Margin and ROI print as fixed-point rows, Quantity as a count, and the other three as money.
    static const framework::OutputRow rows[] = {
        MoneyRow(TotalSale, 24), MoneyRow(TotalCost, 24), MoneyRow(GrossProfit, 24),
        FixedRow(Margin, 24),    CountRow(Quantity, 24),  FixedRow(ROI, 24),
    };
    static const framework::CalculatorSpec spec =
        SpecOf("grossprofit", "Gross Profit Calculator", kHelp, fields, rows);
    return spec;
}

TcbGrossProfit::TcbGrossProfit(framework::BufferContext& context)
    : TcbCostLines(Definition(), context, "Gross Profit (*.grs)", "grs", "Last.GRS.grs", kShape) {}

void TcbGrossProfit::Calculate() {
    // The engine resets itself before summing, so every result written below comes from this run
    // alone.
    engine_.Calculate(CostLines());
    framework::DataRecord& data = Data();
    data.Set(TotalSale, engine_.TotalSale);
    data.Set(TotalCost, engine_.TotalCost);
    data.Set(GrossProfit, engine_.GrossProfit);
    data.Set(Margin, engine_.GrossProfitMargin);
    data.Set(Quantity, engine_.Quantity);
    data.Set(ROI, engine_.ReturnOnInvestment);
}

} // namespace quarvex::engines
