#include "amortization/RandomLoans.h"
#include "amortization/calculator/AprFlows.h"

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <string>

// A schedule built for its totals (RowsKept::Ends) leaves out its steady middle rows: every
// result, every row it keeps and every APR flow must be the full build's, to the last bit.
namespace quarvex::amortization::testing {
namespace {

struct Build {
    AmortInputs inputs;
    AmortResults results;
    TAmortSchedule rows;
    std::string error;
};

Build BuildOf(const AmortInputs& given, RowsKept kept) {
    Build build;
    build.inputs = given;
    try {
        build.results = CalculateSchedule(build.inputs, build.rows, TestContext(), kept);
    } catch (const std::exception& error) {
        build.error = error.what();
    }
    return build;
}

std::uint64_t ResultsPrint(const Build& build) {
    Fingerprint f;
    AddResults(f, build.inputs, build.results);
    return f.Hash();
}

std::uint64_t RowPrint(const TTransRec& row) {
    Fingerprint f;
    AddRow(f, row);
    return f.Hash();
}

AprInputs AprInputsOf(const Build& build) {
    AprInputs apr;
    apr.PV = build.inputs.PV;
    apr.FrequencyCode = build.results.EngineFrequency;
    apr.OrgDate = build.inputs.OrgDate;
    apr.FirstPmtDate = build.inputs.FirstPmtDate;
    apr.WholePeriods = build.results.Engine.WholePeriods;
    apr.OddFraction = build.results.Engine.OddFraction;
    apr.Omitted = build.results.Engine.Omitted;
    return apr;
}

// What the ends-only build of `given` differs in from the full build, or "" when nothing.
std::string Difference(const AmortInputs& given, bool& leftRowsOut) {
    const Build full = BuildOf(given, RowsKept::Every);
    const Build ends = BuildOf(given, RowsKept::Ends);
    if (full.error != ends.error) {
        return "error \"" + full.error + "\" against \"" + ends.error + "\"";
    }
    if (!full.error.empty()) {
        return {};
    }
    if (ResultsPrint(full) != ResultsPrint(ends)) {
        return "results";
    }
    if (full.results.Engine.Omitted.Count != 0) {
        return "the full build left rows out";
    }
    const OmittedRows& omitted = ends.results.Engine.Omitted;
    leftRowsOut = omitted.Count > 0;
    if (ends.rows.Count() + omitted.Count != full.rows.Count()) {
        return "row count";
    }
    for (const TTransRec& kept : ends.rows.Records()) {
        const TTransRec& row = full.rows[static_cast<std::size_t>(kept.TransNo)];
        if (RowPrint(row) != RowPrint(kept)) {
            return "row " + std::to_string(kept.TransNo);
        }
    }
    for (int n = omitted.After + 1; n <= omitted.After + omitted.Count; ++n) {
        const TTransRec& row = full.rows[static_cast<std::size_t>(n)];
        if (row.Pmt != omitted.Pmt || row.ExtraPmt != 0) {
            return "left-out row " + std::to_string(n) + " pays otherwise";
        }
    }
    AprInputs fullApr = AprInputsOf(full);
    fullApr.Omitted = {};
    const auto fullFlows = BuildAprFlows(full.rows, fullApr);
    const auto endsFlows = BuildAprFlows(ends.rows, AprInputsOf(ends));
    if (fullFlows.size() != endsFlows.size()) {
        return "APR flow count";
    }
    for (std::size_t k = 0; k < fullFlows.size(); ++k) {
        if (fullFlows[k].Amount != endsFlows[k].Amount) {
            return "APR flow " + std::to_string(k);
        }
    }
    return {};
}

TEST(RowsKept, RandomLoansBuiltForTheirTotalsHaveEveryResultAndKeptRowOfTheFullBuild) {
    // Every method, frequency, compounding, basis and setting; some loans pay less than their
    // interest, end early, stop at interest-only payments or balloons, or are too large.
    int leftOut = 0;
    constexpr int kLoans = 20000;
    for (int index = 0; index < kLoans; ++index) {
        RandomLoans loans(0x7e5700ULL + static_cast<std::uint64_t>(index));
        const AmortInputs given = loans.Next();
        bool leftRowsOut = false;
        const std::string difference = Difference(given, leftRowsOut);
        ASSERT_EQ(difference, "") << "loan " << index;
        leftOut += leftRowsOut ? 1 : 0;
    }
    // Enough loans had steady rows to leave out (a sixth of these; most real loans have them).
    EXPECT_GT(leftOut, kLoans / 10);
}

TEST(RowsKept, AThirtyYearMortgageKeepsItsFirstAndLastRowsAndTheRowBeforeTheLast) {
    const AmortInputs in = ParseLoan("pv=292067.46 n=360 rate=4.8963");
    const Build ends = BuildOf(in, RowsKept::Ends);
    ASSERT_EQ(ends.error, "");
    EXPECT_EQ(ends.rows.Count(), 4);
    EXPECT_EQ(ends.results.Engine.Omitted.After, 1);
    EXPECT_EQ(ends.results.Engine.Omitted.Count, 357);
    EXPECT_EQ(ends.results.Engine.Omitted.Pmt, 1549.42);
    // The payment, the last one and the total interest as a spreadsheet's PMT and a row-by-row
    // schedule to the cent give them.
    EXPECT_EQ(ends.results.EnginePmt, 1549.42);
    EXPECT_EQ(ends.results.Engine.LastPmt, 1552.3);
    EXPECT_EQ(ends.results.Engine.TotalInterest, 265726.62);
}

TEST(RowsKept, PrepaidPrincipalKeepsEveryRow) {
    // "Prepaid Principal" recalculates what it builds: it keeps every row.
    AmortInputs in = ParseLoan("pv=100000 n=120 rate=6");
    in.Settings.AccelMthd = AccelMethod::PrepaidPrincipal;
    const Build ends = BuildOf(in, RowsKept::Ends);
    ASSERT_EQ(ends.error, "");
    EXPECT_EQ(ends.results.Engine.Omitted.Count, 0);
    EXPECT_EQ(ends.rows.Count(), BuildOf(in, RowsKept::Every).rows.Count());
}

} // namespace
} // namespace quarvex::amortization::testing
