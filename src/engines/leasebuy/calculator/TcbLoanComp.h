#pragma once

#include "engines/leasebuy/calculator/TcbAdvisor.h"
#include "engines/leasebuy/coLoanComp.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarvex::engines {

// The loan-comparison advisor's buffer: two loans side by side and the years until the sale,
// the narrative of the last calculation, and the ".lcm" file of the advisor's record.
class TcbLoanComp : public TcbAdvisor {
public:
    enum Field : std::size_t {
        Amount1,
        Amount2,
        Term1,
        Term2,
        Rate1,
        Rate2,
        Points1,
        Points2,
        PointsHow1,
        PointsHow2,
        PaymentPeriod1,
        PaymentPeriod2,
        Compounding1,
        Compounding2,
        YearsUntilSale,
        kFieldCount
    };
    static constexpr std::size_t kRecordSize = 5210;

    static const framework::CalculatorSpec& Definition();
    explicit TcbLoanComp(framework::BufferContext& context);

    void Calculate() override;
    // The local defaults fill both loans alike.
    void UseLocalDefaults() override;

    const coLoanComp& Engine() const { return engine_; }
    // "Points Advisor Values" and the narrative of the last calculation.
    const std::vector<std::string>& Narrative() const override { return engine_.Narrative(); }

    // The inputs of both loans on one line each, then the narrative: copied with "\r\n" line
    // ends after the title, and printed as copied.
    std::vector<std::string> ResultLines() const;
    std::string CopyText() const override;

    std::optional<FileKind> DataFile() const override;
    std::vector<std::uint8_t> FileBytes() const override;
    framework::DataRecord ReadFile(std::span<const std::uint8_t> bytes) const override;

protected:
    framework::OutputMembers ResultMembers() const override;

private:
    coLoanComp engine_;
};

} // namespace quarvex::engines
