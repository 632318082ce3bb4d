#pragma once

#include "specialized/business/CostLine.h"
#include "specialized/business/calculator/TcbBusiness.h"

#include <array>

namespace quarvex::engines {

// What the gross-profit and weighted-average calculators share: fifty lines of quantity, unit
// cost and selling price, each captioned with its number and three prompts; a file of those
// texts and values followed by the captions and values of the results; the copied text of
// the lines in use and the results two to a line; the printed table of the lines.
class TcbCostLines : public TcbBusiness {
public:
    static constexpr std::size_t kLines = 50;
    enum Column : std::size_t { Qty, Cost, Price };
    enum Text : std::size_t { Number, QtyPrompt, CostPrompt, PricePrompt };

    // Two results on one copied line: the left one's caption padded to the calculator's width,
    // its value, ten blanks, the right one's caption padded to 25, its value.
    struct ResultPair {
        std::size_t left;
        std::string_view leftValue; // "%16.2m", "%16d", "%16.2f"
        std::size_t right;
        std::string_view rightValue;
    };
    // What tells the two calculators' records apart besides their fields.
    struct Shape {
        std::span<const std::size_t> fileOrder; // the results' values in the file, by field
        std::span<const ResultPair> pairs;
        int leftCaptionWidth;
    };

    // The definition of either calculator: its stem, name, help topic, results and their rows;
    // the rest is common to both (two windows, a window of their own, no defaults).
    static framework::CalculatorSpec SpecOf(std::string_view stem, std::string_view name,
                                            int helpTopic,
                                            std::span<const framework::FieldSpec> results,
                                            std::span<const framework::OutputRow> rows);
    // Quantity (Qty), unit cost (Cost) and selling price (Price) of a line.
    static std::span<const framework::FieldSpec> Columns();
    std::span<const framework::FieldSpec> LineColumns() const override { return Columns(); }
    // Line.N.Qty, Line.N.Cost and Line.N.Price.
    std::span<const framework::ArgumentSpec> Arguments() const override;
    // The lines down to the first whose quantity is 0.
    std::size_t LinesInUse() const override;
    // All fifty lines as the engines take them.
    std::vector<TCostLine> CostLines() const;

    // The publisher's values: fifty numbered lines with their prompts, every value 0.
    void InitData() override;
    std::string CopyText() const override;
    bool Print() const override;
    std::vector<std::uint8_t> FileBytes() const override;

protected:
    // The file's signature and extension are `extension`, its description `description`; the
    // last entry goes to `lastEntryFile`.
    TcbCostLines(const framework::CalculatorSpec& spec, framework::BufferContext& context,
                 std::string_view description, std::string_view extension,
                 std::string lastEntryFile, const Shape& shape);

    framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const override;

private:
    Shape shape_;
};

} // namespace quarvex::engines
