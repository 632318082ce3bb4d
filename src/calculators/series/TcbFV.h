#pragma once

#include "calculators/series/FVRows.h"
#include "calculators/series/TcbScheduleOf.h"
#include "engine/cashflow/TcoBaseFV.h"

namespace quarvex::calculators::series {

// The future value of a starting amount plus regular deposits, row by row, with the taxes on
// the interest and the loss to inflation; each row's deposit and rate may be changed.
class TcbFV : public TcbScheduleOf<FVRowTraits> {
public:
    enum Field : std::size_t {
        PV,
        NumPmts,
        Rate,
        Deposit,
        StartingDate,
        StartingDay,
        PYR,
        CmpPYR,
        RateBasis,
        PmtMthd,
        MarginalTaxRate,
        InflationRate,
        FV,
        Principal,
        Gain,
        TaxesPaid,
        InflationLoss,
        RealFV,
        EndingDate,
        Term,
    };
    // The local default of the starting date (an option of the options page).
    static constexpr std::size_t kStartingDateDefault = 7;

    static const framework::CalculatorSpec& Definition();
    explicit TcbFV(framework::BufferContext& context);

    // The publisher's values, the starting day that of today.
    void InitData() override;
    // The starting weekday stays: it is the starting date's, not the calculation's.
    void ClearResults() override;
    bool LoadLast() override;
    // The rate, tax and inflation rates and lists of the options page; the starting date as
    // the option "Use for Starting Date?:" says (today, the last one entered, the first of
    // this month or of the next).
    void UseLocalDefaults() override;
    // A new starting date names its weekday.
    void FormFieldChanged(framework::DataRecord& form, std::size_t field) const override;

    // "Clear Deposits": every row's deposit and the regular deposit become 0.
    void ClearAmounts() override;

    std::optional<FileKind> DataFile() const override;

protected:
    void CheckInputs() const override;
    std::vector<Row> Compute(framework::DataRecord& record, const std::vector<Row>* rows) override;

    void RequireSavable() const override;
    // The starting day a file keeps is that of its starting date again.
    void FileTaken() override;
    void WriteHeader(codec::RecordWriter& writer) const override;
    std::size_t HeaderSize() const override { return kHeaderSize; }
    std::size_t RowsInFile(const framework::DataRecord& record,
                           std::span<const std::uint8_t> bytes) const override;
    framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const override;

    std::string InputsCopyText(bool forSchedule) const override;
    std::string ScheduleCopyText() const override;
    void PrintInputsPage(ReportCanvas& canvas) const override;
    void PrintScheduleReport(ReportCanvas& canvas) const override;

private:
    static constexpr std::size_t kHeaderSize = 140;
    void ShowWeekday(framework::DataRecord& record) const;

    engine::TcoBaseFV engine_;
};

} // namespace quarvex::calculators::series
