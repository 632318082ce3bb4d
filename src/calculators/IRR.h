#pragma once

#include "calculators/CashFlowCalculator.h"
#include "finance/cashflow/TCalcMIRR.h"
#include "finance/cashflow/coIRR.h"

namespace quarvex::calculators {

// The internal rate of return of an initial investment and the periodic cash flows after it,
// with its modified rate (MIRR) and, for flows that change sign more than once, the other
// rates at which their present value is zero.
class TcbIRR : public TcbCashFlows {
public:
    enum Field : std::size_t { PV, NumPmts, StartDate, PYR, IRR, MIRR, OtherRates };
    enum LocalDefault : std::size_t {
        DefaultPeriod,
        WarnMessage,
        ExactDayMethod,
        FinanceRate,  // annual, percent: what the outlays cost (MIRR)
        ReinvestRate, // annual, percent: what the returns earn (MIRR)
    };

    static const framework::CalculatorSpec& Definition();
    explicit TcbIRR(framework::BufferContext& context);
    void Calculate() override;

    // Beside the flows, the MIRR's rates, which the options keep: FinanceRate=, ReinvestRate=.
    enum RateArgument : int { kFinanceRateArgument = kFlowArguments, kReinvestRateArgument };
    std::span<const framework::ArgumentSpec> Arguments() const override;
    void TakeArgument(const framework::GivenArgument& argument) override;
    // The MIRR's rates never set: the annual rate of the global settings when it is one, or
    // the publisher's 10 %.
    void OptionsLoaded() override;
    // "otherRates": the other rates of return, in percent.
    framework::OutputMembers JsonMembers() const override;

protected:
    void WriteHeaderFields(codec::RecordWriter& writer) const override;
    void ReadHeaderFields(codec::RecordReader& reader, framework::DataRecord& into) const override;
    // The MIRR with its two rates, and the other rates of return.
    std::vector<std::string> RowsAfterResult(bool forPrint) const override;

private:
    long double OptionRate(LocalDefault rate) const;

    engine::coIRR irr_;
    engine::TCalcMIRR mirr_;
    std::vector<long double> otherRates_;
};

} // namespace quarvex::calculators
