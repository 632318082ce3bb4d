#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The worked examples of Regulation Z, Appendix J (c)(1) to (c)(5), as a user enters them in
// the amortization calculator: the loan, its rate solved from its payments (rate 0) or given,
// and the odd first and final payments typed into their rows. Odd-days interest is not
// charged on its own (the regulation's payments carry it) and a short first period does not
// reduce the first payment, so that the rows pay the regulation's payments. The published APRs
// are to two decimals; the APRs to many decimals are our own solution of the regulation's
// equation at 40 digits, apart from the program.
namespace quarvex::amortization::testing {

struct AppendixJExample {
    const char* name;
    double amount;
    int payments;
    const char* rate;  // as typed: "0" to have it solved
    double payment;    // the regular payment
    const char* org;   // YYYY-MM-DD
    const char* first; // YYYY-MM-DD
    int period;        // index of the payment period; compounding at the same frequency
    int twiceMonthly;  // "Twice Monthly Days?:" code
    int adjustLast;    // "Last Period Adjusting Method?:" code
    std::vector<std::pair<int, double>> typed; // row, payment typed into it
    std::vector<double> flows;                 // the regulation's payments, in order
    double published;
    double solved;
};

inline std::vector<double> AppendixJPayments(std::vector<std::pair<double, int>> groups) {
    std::vector<double> payments;
    for (const auto& [amount, count] : groups) {
        payments.insert(payments.end(), static_cast<std::size_t>(count), amount);
    }
    return payments;
}

// Payment period indices: 0 Daily, 1 Weekly, 2 BiWeekly, 3 Twice Monthly, 4 Every 4 Weeks,
// 5 Monthly, 6 BiMonthly, 7 Quarterly.
inline const std::vector<AppendixJExample>& AppendixJExamples() {
    using P = std::vector<std::pair<double, int>>;
    static const std::vector<AppendixJExample> examples = {
        {"(c)(1)(i) monthly, regular first period",
         5000,
         24,
         "0",
         230,
         "1978-01-10",
         "1978-02-10",
         5,
         0,
         2,
         {{24, 230}},
         AppendixJPayments(P{{230, 24}}),
         9.69,
         9.6857080622808},
        {"(c)(1)(ii) monthly, long first period",
         6000,
         36,
         "0",
         200,
         "1978-02-10",
         "1978-04-01",
         5,
         0,
         1,
         {{36, 200}},
         AppendixJPayments(P{{200, 36}}),
         11.82,
         11.816508290826},
        {"(c)(1)(iii) semimonthly, short first period",
         5000,
         24,
         "0",
         219.17,
         "1978-02-23",
         "1978-03-01",
         3,
         1,
         1,
         {{24, 219.17}},
         AppendixJPayments(P{{219.17, 24}}),
         10.34,
         10.337902911127},
        {"(c)(1)(iv) quarterly, long first period",
         10000,
         40,
         "0",
         385,
         "1978-05-23",
         "1978-10-01",
         7,
         0,
         1,
         {{40, 385}},
         AppendixJPayments(P{{385, 40}}),
         8.97,
         8.970769647801},
        {"(c)(1)(v) weekly, long first period",
         500,
         30,
         "0",
         17.60,
         "1978-03-20",
         "1978-04-21",
         1,
         0,
         1,
         {{30, 17.60}},
         AppendixJPayments(P{{17.60, 30}}),
         14.96,
         14.962222692846},
        {"(c)(2)(i) monthly, odd first payment",
         5000,
         24,
         "0",
         230,
         "1978-01-10",
         "1978-02-10",
         5,
         0,
         1,
         {{1, 250}, {24, 230}},
         AppendixJPayments(P{{250, 1}, {230, 23}}),
         10.08,
         10.082890027187},
        {"(c)(2)(ii) every 4 weeks, long first period, odd first payment",
         400,
         12,
         "0",
         38.31,
         "1978-03-18",
         "1978-04-20",
         4,
         0,
         1,
         {{1, 39.50}, {12, 38.31}},
         AppendixJPayments(P{{39.50, 1}, {38.31, 11}}),
         28.50,
         28.497939851898},
        {"(c)(3)(i) monthly, odd final payment",
         5000,
         24,
         "0",
         230,
         "1978-01-10",
         "1978-02-10",
         5,
         0,
         1,
         {{24, 280}},
         AppendixJPayments(P{{230, 23}, {280, 1}}),
         10.50,
         10.500468857866},
        {"(c)(3)(ii) every 2 weeks, short first period, odd final payment",
         200,
         20,
         "11.5",
         9.50,
         "1978-04-03",
         "1978-04-11",
         2,
         0,
         1,
         {{20, 30}},
         AppendixJPayments(P{{9.50, 19}, {30, 1}}),
         12.22,
         12.224856542132},
        {"(c)(4)(i) monthly, odd first and final payments",
         5000,
         24,
         "0",
         230,
         "1978-01-10",
         "1978-02-10",
         5,
         0,
         1,
         {{1, 250}, {24, 280}},
         AppendixJPayments(P{{250, 1}, {230, 22}, {280, 1}}),
         10.90,
         10.895548703471},
        {"(c)(4)(ii) every 2 months, short first period, odd first and final payments",
         8000,
         20,
         "7.25",
         465,
         "1978-01-10",
         "1978-03-01",
         6,
         0,
         1,
         {{1, 449.36}, {20, 200}},
         AppendixJPayments(P{{449.36, 1}, {465, 18}, {200, 1}}),
         7.30,
         7.3017651592386},
        {"(c)(5)(i) one payment 255 days after the advance",
         1000,
         1,
         "11",
         1080,
         "1978-01-03",
         "1978-09-15",
         0,
         0,
         1,
         {{1, 1080}},
         AppendixJPayments(P{{1080, 1}}),
         11.45,
         11.450980392157},
    };
    return examples;
}

inline std::string AppendixJAmount(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// The loan as command-line words (lists by index), without the typed payments.
inline std::vector<std::string> AppendixJLoanWords(const AppendixJExample& e) {
    return {"PV=" + AppendixJAmount(e.amount),
            "NumPmts=" + std::to_string(e.payments),
            std::string("Rate=") + e.rate,
            "Pmt=" + AppendixJAmount(e.payment),
            std::string("OrgDate=") + e.org,
            std::string("FirstPmtDate=") + e.first,
            "PYR=" + std::to_string(e.period),
            "CmpPYR=" + std::to_string(e.period + 1),
            "TwiceMonthly=" + std::to_string(e.twiceMonthly),
            "AdjustLastMthd=" + std::to_string(e.adjustLast),
            "ForcePmtCalc=no",
            "LongInterestPmtMthd=0",
            "ShortInterestPmtMthd=0"};
}

// The typed payments as command-line words: "Row.24.Pmt=280.00".
inline std::vector<std::string> AppendixJEditWords(const AppendixJExample& e) {
    std::vector<std::string> words;
    for (const auto& [row, payment] : e.typed) {
        words.push_back("Row." + std::to_string(row) + ".Pmt=" + AppendixJAmount(payment));
    }
    return words;
}

inline std::string Decimals(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace quarvex::amortization::testing
