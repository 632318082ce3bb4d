#include "specialized/bonds/coBonds.h"

#include "platform/Messages.h"
#include "specialized/bonds/BondErrors.h"

namespace quarvex::engines {

using bonds::EBondInput;

std::uint8_t coBonds::Init(const BondInputs& inputs) {
    const bool noPrice = inputs.price == 0;
    const bool noYield = inputs.yieldToMaturity == 0;
    if (noPrice && noYield) {
        Unknown = kNone;
        throw bonds::ETooManyUnknowns();
    }
    if (noPrice) {
        Unknown = kPrice;
    } else if (noYield) {
        Unknown = kYieldToMaturity;
    } else if (Unknown == kNone) {
        throw bonds::ENoUnknowns();
    }
    Validate(inputs);

    Settlement = inputs.settlement;
    CallDate = inputs.callDate;
    Maturity = inputs.maturity;
    Price = inputs.price;
    YieldToMaturity = inputs.yieldToMaturity;
    CouponRate = inputs.couponRate;
    CallPrice = inputs.callPrice;
    CouponFrequency = inputs.couponFrequency;
    DayBasis = inputs.dayBasis;
    Redemption = inputs.redemption;
    AccruedInterest = 0;
    YieldToCall = 0;
    CurrentYield = 0;
    MacaulayDuration = 0;
    ModifiedDuration = 0;
    Convexity = 0;
    return Unknown;
}

void coBonds::Validate(const BondInputs& inputs) const {
    if (inputs.couponFrequency != kSemiannually && inputs.couponFrequency != kAnnually) {
        throw bonds::EInternalError();
    }
    if (inputs.dayBasis != kBasis30360 && inputs.dayBasis != kBasisActual) {
        throw bonds::EInternalError();
    }
    if (!dates::IsValidDayNumber(inputs.settlement) || !dates::IsValidDayNumber(inputs.maturity)) {
        throw EBondInput("Enter a settlement date and a maturity date.");
    }
    // A bond that has matured has no price and no yield; solving for one would never end.
    if (inputs.maturity <= inputs.settlement) {
        throw EBondInput("The maturity date must be after the settlement date.");
    }
    if (dates::IsValidDayNumber(inputs.callDate) && inputs.callDate > inputs.maturity) {
        throw EBondInput("The call date can't be after the maturity date.");
    }
    if (inputs.price < 0) {
        throw EBondInput("The price can't be negative.");
    }
    if (inputs.yieldToMaturity < 0) {
        throw EBondInput("The yield to maturity can't be negative.");
    }
    if (inputs.couponRate < 0) {
        throw EBondInput("The coupon rate can't be negative.");
    }
    if (inputs.callPrice < 0) {
        throw EBondInput("The call price can't be negative.");
    }
    if (!(inputs.redemption > 0)) {
        throw EBondInput("The par value must be greater than zero.");
    }
}

void coBonds::Calculate() {
    if (Unknown != kPrice && Unknown != kYieldToMaturity) {
        throw bonds::EInternalError();
    }
    const BondRedemption toMaturity{.frequency = CouponFrequency,
                                    .settlement = Settlement,
                                    .date = Maturity,
                                    .couponRate = CouponRate,
                                    .value = Redemption,
                                    .par = Redemption};
    // The interest accrued since the last coupon belongs to the maturity schedule, whatever
    // the searches below evaluate.
    CouponDates(Settlement, Maturity, CouponFrequency);
    const PeriodCount count = Periods(Settlement, Maturity, CouponFrequency);
    const double accrued = Redemption * CouponRate * 0.01 * count.accrualDays / DaysInYear;

    if (Unknown == kPrice) {
        Price = PriceFromYield(toMaturity, YieldToMaturity);
    } else {
        YieldToMaturity = YieldFromPrice(toMaturity, Price);
    }
    if (!(Price > 0)) {
        throw bonds::EZeroPrice();
    }
    YieldToCall = 0;
    if (HasCall()) {
        // Repaid at the call price on the call date; the coupons until then are the same.
        BondRedemption toCall = toMaturity;
        toCall.date = CallDate;
        toCall.value = CallPrice;
        YieldToCall = YieldFromPrice(toCall, Price);
    }
    const Sensitivity sensitivity = SensitivityAt(toMaturity, YieldToMaturity);
    MacaulayDuration = sensitivity.macaulay;
    ModifiedDuration = sensitivity.modified;
    Convexity = sensitivity.convexity;
    AccruedInterest = accrued;
    CurrentYield = Redemption * CouponRate * 0.01 / Price * 100;
}

bool coBonds::HasCall() const {
    // No call date, or one on or before settlement, is no call; nor is a call at no price. A
    // call on the maturity date is a call: the bond is then repaid at the call price.
    return dates::IsValidDayNumber(CallDate) && CallDate > Settlement && CallDate <= Maturity &&
           CallPrice > 0;
}

void coBonds::ReportRateOutOfRange() {
    messages_.Show(bonds::kRateOutOfRange, MessageIcon::Error, MessageButtons::Ok);
}

} // namespace quarvex::engines
