#include "engines/breakeven/calculator/TcbBreakEven.h"

#include "engines/breakeven/BreakEvenErrors.h"
#include "engines/breakeven/calculator/BreakEvenReport.h"
#include "framework/codec/CodecErrors.h"
#include "framework/codec/Windows1252.h"
#include "platform/Printing.h"

namespace quarvex::engines {

namespace {

using framework::DataRecord;

} // namespace

TcbBreakEven::TcbBreakEven(framework::BufferContext& context)
    : TcbRecordFile(Definition(), context) {}

std::array<double, TcbBreakEven::kLines> TcbBreakEven::Amounts(const DataRecord& record,
                                                               CostList list) {
    std::array<double, kLines> amounts{};
    for (std::size_t line = 0; line < kLines; ++line) {
        amounts[line] = record.Get<double>(AmountField(list, line));
    }
    return amounts;
}

void TcbBreakEven::UpdateTotals(DataRecord& record) {
    for (const CostList list : breakeven::kCostLists) {
        record.Set(TotalField(list), coAdvBrkEvn::Total(Amounts(record, list)));
    }
}

void TcbBreakEven::ClearResults() {
    CalcBuffer::ClearResults();
    UpdateTotals(Data());
}

void TcbBreakEven::FormFieldChanged(DataRecord& form, std::size_t field) const {
    const auto cost = CostLineOf(field);
    if (cost && cost->amount) {
        UpdateTotals(form);
    }
}

void TcbBreakEven::CheckDescriptions() const {
    for (const CostList list : breakeven::kCostLists) {
        for (std::size_t line = 0; line < kLines; ++line) {
            const std::string& text = Data().Get<std::string>(DescriptionField(list, line));
            const std::string which = "The description of " +
                                      std::string(breakeven::TextsOf(list).lineNoun) + " " +
                                      std::to_string(line + 1);
            std::string stored;
            try {
                stored = codec::Utf8ToWindows1252(text);
            } catch (const codec::ENotStorable& error) {
                throw framework::EBadArgument(which + " cannot be kept: " + error.Message());
            }
            if (stored.size() > breakeven::kDescriptionCapacity) {
                throw framework::EBadArgument(which + " takes at most " +
                                              std::to_string(breakeven::kDescriptionCapacity) +
                                              " characters.");
            }
        }
    }
}

void TcbBreakEven::Calculate() {
    CheckDescriptions();
    DataRecord& d = Data();
    const auto fixed = Amounts(d, CostList::Fixed);
    const auto variable = Amounts(d, CostList::Variable);
    const auto unit = Amounts(d, CostList::Unit);
    engine_.SumCosts(fixed, variable, unit);
    try {
        engine_.Calculate(d.Get<double>(Price));
    } catch (const ESellingPriceBelowCost& refused) {
        // Not an error of the figures: the user is sent back to the price.
        throw framework::ECalculationDeclined(refused.Message());
    }
    d.Set(TotalFixed, engine_.FixedTotal());
    d.Set(TotalVariable, engine_.VariableTotal());
    d.Set(TotalUnit, engine_.UnitCostTotal());
    d.Set(Units, engine_.BreakEvenUnits());
    d.Set(Sales, engine_.BreakEvenSales());
    d.Set(FixedPct, engine_.FixedPct());
    d.Set(VariablePct, engine_.VariablePct());
    d.Set(MaterialPct, engine_.MaterialPct());
}

std::string TcbBreakEven::CopyText() const {
    return Title() + "\r\n\r\n" +
           breakeven_report::CopyBody(breakeven_report::Lines(Data(), false),
                                      Context().conventions);
}

bool TcbBreakEven::Print() const {
    const auto lines = breakeven_report::Lines(Data(), true);
    const auto& context = Context();
    return context.printing.Print(Title(), Printing::Kind::Schedule, [&](ReportCanvas& canvas) {
        breakeven_report::PrintReport(canvas, context.reportFont, Title(), lines,
                                      context.conventions);
    });
}

} // namespace quarvex::engines
