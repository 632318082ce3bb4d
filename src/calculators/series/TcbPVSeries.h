#pragma once

#include "calculators/series/PVRows.h"
#include "calculators/series/TcbScheduleOf.h"
#include "finance/cashflow/TcoBasePV.h"

namespace quarvex::calculators::series {

// The present value of a series of periodic cash flows, row by row; each row's amount may be
// changed.
class TcbPVSeries : public TcbScheduleOf<engine::TPVRow> {
public:
    enum Field : std::size_t {
        CashFlowAmount,
        NumPmts,
        PYR,
        CmpPYR,
        Rate,
        PV,
        TotalYears,
        StartDate,
        TotCF,
    };

    static const framework::CalculatorSpec& Definition();
    explicit TcbPVSeries(framework::BufferContext& context);

    std::optional<FileKind> DataFile() const override;

protected:
    // "Invalid Date" for a starting date that is none; fewer than two periods are declined.
    void CheckInputs() const override;
    std::vector<Row> Compute(framework::DataRecord& record, const std::vector<Row>* rows) override;

    void RequireSavable() const override;
    // The file keeps no total of the cash flows: it is the rows' again.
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
    static constexpr std::size_t kHeaderSize = 60;
    // The nine items of the copy and the printout, each a caption and a value formatted.
    std::vector<std::string> ItemLines(const char* const* patterns, bool forSchedule) const;

    engine::TcoBasePV engine_;
};

} // namespace quarvex::calculators::series
