#pragma once

#include "framework/dates/Calendar.h"

#include <cstdint>

namespace quarvex {
class Messages;
}

namespace quarvex::engines {

// What coBonds::Init takes: the bond, its clean price or yield to maturity (the one left at 0
// is solved), and its call.
struct BondInputs {
    dates::DayNumber settlement = dates::kNoDate;
    dates::DayNumber callDate = dates::kNoDate;
    dates::DayNumber maturity = dates::kNoDate;
    double price = 0;
    long double yieldToMaturity = 0; // percent
    double couponRate = 0;           // annual, percent
    double callPrice = 0;
    std::uint8_t couponFrequency = 9; // a Compounding code: 9 Semiannually, 10 Annually
    std::uint8_t dayBasis = 0;        // 0 = 30/360, 1 = actual days
    double redemption = 100;          // the par value repaid at maturity
};

// The bond's payments up to one redemption: maturity and the par value, or the call date and
// the call price. The coupons are paid on the par value whichever it is.
struct BondRedemption {
    std::uint8_t frequency = 9;
    dates::DayNumber settlement = dates::kNoDate;
    dates::DayNumber date = dates::kNoDate;
    double couponRate = 0; // annual, percent of the par value
    double value = 0;      // repaid on `date`
    double par = 0;        // what the coupons are paid on
};

// A coupon bond between coupon dates: its clean price from its yield to maturity or the
// yield from the price, then its yield to call, current yield and accrued interest. One
// object serves a calculator window for as long as it is open, so the quantity it solved
// last is solved again when both are filled in.
class coBonds {
public:
    static constexpr std::uint8_t kNone = 0;
    static constexpr std::uint8_t kPrice = 7;
    static constexpr std::uint8_t kYieldToMaturity = 8;
    static constexpr std::uint8_t kSemiannually = 9;
    static constexpr std::uint8_t kAnnually = 10;
    static constexpr std::uint8_t kBasis30360 = 0;
    static constexpr std::uint8_t kBasisActual = 1;
    // Halvings of the yield search before it gives up as out of range.
    static constexpr int kMaxBisections = 200;

    explicit coBonds(Messages& messages) : messages_(messages) {}

    dates::DayNumber PrevCoupon = dates::kNoDate; // coupon date on or before settlement
    dates::DayNumber NextCoupon = dates::kNoDate; // first after it, or settlement itself
    int DaysInYear = 360;
    std::uint8_t DayBasis = kBasis30360;
    double Price = 0;
    double CurrentYield = 0; // percent
    double CouponRate = 0;   // percent
    dates::DayNumber Settlement = dates::kNoDate;
    dates::DayNumber CallDate = dates::kNoDate;
    dates::DayNumber Maturity = dates::kNoDate;
    double CallPrice = 0;
    std::uint8_t CouponFrequency = kSemiannually;
    double Redemption = 100;
    long double YieldToCall = 0;     // percent
    long double YieldToMaturity = 0; // percent
    double AccruedInterest = 0;
    // How the price answers the yield to maturity, measured at that yield: the Macaulay and
    // modified durations in years and the convexity in years squared.
    double MacaulayDuration = 0;
    double ModifiedDuration = 0;
    double Convexity = 0;
    std::uint8_t Unknown = kNone; // kPrice or kYieldToMaturity once one was solved

    // Stores the inputs, clears the results and decides the unknown: the price or the yield
    // left at 0, else the one solved last. Raises ETooManyUnknowns when both are 0 (and
    // forgets the last unknown), ENoUnknowns when neither is and none was solved yet, and
    // EBondInput for dates or amounts that describe no bond. The call date may be left empty
    // (kNoDate): the bond has no call.
    std::uint8_t Init(const BondInputs& inputs);
    // Solves for the unknown, then the yield to call (0 for a bond with no call), the accrued
    // interest, the current yield, the durations and the convexity. Raises EInternalError
    // before a successful Init, EZeroPrice when the price comes to 0. A yield the search
    // cannot find is shown as "Rate calculation out of range." and the search's last rate is
    // kept.
    void Calculate();

    // Whether the bond can still be called: a call date after settlement and not after
    // maturity, at a call price above 0. A call on the maturity date repays the bond at the
    // call price then. A bond without one (no call date, a call on or before settlement) has
    // no yield to call.
    bool HasCall() const;

    // Coupons per year of a frequency code.
    static int CouponsPerYear(std::uint8_t frequency) { return frequency == kAnnually ? 1 : 2; }

    // The coupon dates around settlement on the schedule that ends on `redemption`:
    // PrevCoupon and NextCoupon (both the settlement date when it falls on a coupon date).
    void CouponDates(dates::DayNumber settlement, dates::DayNumber redemption,
                     std::uint8_t frequency);
    // From settlement to `redemption` after CouponDates: the coupon periods (whole periods
    // from NextCoupon on, plus the fraction of the current one still to run) and the days of
    // the current period already accrued. Sets DaysInYear.
    struct PeriodCount {
        double periods = 0;
        int accrualDays = 0;
    };
    PeriodCount Periods(dates::DayNumber settlement, dates::DayNumber redemption,
                        std::uint8_t frequency);
    // Days from d1 to d2 on the 30/360 US (NASD) basis: every month 30 days, a 31st as the
    // 30th where the count starts, and where it ends when it starts on the 30th or 31st.
    static int Days30360(dates::DayNumber d1, dates::DayNumber d2);

    // The clean price at an annual yield in percent; 0 for a yield not above 0 or a
    // redemption before settlement.
    double PriceFromYield(const BondRedemption& bond, long double yield);
    // The annual yield in percent at which the bond is worth `price`.
    long double YieldFromPrice(const BondRedemption& bond, double price);

    // The durations and convexity at an annual yield in percent; all 0 for a yield not above
    // 0 or a redemption not after settlement.
    struct Sensitivity {
        double macaulay = 0;  // years
        double modified = 0;  // years
        double convexity = 0; // years squared
    };
    Sensitivity SensitivityAt(const BondRedemption& bond, long double yield);

private:
    void Validate(const BondInputs& inputs) const;
    void ReportRateOutOfRange();

    Messages& messages_;
};

} // namespace quarvex::engines
