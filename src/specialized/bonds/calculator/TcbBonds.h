#pragma once

#include "framework/buffer/CalcBuffer.h"
#include "specialized/bonds/coBonds.h"

namespace quarvex::engines {

// The Bond Calculator: of a coupon bond's clean price and yield to maturity, the one left at
// 0 is solved (the one solved last when both are filled in), with the yield to call, the
// current yield, the interest accrued since the last coupon, and the durations and convexity
// at the yield to maturity.
class TcbBonds : public framework::CalcBuffer {
public:
    enum Field : std::size_t {
        Price,
        YieldToMaturity,
        CouponRate,
        Settlement,
        CallDate,
        Maturity,
        CallPrice,
        CouponFrequency,
        DayBasis,
        YieldToCall,
        CurrentYield,
        AccruedInterest,
        MacaulayDuration,
        ModifiedDuration,
        Convexity,
    };
    // The options page: three local defaults, then the two options that apply whatever the
    // defaults choice.
    enum LocalDefault : std::size_t {
        DefaultCouponRate,
        DefaultCouponFrequency,
        DefaultDayBasis,
        ParValue,
        DaysToSettlement,
    };

    static const framework::CalculatorSpec& Definition();

    explicit TcbBonds(framework::BufferContext& context);

    // The publisher's values: settlement the days to settlement after today, maturity a day
    // later, and no call date (no call).
    void InitData() override;
    // The local defaults, and the dates as the publisher's values set them.
    void UseLocalDefaults() override;
    // Opening on any defaults level dates the bond from today with the stored days to
    // settlement.
    void UseOpeningValues() override;
    void Calculate() override;
    int SolvedField() const override;
    // A maturity date left before the call date brings the call date to it; a call date left
    // after maturity takes the maturity date along.
    void FormFieldLeft(framework::DataRecord& form, std::size_t field) const override;

    // ParValue=AMOUNT on the command line: the par value of the options page.
    std::span<const framework::ArgumentSpec> Arguments() const override;
    void TakeArgument(const framework::GivenArgument& argument) override;

    // The par value the bond is priced for (the option "Par Value?:").
    double ParValueOption() const;

private:
    void DateFromToday(framework::DataRecord& data) const;

    coBonds bonds_;
};

} // namespace quarvex::engines
