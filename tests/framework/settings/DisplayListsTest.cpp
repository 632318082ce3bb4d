/*
 * Checks the standard display lists that settings dialogs pick from. One table gives every list's
 * items in order, and each is compared against DisplayLists::Standard(). A second test uses CodeOf
 * and ItemOf to tie list positions to engine enum values, including lookups that fail. A third
 * shows that Copy hands back a separate list that the caller may change without touching the
 * shared standard one.
 */
#include "framework/settings/DisplayLists.h"

#include "finance/EngineTypes.h"

#include <gtest/gtest.h>

namespace quarvex::framework {
namespace {

using Id = DisplayListId;

// One expected list: the id to ask for, and its items in the order whose zero-based positions
// serve as the codes.
struct ListCase {
    Id id;
    std::vector<std::string> items;
};

TEST(DisplayLists, HoldTheProgramsItemsInCodeOrder) {
    const std::vector<ListCase> cases = {
        {Id::PaymentPeriod,
         {"Daily", "Weekly", "BiWeekly", "Twice Monthly", "Every 4 Weeks", "Monthly", "BiMonthly",
          "Quarterly", "Semiannually", "Annually"}},
        {Id::Compounding,
         {"Continuous", "Daily", "Weekly", "BiWeekly", "Twice Monthly", "Every 4 Weeks", "Monthly",
          "BiMonthly", "Quarterly", "Semiannually", "Annually", "Simple"}},
        {Id::RateBasis, {"Ordinary", "Ordinary/365", "Ordinary/360", "Actual/360", "Actual/365"}},
        {Id::PaymentTiming, {"Arrears", "Advance"}},
        {Id::AmortMethod,
         {"Normal", "Canadian", "Fixed Principal", "Interest Only", "No Interest", "Rule of 78's"}},
        {Id::DaysList365First, {"365", "360"}},
        {Id::DaysList360First, {"360", "365"}},
        {Id::Boolean, {"False", "True"}},
        {Id::NoYes, {"No", "Yes"}},
        {Id::StartingDate, {"Today", "Last entered date", "First this month", "First next month"}},
        {Id::DepreciationMethod,
         {"Auto 150% DB", "Auto 200% DB", "150% DB", "200% DB", "Auto SL", "Straight Line"}},
        {Id::IrsConvention, {"Mid Year", "Mid Quarter", "Mid Month"}},
        {Id::FirstAmortizeLast, {"First", "Amortize", "Last"}},
        {Id::PrepaidAmortized, {"Pre Paid", "Amortized"}},
        {Id::Deductible, {"Deductible", "Not Deductible"}},
        {Id::Acceleration, {"No Acceleration", "Half Monthly", "Prepaid Principal"}},
        {Id::PointsAre, {"With Origination", "With First", "Amortized"}},
        {Id::WithFirstAmortized, {"With First", "Amortized"}},
        {Id::OddDaysPaid, {"None", "With Origination", "With First", "Amortized"}},
        {Id::OddDaysCalc,
         {"No Odd Interest", "Prorated", "Simple 360", "Simple 365", "Compound 360",
          "Compound 365"}},
        {Id::ShortPeriodPaid, {"No Reduction", "Reduce First", "Reduce All"}},
        {Id::ShortPeriodCalc, {"Prorated", "Simple 360", "Simple 365"}},
        {Id::PaymentType, {"Normal", "Fixed", "Interest Only"}},
        {Id::TaxEffect, {"All Advantages", "No Depreciation", "Not Considered"}},
        {Id::DaysPerYear, {"360/360", "Exact/365"}},
        {Id::CouponFrequency, {"Semiannually", "Annually"}},
        {Id::LastPaymentAdjust, {"No Adjustment", "Increase Payment", "Reduce Interest"}},
        {Id::IgnoreAdjust, {"Ignore", "Adjust"}},
        {Id::TwiceMonthly,
         {"1st & 15th", "1st & 16th", "15th & Last Day", "1st & 3rd Mon.", "1st & 3rd Tues.",
          "1st & 3rd Wed.", "1st & 3rd Thurs.", "1st & 3rd Fri.", "2nd & 4th Mon.",
          "2nd & 4th Tues.", "2nd & 4th Wed.", "2nd & 4th Thurs.", "2nd & 4th Fri."}},
        {Id::WeekendAdjust, {"No Adjustment", "Closest Day", "Force Friday", "Force Monday"}},
        {Id::AccountSort, {"Account No", "Last Name", "First Name"}},
        {Id::LoanSort, {"Loan No"}},
    };
    // The count check keeps the table complete. If a new list id raises kDisplayListCount, this
    // fails until a case for that list is added above.
    ASSERT_EQ(cases.size(), kDisplayListCount) << "every list is checked";
    const DisplayLists& lists = DisplayLists::Standard();
    for (const auto& c : cases) {
        // The list's name is streamed with a failure so that a mismatch shows which of the cases
        // went wrong.
        EXPECT_EQ(lists.Get(c.id), c.items) << DisplayLists::NameOf(c.id);
    }
}

TEST(DisplayLists, EngineChoicesAreTheirListCodes) {
    const DisplayLists& lists = DisplayLists::Standard();
    using engine::AmortMethod;
    using engine::Compounding;
    using engine::InterestBasis;
    using engine::PaymentFrequency;
    // Each check pins an engine enum value to an item's zero-based position. For example,
    // "Monthly" is at position 5 of the payment-period list, so reordering either the list or the
    // enum fails here.
    EXPECT_EQ(lists.CodeOf(Id::PaymentPeriod, "Monthly"), int(PaymentFrequency::Monthly));
    EXPECT_EQ(lists.CodeOf(Id::Compounding, "Simple"), int(Compounding::Simple));
    EXPECT_EQ(lists.CodeOf(Id::RateBasis, "Actual/365"), int(InterestBasis::Actual365));
    EXPECT_EQ(lists.CodeOf(Id::AmortMethod, "Rule of 78's"), int(AmortMethod::RuleOf78s));
    // Text that is not in the list gives nullopt rather than a default code, so callers must
    // handle the miss.
    EXPECT_EQ(lists.CodeOf(Id::RateBasis, "Actual/Actual"), std::nullopt);
    // TwiceMonthly has 13 items, so 12 is the last valid code. Both 13 and -1 fall outside and
    // give nullopt.
    EXPECT_EQ(lists.ItemOf(Id::TwiceMonthly, 12), "2nd & 4th Fri.");
    EXPECT_EQ(lists.ItemOf(Id::TwiceMonthly, 13), std::nullopt);
    EXPECT_EQ(lists.ItemOf(Id::TwiceMonthly, -1), std::nullopt);
    // Id::None names no list, so Get throws instead of returning an empty list.
    EXPECT_THROW(lists.Get(Id::None), std::out_of_range);
}

TEST(DisplayLists, CopiesBelongToTheirHolder) {
    // Copy returns its own DisplayList. Appending to it leaves the standard NoYes list at its two
    // items.
    DisplayList copy = DisplayLists::Standard().Copy(Id::NoYes);
    copy.push_back("Maybe");
    EXPECT_EQ(DisplayLists::Standard().Get(Id::NoYes).size(), 2u);
}

} // namespace
} // namespace quarvex::framework
