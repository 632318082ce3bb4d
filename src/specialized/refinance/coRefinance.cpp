#include "specialized/refinance/coRefinance.h"

#include "base/Rounding.h"
#include "finance/RateConversion.h"
#include "finance/RefinanceErrors.h"

#include <algorithm>
#include <cmath>

namespace quarvex::engines {

namespace {

using namespace engine::refinance;

constexpr double kMaxYears = 40;

void Validate(const RefinanceInputs& in) {
    if (static_cast<double>(in.periodsRemaining) / in.currentPerYear > kMaxYears) {
        throw EOverMaxYrs();
    }
    if (static_cast<double>(in.newPeriods) / in.newPerYear > kMaxYears) {
        throw EOverMaxYrs2();
    }
    if (in.currentPerYear != in.newPerYear) {
        throw ESamePeriods();
    }
    if (in.periodsRemaining <= 0) {
        throw ENoZero1();
    }
    if (in.newPeriods <= 0) {
        throw ENoZero2();
    }
    if (in.currentRate == 0) {
        throw ENoZero3();
    }
    if (in.newRate == 0) {
        throw ENoZero4();
    }
    if (in.yearsUntilSale <= 0) {
        throw ENoZero5();
    }
}

// A fund that starts at `start` and takes `deposit` each period from period `first` to
// `last`, its interest compounding at the periodic rate `rate` (to cents): the sum of each
// period's interest discounted to today at the periodic rate `discount`, by default the same.
double DiscountedEarnings(double start, double deposit, int first, int last, double rate,
                          double discount) {
    double fund = start;
    double sum = 0;
    for (int k = first; k <= last; ++k) {
        const double interest = engine::RoundTo(engine::RoundDecimals, fund * rate);
        sum += interest / std::pow(1 + discount, k);
        fund += deposit + interest;
    }
    return sum;
}

double DiscountedEarnings(double start, double deposit, int first, int last, double r) {
    return DiscountedEarnings(start, deposit, first, last, r, r);
}

struct Stepped {
    double payment;
    double paidDown;
    double interest;
};

} // namespace

RefinanceResults coRefinance::Calculate(const RefinanceInputs& in) const {
    Validate(in);
    const int p = in.currentPerYear;
    const double t = in.taxBracket * 0.01;
    const double afterTax = in.deductible ? 1 - t : 1;
    const int H = std::min(p * in.yearsUntilSale, in.periodsRemaining);
    const int K = std::min(p * in.yearsUntilSale, in.newPeriods);

    const auto step = [&](double amount, int periods, double rate, int held) {
        Stepped loan{};
        loan.payment =
            pmt_.Payment(amount, periods, static_cast<double>(engine::PeriodicRate(p, p, rate)));
        double balance = amount;
        double interest = 0;
        balance_.Balance(balance, interest, amount, loan.payment, rate / (100.0 * p), 1, held,
                         periods, engine::AmortMethod::Normal);
        loan.paidDown = amount - balance;
        loan.interest = interest;
        return loan;
    };
    const Stepped current = step(in.balance, in.periodsRemaining, in.currentRate, H);
    const Stepped possible = step(in.newAmount, in.newPeriods, in.newRate, K);

    RefinanceResults out;
    out.CurrentPayment = current.payment;
    out.NewPayment = possible.payment;
    out.CurrentPaidDown = current.paidDown;
    out.NewPaidDown = possible.paidDown;
    out.CurrentCost = current.interest * afterTax;

    // The points are paid in full when the new loan is taken out; what they save is the tax on
    // the part deducted by the sale: all of them at once, or amortized over the loan's
    // payments only the share of the payments made.
    const double points = in.pointsPercent * 0.01 * in.newAmount;
    double pointsCost = points;
    if (in.deductible) {
        const double share =
            in.points == PointsDeduction::WithFirst ? 1.0 : static_cast<double>(K) / in.newPeriods;
        pointsCost = points - share * points * t;
    }
    out.NewCost = possible.interest * afterTax + in.closingCosts + pointsCost;
    if (K < in.newPeriods) {
        out.NewCost += in.prepaymentPenalty; // sold before the new loan is paid off
    }

    const double r = in.discountRate / (100.0 * p);
    const double difference = std::fabs(out.CurrentPayment - out.NewPayment);
    const double both = DiscountedEarnings(difference, difference, 1, std::min(H, K), r);
    out.ReinvestGain = out.NewPayment <= out.CurrentPayment ? both : -both;
    // Once one loan is paid off before the sale, only the other is still paid: kept, the
    // current loan leaves the new loan's whole payment to invest; refinanced, the new loan
    // leaves the current loan's.
    if (H < K) {
        out.ReinvestGain -= DiscountedEarnings(out.NewPayment, out.NewPayment, H + 1, K, r);
    } else if (H > K) {
        out.ReinvestGain += DiscountedEarnings(out.CurrentPayment, out.CurrentPayment, K + 1, H, r);
    }

    const int longer = std::max(H, K);
    if (in.balance > in.newAmount) {
        out.UpFrontEffect = DiscountedEarnings(in.balance - in.newAmount, 0, 1, longer, r);
    } else if (in.newAmount > in.balance) {
        // The extra cash a larger loan brings is invested at the discount rate, and owed at the
        // new loan's rate after tax: what it earns less what it costs, each period's figure
        // compounding and discounted to today as the other figures are. It gains when the
        // discount rate is above the after-tax borrowing rate, and loses when it is below.
        const double extra = in.newAmount - in.balance;
        const double borrowing = in.newRate / (100.0 * p) * afterTax;
        out.ExtraCapital = DiscountedEarnings(extra, 0, 1, longer, r) -
                           DiscountedEarnings(extra, 0, 1, longer, borrowing, r);
        // The new loan's cost above includes the after-tax interest on the extra cash, its
        // share of the loan; the extra cash's own figure counts that borrowing instead.
        out.ExtraInterest = possible.interest * afterTax * extra / in.newAmount;
    }

    const double saved = out.CurrentCost - out.NewCost;
    if (saved > 0 && in.deductible && in.taxBracket > 0) {
        out.LostDeduction = saved * t;
    }
    // Both costs are after tax already, so the lost deduction is not taken off again; the
    // cash paid up front is income forgone, a cost; the extra cash borrowed counts what it
    // earns less what it costs, its interest taken out of the loans' comparison so that it
    // is counted once.
    out.NetSavings =
        saved + out.ReinvestGain - out.UpFrontEffect + out.ExtraCapital + out.ExtraInterest;
    return out;
}

} // namespace quarvex::engines
