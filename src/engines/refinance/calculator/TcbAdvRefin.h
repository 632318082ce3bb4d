#pragma once

#include "calculators/RecordFileBuffer.h"
#include "engines/refinance/coRefinance.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quarvex::engines {

// The refinance advisor: three steps of inputs (general assumptions, the current loan, the
// possible loan) and an answer in three paragraphs that ends with a net saving or a loss.
class TcbAdvRefin : public calculators::TcbRecordFile {
public:
    enum Field : std::size_t {
        Asset,
        Deductible,
        PointsAre,
        YearsUntilSale,
        TaxBracket,
        DiscountRate,
        CurrentLender,
        Balance,
        PeriodsRemaining,
        CurrentRate,
        CurrentPYR,
        NewLender,
        NewAmount,
        NewPeriods,
        NewRate,
        NewPYR,
        Points,
        ClosingCosts,
        Penalty,
        Results,
    };
    static constexpr std::size_t kInputCount = Results;
    // The texts the wizard's pages show above their fields, kept with the advisor's record.
    static constexpr std::array<std::string_view, 4> kIntroduction = {
        "This Advisor will help you determine if it is advantagous",
        "to refinance a loan. First, we need to make some general assumptions.",
        "Please note that it is not necessary to answer all of the questions...",
        "You may press [F1] at any time for detail help on what is and isn't required."};
    static constexpr std::array<std::string_view, 2> kCurrentHeading = {
        "The following information pertains to the current loan.",
        "It will be compared to the loan that you are considering."};
    static constexpr std::array<std::string_view, 2> kPossibleHeading = {
        "The following information is used to look at the", "proposed refinancing:"};
    // Lender and asset names hold at most this many characters.
    static constexpr std::size_t kNameCapacity = 30;
    // The width the answer is wrapped to.
    static constexpr std::size_t kWrapWidth = 85;

    // Each value is kept under its prompt, except the possible loan's rate, whose prompt
    // repeats the current loan's.
    std::string StoredName(std::size_t field) const override;

    static const framework::CalculatorSpec& Definition();
    explicit TcbAdvRefin(framework::BufferContext& context);

    void Calculate() override;
    void ClearResults() override {
        TcbRecordFile::ClearResults();
        figures_ = {};
    }
    const RefinanceResults& Figures() const { return figures_; }

    std::string CopyText() const override;
    std::vector<std::string> PrintRows() const override;

    std::optional<FileKind> DataFile() const override;
    std::vector<std::uint8_t> FileBytes() const override;

protected:
    framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const override;

private:
    RefinanceInputs Inputs() const;
    // The inputs as copied and printed: three groups, each under its heading.
    std::vector<std::string> InputLines() const;

    coRefinance engine_;
    RefinanceResults figures_;
};

} // namespace quarvex::engines
