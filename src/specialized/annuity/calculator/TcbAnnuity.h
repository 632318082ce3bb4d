#pragma once

#include "calculators/series/TcbScheduleOf.h"
#include "specialized/annuity/TcoAnnuityBase.h"
#include "specialized/annuity/calculator/AnnuityRows.h"

namespace quarvex::engines {

// The annuity payout: how long a sum lasts while a withdrawal, rising with inflation, is taken
// every period and the balance earns interest. Each period's withdrawal and rate may be
// changed; the payout is then worked out again with them.
class TcbAnnuity : public calculators::series::TcbScheduleOf<TAnnuityRow> {
public:
    enum Field : std::size_t {
        PV,
        Withdrawal,
        StartDate,
        PYR,
        PmtMthd,
        CmpPYR,
        Rate,
        InflationRate,
        TotalReturned,
        NumPayments,
        EndingDate,
        InterestEarned,
        TotalYears,
        EndingDay,
        Status, // the line under the results: empty, or why the payout stopped
    };

    static const framework::CalculatorSpec& Definition();
    explicit TcbAnnuity(framework::BufferContext& context);

    std::optional<FileKind> DataFile() const override;

protected:
    std::vector<Row> Compute(framework::DataRecord& record, const std::vector<Row>* rows) override;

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
    static constexpr std::size_t kHeaderSize = 116;

    TcoAnnuityBase engine_;
};

} // namespace quarvex::engines
