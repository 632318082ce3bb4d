#pragma once

#include "calculators/RecordFileBuffer.h"
#include "engines/breakeven/calculator/BreakEvenTexts.h"
#include "engines/breakeven/coAdvBrkEvn.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarvex::engines {

// The break-even advisor: a selling price, three lists of 50 cost lines (fixed and variable
// costs of a period, component costs of a unit), and the units and sales that cover them.
//
// The record holds the price, then each list's lines in turn (a description and an amount
// each), the three totals, kept in line with the amounts as they are edited, and the results
// of the last calculation. The inputs are kept in the advisor's own files (*.brk), the last
// entered calculation in "Last.Brk" in the data folder.
class TcbBreakEven : public calculators::TcbRecordFile {
public:
    using CostList = breakeven::CostList;
    static constexpr std::size_t kLines = breakeven::kLinesPerList;
    static constexpr std::size_t kCostFields = 3 * kLines * 2;

    enum Field : std::size_t {
        Price,
        FirstCostField,
        TotalFixed = FirstCostField + kCostFields,
        TotalVariable,
        TotalUnit,
        Units,
        Sales,
        FixedPct,
        VariablePct,
        MaterialPct,
        kFieldCount
    };
    // The fields of a cost line (`line` from 0) and of a list's total.
    static std::size_t DescriptionField(CostList list, std::size_t line);
    static std::size_t AmountField(CostList list, std::size_t line);
    static std::size_t TotalField(CostList list);
    // The list and line of a cost field; nothing for another field.
    struct CostLine {
        CostList list;
        std::size_t line;
        bool amount;
    };
    static std::optional<CostLine> CostLineOf(std::size_t field);

    static const framework::CalculatorSpec& Definition();
    explicit TcbBreakEven(framework::BufferContext& context);

    // Raises ECalculationDeclined "Selling Price Must Be Greater Than Cost" when the price does
    // not exceed the unit cost, and nothing changes.
    void Calculate() override;
    // The lists' totals stay: they are the amounts', shown as they are typed.
    void ClearResults() override;
    // An amount changed: the totals follow.
    void FormFieldChanged(framework::DataRecord& form, std::size_t field) const override;
    // The amounts of a list in a record, and the totals they make.
    static std::array<double, kLines> Amounts(const framework::DataRecord& record, CostList list);
    static void UpdateTotals(framework::DataRecord& record);

    std::string CopyText() const override;
    // The results report, page by page, with the report system's preview.
    bool Print() const override;

    std::optional<FileKind> DataFile() const override;
    std::vector<std::uint8_t> FileBytes() const override;
    // "Last.Brk" in the data folder, in the layout of the advisor's files.
    void SaveLast() const override;
    bool LoadLast() override;
    std::string LastEntryPath() const;

protected:
    framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const override;

private:
    // Every description must fit its place in the files.
    void CheckDescriptions() const;

    coAdvBrkEvn engine_;
};

} // namespace quarvex::engines
