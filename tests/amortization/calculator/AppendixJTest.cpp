// The twelve worked examples of Regulation Z, Appendix J, through the calculator and the
// command line (AppendixJExamples.h).
#include "AmortCalcTestSupport.h"
#include "AppendixJExamples.h"
#include "cli/CalcCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <sstream>

namespace quarvex::amortization::testing {
namespace {

// Splits at the first '=' only, so any later '=' stays in the value.
std::pair<std::string, std::string> Split(const std::string& word) {
    const auto equals = word.find('=');
    return {word.substr(0, equals), word.substr(equals + 1)};
}

TEST(AppendixJ, TheTwelveExamplesThroughTheCalculator) {
    for (const AppendixJExample& e : AppendixJExamples()) {
        AmortFixture f;
        for (const std::string& word : AppendixJLoanWords(e)) {
            const auto [name, value] = Split(word);
            // A word the argument parser does not take is set as a field of the buffer instead.
            if (!AmortFixture::TakeArgument(f.buffer, name, value)) {
                AmortFixture::SetField(f.buffer, name, value);
            }
        }
        // The loan is calculated before the edit words are taken, and every edit word must be
        // accepted.
        f.buffer.Calculate();
        const auto edits = AppendixJEditWords(e);
        for (const std::string& word : edits) {
            const auto [name, value] = Split(word);
            ASSERT_TRUE(AmortFixture::TakeArgument(f.buffer, name, value)) << word;
        }
        // Without edits a plain Recalc is run; with edits, ApplyRowEdits applies them and
        // recalculates.
        if (edits.empty()) {
            f.buffer.Recalc();
        } else {
            f.buffer.ApplyRowEdits(); // and recalculates
        }

        // The rows pay the regulation's payments, the typed ones included.
        const auto& flows = f.buffer.BuildAprFlows();
        // One more flow than the example has payments: the leading advance, negative, then each
        // payment in order.
        ASSERT_EQ(flows.size(), e.flows.size() + 1) << e.name;
        EXPECT_DOUBLE_EQ(flows[0].Amount, -e.amount) << e.name;
        for (std::size_t k = 0; k < e.flows.size(); ++k) {
            EXPECT_DOUBLE_EQ(flows[k + 1].Amount, e.flows[k]) << e.name << " payment " << k + 1;
        }
        // The APR must match the example's own solution to 1e-9, and also the published figure
        // once both are rounded to two decimals.
        const double apr = static_cast<double>(f.buffer.DeriveApr());
        EXPECT_NEAR(apr, e.solved, 1e-9) << e.name;
        EXPECT_EQ(Decimals(apr, 2), Decimals(e.published, 2)) << e.name;

        // The statement's boxes: everything paid, and as finance charge what that adds to the
        // amount financed, whatever interest the schedule's own rate came to.
        const double paid = std::accumulate(e.flows.begin(), e.flows.end(), 0.0);
        // The totals are checked against the sum of the example's payments, not against the
        // interest of the schedule's rows.
        const AprDisclosureFigures figures = f.buffer.MakeDisclosureFigures();
        EXPECT_NEAR(figures.TotalOfPayments, paid, 1e-9) << e.name;
        EXPECT_NEAR(figures.FinanceCharge, paid - e.amount, 1e-9) << e.name;
        EXPECT_NEAR(f.buffer.MakeAprDetail().TotalFinanceCharge, paid - e.amount, 1e-9) << e.name;
    }
}

TEST(AppendixJ, TheTwelveExamplesThroughTheCommandLine) {
    for (const AppendixJExample& e : AppendixJExamples()) {
        std::vector<std::string> arguments = {"amort"};
        // The loan words and then the edit words become one argument list, so the command line
        // sees the same input as the calculator test.
        for (std::vector<std::string> words : {AppendixJLoanWords(e), AppendixJEditWords(e)}) {
            arguments.insert(arguments.end(), words.begin(), words.end());
        }
        arguments.push_back("--apr");
        std::ostringstream out;
        std::ostringstream err;
        const int code = cli::RunQuarvexCalc(
            arguments, out, err, [](const std::string&) { return std::optional<std::string>(); });
        ASSERT_EQ(code, 0) << e.name << ": " << err.str();
        const std::string prompt = "Disclosed Rate (APR) (%):";
        const auto at = out.str().find(prompt);
        ASSERT_NE(at, std::string::npos) << e.name;
        // The figure is read from the text right after the prompt; stod skips the spaces before
        // it. It is compared at four decimals to the solved rate and at two to the published one.
        const double shown = std::stod(out.str().substr(at + prompt.size()));
        EXPECT_EQ(Decimals(shown, 4), Decimals(e.solved, 4)) << e.name;
        EXPECT_EQ(Decimals(shown, 2), Decimals(e.published, 2)) << e.name;
    }
}

} // namespace
} // namespace quarvex::amortization::testing
