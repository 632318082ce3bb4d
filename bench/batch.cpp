// Goals, each as a ratio to a bare loop run in the same program, one thread: a portfolio of
// thirty-year monthly loans through the case runner as a batch runs it (each loan its own
// calculator opened as the window opens, its payment solved and optimised as the calculator
// does by default, the APR derived, the output line written) at no more than 20 times a bare
// loop that solves the same payments by the closed form, works out every row to the cent and
// writes one line a loan (the payment optimisation tries about a dozen payments, each a
// schedule of its own); with every schedule row written as the batch writes it, no more than
// 8 times the bare loop writing the same rows.
#include "InterleavedRatio.h"

#include "catalog/Catalog.h"
#include "cli/CaseRunner.h"
#include "cli/batch/OutcomeLines.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace quarvex;
using namespace quarvex::cli;

constexpr int kLoans = 50;

struct Loan {
    double amount;
    double rate; // annual, %
};

std::vector<Loan> Portfolio() {
    std::vector<Loan> loans;
    for (int i = 0; i < kLoans; ++i) {
        loans.push_back({50000 + 9000.0 * i, 3 + 0.125 * (i % 48)});
    }
    return loans;
}

void AppendMoney(std::string& out, double value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    out.append(text, end.ptr);
}

double Cents(double value) {
    return std::round(value * 100) / 100;
}

// The bare loop: the payment by the closed form, 360 rows of interest, principal and balance
// to the cent (the last row taking what is left), one line a loan or a line a row.
void BareLoans(const std::vector<Loan>& loans, bool rows, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < loans.size(); ++i) {
        const double rate = loans[i].rate / 1200;
        const double pmt = Cents(loans[i].amount * rate / (1 - std::pow(1 + rate, -360)));
        double balance = loans[i].amount;
        double interestTotal = 0;
        double payment = pmt;
        for (int n = 1; n <= 360; ++n) {
            const double interest = Cents(balance * rate);
            payment = n == 360 ? balance + interest : pmt;
            balance = Cents(balance - (payment - interest));
            interestTotal += interest;
            if (rows) {
                out += std::to_string(i);
                out += ',';
                out += std::to_string(n);
                for (const double figure : {payment, interest, payment - interest, balance}) {
                    out += ',';
                    AppendMoney(out, figure);
                }
                out += '\n';
            }
        }
        out += std::to_string(i);
        for (const double figure : {pmt, interestTotal, payment}) {
            out += ',';
            AppendMoney(out, figure);
        }
        out += '\n';
    }
}

struct Runner {
    explicit Runner(bool rows)
        : runner(*calculators::FindCalculator("amort"),
                 {.today = dates::DMYToDayNumber(1, 1, 2024), .rows = rows},
                 [](const std::string&) { return std::nullopt; }),
          services(runner), lines(runner, batch::Format::Csv), pv(ReadName(runner.Names(), "PV")),
          rate(ReadName(runner.Names(), "Rate")), numPmts(ReadName(runner.Names(), "NumPmts")),
          pmt(ReadName(runner.Names(), "Pmt")), orgDate(ReadName(runner.Names(), "OrgDate")),
          firstPmtDate(ReadName(runner.Names(), "FirstPmtDate")) {}

    void Run(const std::vector<Loan>& loans, std::string& out, std::string& rowsOut) {
        out.clear();
        rowsOut.clear();
        for (std::size_t i = 0; i < loans.size(); ++i) {
            const CaseRequest requests[] = {
                ReadValue(pv, std::to_string(loans[i].amount)),
                ReadValue(numPmts, "360"),
                ReadValue(rate, std::to_string(loans[i].rate)),
                ReadValue(pmt, "0"),
                ReadValue(orgDate, "2024-01-01"),
                ReadValue(firstPmtDate, "2024-02-01"),
            };
            const CaseOutcome outcome = runner.Run(requests, services);
            const batch::CaseId id{std::to_string(i), true};
            lines.AppendLine(out, id, outcome);
            if (runner.Options().rows) {
                lines.AppendRows(rowsOut, id, outcome);
            }
        }
    }

    CaseRunner runner;
    CaseServices services;
    batch::OutcomeLines lines;
    NameTarget pv, rate, numPmts, pmt, orgDate, firstPmtDate;
};

void Portfolio(benchmark::State& state, bool rows) {
    const std::vector<Loan> loans = Portfolio();
    Runner runner(rows);
    std::string bare;
    std::string out;
    std::string rowsOut;
    runner.Run(loans, out, rowsOut);
    if (out.find(",error,") != std::string::npos) {
        state.SkipWithError("a loan of the portfolio failed");
        return;
    }
    bench::RunInterleaved(
        state, 1, [&](int) { BareLoans(loans, rows, bare); },
        [&](int) { runner.Run(loans, out, rowsOut); });
    state.counters["loans"] = kLoans;
    state.counters["bytes_per_loan"] = static_cast<double>(out.size() + rowsOut.size()) / kLoans;
}

void PortfolioResultsOnly(benchmark::State& state) {
    Portfolio(state, false);
}
BENCHMARK(PortfolioResultsOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

void PortfolioEveryRow(benchmark::State& state) {
    Portfolio(state, true);
}
BENCHMARK(PortfolioEveryRow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
