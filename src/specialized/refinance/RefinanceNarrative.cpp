/*
 * Builds the refinance advisor's three narrative paragraphs from the inputs and the computed
 * results, each helper returning one paragraph's text. Amounts are written through the caller's
 * `money` function, so the mask is chosen outside. RefinanceParagraphs calls PaidDown, Costs and
 * BottomLine in that order, and Costs appends ExtraCapital's sentences only for a larger new loan.
 * The wording is picked by the signs of figures such as the saving, the reinvestment gain, the
 * extra capital and the net result.
 */
#include "specialized/refinance/RefinanceNarrative.h"

#include "base/Rounding.h"

#include <cmath>

namespace quarvex::engines {

namespace {

using Money = std::function<std::string(double)>;

std::string PaidDown(const RefinanceInputs& in, const RefinanceResults& out, const Money& money) {
    return "     By the time you sell after " + std::to_string(in.yearsUntilSale) +
           " years, you'll have paid down " + money(out.CurrentPaidDown) +
           " under your current loan, or " + money(out.NewPaidDown) +
           " under the possible refinancing. " +
           "The amounts used in this analysis are discounted to today's dollars. ";
}

// What borrowing the extra cash of a larger loan earns less what it costs, by its sign as
// the amount shows it, and the share of the new loan's cost it counts in the bottom line.
std::string ExtraCapital(const RefinanceInputs& in, const RefinanceResults& out,
                         const Money& money) {
    // Rounded to the shown decimals first, so the gain, loss or neither wording matches the
    // printed amount: a figure that rounds to zero takes the neither branch.
    const double extra = engine::RoundTo(engine::RoundDecimals, out.ExtraCapital);
    const std::string reason = ". This is because your discount rate--the value the money has to "
                               "you--is ";
    std::string text = " By taking out a larger loan, you are borrowing extra capital that may be "
                       "invested. Discounted to today's dollars, you will have ";
    if (extra > 0) {
        text += "a GAIN of " + money(extra) + reason + "GREATER than your borrowing costs.";
    } else if (extra < 0) {
        // A loss is printed as its magnitude, so the amount is negated.
        text += "a LOSS of " + money(-extra) + reason + "LESS  than your borrowing costs.";
    } else {
        text += "neither a gain nor a loss" + reason + "the same as your borrowing costs.";
    }
    // "after tax" is added only for deductible interest, matching the after-tax factor the
    // calculator applies to ExtraInterest.
    return text + " (Its interest, " + money(out.ExtraInterest) +
           (in.deductible ? " after tax" : "") +
           ", is part of the possible refinancing's cost above; the bottom line counts it here "
           "instead.)";
}

std::string Costs(const RefinanceInputs& in, const RefinanceResults& out, const Money& money) {
    std::string text = "     Your current financing will cost you " + money(out.CurrentCost) +
                       ". The possible refinancing " + "will cost you " + money(out.NewCost);
    // Unrounded here, unlike the bottom line; zero or a negative difference takes the LOSE
    // wording, printed as the positive amount.
    const double saved = out.CurrentCost - out.NewCost;
    if (saved > 0) {
        text += ". So considering just the differences between the two loans: after tax "
                "considerations, and other related closing costs you will " +
                std::string("SAVE ") + money(saved);
        // These are the same three conditions under which the calculator sets LostDeduction, so
        // the amount shown is nonzero only here.
        if (in.deductible && in.taxBracket > 0) {
            text += ". However, the interest  savings will  increase " +
                    std::string("your taxes by ") + money(out.LostDeduction) +
                    " due to the  lost deduction. ";
        } else {
            text += ". ";
        }
    } else {
        text += ". You will  LOSE " + money(-saved) + ". ";
    }
    // Cash at closing is described only for a smaller new loan; the larger case goes to
    // ExtraCapital below, and equal amounts add neither sentence.
    if (in.balance > in.newAmount) {
        text += "Since the possible loan is smaller than your current balance, you pay the "
                "difference of " +
                money(in.balance - in.newAmount) + " in cash when you refinance.";
    }
    // A zero gain adds no sentence; a negative one is income forgone, printed as its magnitude.
    if (out.ReinvestGain > 0) {
        text += " Now, since the sum of the payments is  LESS  under the  proposed  refinancing "
                " than it is under the  current financing, you could reinvest this difference. " +
                std::string("If the difference in the payments is reinvested, you will have ") +
                "an estimated gain of " + money(out.ReinvestGain) +
                " from the additional investment income.";
    } else if (out.ReinvestGain < 0) {
        text += " Since the payments are  MORE  under the  proposed  refinancing, the "
                "difference is not there to invest: you forgo an estimated " +
                money(-out.ReinvestGain) + " of investment income.";
    }
    if (out.UpFrontEffect > 0) {
        text += " The cash you pay up front could have earned " + money(out.UpFrontEffect) +
                " in today's dollars; that income is lost.";
    }
    if (in.newAmount > in.balance) {
        text += ExtraCapital(in, out, money);
    }
    return text;
}

std::string BottomLine(const RefinanceResults& out, const Money& money) {
    // Judged on the amount shown, to the cent.
    const double net = engine::RoundTo(engine::RoundDecimals, out.NetSavings);
    const std::string saving = "     Bottom line? Your total net SAVINGS will be ";
    // For example, 500.00 gets "Why are you waiting?", 499.99 gets "hardly worth the trouble", and
    // 0 or below is reported as a LOSS of its absolute value.
    if (net >= 500) {
        return saving + money(net) + ". Why are you waiting? ";
    }
    if (net > 0) {
        return saving + money(net) + ". It hardly seems worth the trouble.";
    }
    return "     Bottom line? Your total LOSS will be " + money(std::fabs(net)) +
           ". We do not recommend you assume the possible refinancing.";
}

} // namespace

std::vector<std::string> RefinanceParagraphs(const RefinanceInputs& in, const RefinanceResults& out,
                                             const Money& money) {
    // The paragraphs are returned unwrapped, in this fixed order, and each opens with five blanks.
    return {PaidDown(in, out, money), Costs(in, out, money), BottomLine(out, money)};
}

} // namespace quarvex::engines
