#pragma once

#include "calculators/RecordFileBuffer.h"
#include "engine/cashflow/TcoRentalAnalysis.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quarvex::calculators {

// Buying a property with up to two mortgages, letting it and selling it: thirty inputs, and
// one row per calendar year of ownership (cash in, cash out, net tax effect, after-tax and
// cumulative cash flow). Either the sale price or a yearly appreciation is given, never both.
class TcbRentalAnalysis : public TcbRecordFile {
public:
    enum Field : std::size_t {
        Price,
        BusinessUse,
        FV,
        AnnualAppreciation,
        PV1,
        Rate1,
        NumPmts1,
        PmtMthd1,
        Points1,
        TaxBracket,
        MonthlyExpenses,
        AnnualExpenseIncrease,
        InitialRepairs,
        PropTaxes,
        AnnualPropTaxInc,
        ClosingDate,
        UsefulLife,
        SaleDate,
        SellingCosts,
        PV2,
        Rate2,
        NumPmts2,
        PmtMthd2,
        Points2,
        AllowableLosses,
        MonthlyRents,
        AnnualRentInc,
        OccupancyRate,
        DepreciationBasis,
        TaxEffect,
    };
    static constexpr std::size_t kFieldCount = TaxEffect + 1;

    // The thirty prompts the calculator's record and files keep (the labels may carry an
    // accelerator the record's prompt does not).
    static const std::array<std::string_view, kFieldCount>& RecordPrompts();
    // Each value is kept under the record's prompt, except the second mortgage's term and
    // points, whose prompts repeat the first mortgage's.
    std::string StoredName(std::size_t field) const override;

    static const framework::CalculatorSpec& Definition();
    explicit TcbRentalAnalysis(framework::BufferContext& context);

    // Declines (and corrects the one field it names) when the sale price and the appreciation
    // are both given or both missing, and when the holding period is refused; otherwise fills
    // the yearly rows.
    void Calculate() override;
    void ClearResults() override;
    const std::vector<engine::TRentalYear>& Years() const { return years_; }

    // A sale price above 0 clears the appreciation; an appreciation above 0 clears the sale
    // price.
    void FormFieldChanged(framework::DataRecord& form, std::size_t field) const override;

    void UseLocalDefaults() override;

    std::string CopyText() const override;
    bool Print() const override;
    // With yearly rows the printout is a schedule report.
    bool PrintsPreparedFor() const override { return !years_.empty(); }
    framework::OutputMembers JsonMembers() const override;

    std::optional<FileKind> DataFile() const override;
    std::vector<std::uint8_t> FileBytes() const override;

protected:
    framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const override;

private:
    engine::TRentalInputs Inputs() const;

    engine::TcoRentalAnalysis engine_;
    std::vector<engine::TRentalYear> years_;
};

} // namespace quarvex::calculators
