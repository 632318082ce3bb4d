#pragma once

#include "framework/dates/Calendar.h"
#include "specialized/bonds/coBonds.h"
#include "support/RecordingMessages.h"

namespace quarvex::engines::testing {

inline dates::DayNumber Day(int year, int month, int day) {
    return dates::DMYToDayNumber(day, month, year);
}

// A semiannual bond on the 30/360 basis maturing on 15 July 2030, par 100, not callable
// (call date = settlement): the case most tests vary.
inline BondInputs JulyBond(dates::DayNumber settlement, double coupon) {
    BondInputs bond;
    bond.settlement = settlement;
    bond.callDate = settlement;
    bond.maturity = Day(2030, 7, 15);
    bond.couponRate = coupon;
    bond.callPrice = 100;
    return bond;
}

// A bond of a table of cases: its dates, coupons and day count, not callable.
struct BondTerms {
    const char* name;
    dates::DayNumber settlement;
    dates::DayNumber maturity;
    std::uint8_t frequency;
    std::uint8_t basis;
    double coupon; // annual, percent
};

inline BondInputs InputsOf(const BondTerms& terms) {
    BondInputs inputs = JulyBond(terms.settlement, terms.coupon);
    inputs.maturity = terms.maturity;
    inputs.couponFrequency = terms.frequency;
    inputs.dayBasis = terms.basis;
    return inputs;
}

// A bond engine with its messages recorded.
struct BondEngine {
    quarvex::testing::RecordingMessages messages;
    coBonds bonds{messages};

    // Init and Calculate; the engine holds the results.
    coBonds& Solve(const BondInputs& inputs) {
        bonds.Init(inputs);
        bonds.Calculate();
        return bonds;
    }
    // A bond of a table priced at its yield to maturity, and its yield found from a price.
    coBonds& PricedAt(const BondTerms& terms, double yield) {
        BondInputs inputs = InputsOf(terms);
        inputs.yieldToMaturity = yield;
        return Solve(inputs);
    }
    coBonds& YieldedAt(const BondTerms& terms, double price) {
        BondInputs inputs = InputsOf(terms);
        inputs.price = price;
        return Solve(inputs);
    }
};

} // namespace quarvex::engines::testing
