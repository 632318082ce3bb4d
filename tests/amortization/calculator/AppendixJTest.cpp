// The worked examples of Regulation Z, Appendix J (c)(1) to (c)(5), entered as a user enters
// them: the loan, its rate solved from its payments or given, and the odd first and final
// payments typed into their rows. The published APRs are to two decimals; the APRs to many
// decimals are our own solution of the regulation's equation apart from the program.
#include "AmortCalcTestSupport.h"
#include "amortization/editing/RowEdits.h"
#include "cli/CalcCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>
#include <vector>

namespace quarvex::amortization::testing {
namespace {

struct Example {
    const char* name;
    const char* loan;  // the calculator's fields and settings
    const char* edits; // row edits, as the command line writes them
    double advance;
    std::vector<double> payments; // the regulation's payments, in order
    double published;
    double solved;
};

std::vector<double> Repeat(std::vector<std::pair<double, int>> groups) {
    std::vector<double> payments;
    for (const auto& [amount, count] : groups) {
        payments.insert(payments.end(), static_cast<std::size_t>(count), amount);
    }
    return payments;
}

// Odd-days interest is not charged separately (the regulation's payments carry it), and a
// short first period is not reduced: the rows pay the payments as the regulation has them.
const std::vector<Example>& Examples() {
    static const std::vector<Example> examples = {
        {"(c)(1)(i)",
         "PV=5000 NumPmts=24 Rate=0 Pmt=230 OrgDate=1978-01-10 FirstPmtDate=1978-02-10 "
         "AdjustLastMthd=2",
         "Row.24.Pmt=230", 5000, Repeat({{230, 24}}), 9.69, 9.6857080622808},
        {"(c)(1)(ii)",
         "PV=6000 NumPmts=36 Rate=0 Pmt=200 OrgDate=1978-02-10 FirstPmtDate=1978-04-01",
         "Row.36.Pmt=200", 6000, Repeat({{200, 36}}), 11.82, 11.816508290826},
        {"(c)(1)(iii)",
         "PV=5000 NumPmts=24 Rate=0 Pmt=219.17 PYR=Twice_Monthly CmpPYR=Twice_Monthly "
         "TwiceMonthly=1 "
         "OrgDate=1978-02-23 FirstPmtDate=1978-03-01",
         "Row.24.Pmt=219.17", 5000, Repeat({{219.17, 24}}), 10.34, 10.337902911127},
        {"(c)(1)(iv)",
         "PV=10000 NumPmts=40 Rate=0 Pmt=385 PYR=Quarterly CmpPYR=Quarterly "
         "OrgDate=1978-05-23 FirstPmtDate=1978-10-01",
         "Row.40.Pmt=385", 10000, Repeat({{385, 40}}), 8.97, 8.970769647801},
        {"(c)(1)(v)",
         "PV=500 NumPmts=30 Rate=0 Pmt=17.60 PYR=Weekly CmpPYR=Weekly OrgDate=1978-03-20 "
         "FirstPmtDate=1978-04-21",
         "Row.30.Pmt=17.60", 500, Repeat({{17.60, 30}}), 14.96, 14.962222692846},
        {"(c)(2)(i)",
         "PV=5000 NumPmts=24 Rate=0 Pmt=230 OrgDate=1978-01-10 FirstPmtDate=1978-02-10",
         "Row.1.Pmt=250 Row.24.Pmt=230", 5000, Repeat({{250, 1}, {230, 23}}), 10.08,
         10.082890027187},
        {"(c)(2)(ii)",
         "PV=400 NumPmts=12 Rate=0 Pmt=38.31 PYR=Every_4_Weeks CmpPYR=Every_4_Weeks "
         "OrgDate=1978-03-18 FirstPmtDate=1978-04-20",
         "Row.1.Pmt=39.50 Row.12.Pmt=38.31", 400, Repeat({{39.50, 1}, {38.31, 11}}), 28.50,
         28.497939851898},
        {"(c)(3)(i)",
         "PV=5000 NumPmts=24 Rate=0 Pmt=230 OrgDate=1978-01-10 FirstPmtDate=1978-02-10",
         "Row.24.Pmt=280", 5000, Repeat({{230, 23}, {280, 1}}), 10.50, 10.500468857866},
        {"(c)(3)(ii)",
         "PV=200 NumPmts=20 Rate=11.5 Pmt=9.50 PYR=BiWeekly CmpPYR=BiWeekly "
         "OrgDate=1978-04-03 FirstPmtDate=1978-04-11",
         "Row.20.Pmt=30", 200, Repeat({{9.50, 19}, {30, 1}}), 12.22, 12.224856542132},
        {"(c)(4)(i)",
         "PV=5000 NumPmts=24 Rate=0 Pmt=230 OrgDate=1978-01-10 FirstPmtDate=1978-02-10",
         "Row.1.Pmt=250 Row.24.Pmt=280", 5000, Repeat({{250, 1}, {230, 22}, {280, 1}}), 10.90,
         10.895548703471},
        {"(c)(4)(ii)",
         "PV=8000 NumPmts=20 Rate=7.25 Pmt=465 PYR=BiMonthly CmpPYR=BiMonthly "
         "OrgDate=1978-01-10 FirstPmtDate=1978-03-01",
         "Row.1.Pmt=449.36 Row.20.Pmt=200", 8000, Repeat({{449.36, 1}, {465, 18}, {200, 1}}), 7.30,
         7.3017651592386},
        {"(c)(5)(i)",
         "PV=1000 NumPmts=1 Rate=11 Pmt=1080 PYR=Daily CmpPYR=Daily OrgDate=1978-01-03 "
         "FirstPmtDate=1978-09-15",
         "Row.1.Pmt=1080", 1000, Repeat({{1080, 1}}), 11.45, 11.450980392157},
    };
    return examples;
}

const char* kCommon = "ForcePmtCalc=no LongInterestPmtMthd=0 ShortInterestPmtMthd=0 ";

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        for (char& c : word) {
            c = c == '_' ? ' ' : c; // list entries with blanks: Every_4_Weeks
        }
        words.push_back(word);
    }
    return words;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

TEST(AppendixJ, TheTwelveExamplesThroughTheCalculator) {
    for (const Example& e : Examples()) {
        AmortFixture f;
        for (const std::string& word : Words(std::string(kCommon) + e.loan)) {
            const auto equals = word.find('=');
            const std::string name = word.substr(0, equals);
            if (!f.buffer.TakeArgument(name, word.substr(equals + 1))) {
                AmortFixture::SetField(f.buffer, name, word.substr(equals + 1));
            }
        }
        f.buffer.Calculate();
        for (const std::string& word : Words(e.edits)) {
            const auto equals = word.find('=');
            const auto edit =
                editing::ParseRowEdit(word.substr(0, equals), word.substr(equals + 1));
            ASSERT_TRUE(edit.has_value()) << word;
            editing::ApplyRowEdit(f.buffer.EditableSchedule(), *edit);
        }
        f.buffer.Recalc();

        // The rows pay the regulation's payments, the typed ones included.
        const auto& flows = f.buffer.BuildAprFlows();
        ASSERT_EQ(flows.size(), e.payments.size() + 1) << e.name;
        EXPECT_DOUBLE_EQ(flows[0].Amount, -e.advance) << e.name;
        for (std::size_t k = 0; k < e.payments.size(); ++k) {
            EXPECT_DOUBLE_EQ(flows[k + 1].Amount, e.payments[k]) << e.name << " payment " << k + 1;
        }
        const double apr = static_cast<double>(f.buffer.DeriveApr());
        EXPECT_NEAR(apr, e.solved, 1e-9) << e.name;
        EXPECT_EQ(std::round(apr * 100) / 100, e.published) << e.name;

        // The statement's boxes: everything paid, and the finance charge what it adds to the
        // amount financed, whatever the schedule's own interest came to.
        const double paid = std::accumulate(e.payments.begin(), e.payments.end(), 0.0);
        const AprDisclosureFigures figures = f.buffer.MakeDisclosureFigures();
        EXPECT_NEAR(figures.TotalOfPayments, paid, 1e-9) << e.name;
        EXPECT_NEAR(figures.FinanceCharge, paid - e.advance, 1e-9) << e.name;
        EXPECT_NEAR(f.buffer.MakeAprDetail().TotalFinanceCharge, paid - e.advance, 1e-9) << e.name;
    }
}

TEST(AppendixJ, TheTwelveExamplesThroughTheCommandLine) {
    for (const Example& e : Examples()) {
        std::vector<std::string> arguments = {"amort"};
        for (std::string& word : Words(std::string(kCommon) + e.loan + " " + e.edits)) {
            arguments.push_back(std::move(word));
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
        const double shown = std::stod(out.str().substr(at + prompt.size()));
        EXPECT_EQ(Fixed(shown, 4), Fixed(e.solved, 4)) << e.name;
        EXPECT_EQ(Fixed(shown, 2), Fixed(e.published, 2)) << e.name;
    }
}

} // namespace
} // namespace quarvex::amortization::testing
