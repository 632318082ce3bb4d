/*
 * Renders the lease-versus-buy flows as fixed-width text lines: a year heading, the purchase rows,
 * the lease rows, then a legend. Each TableRow points into the analysis's PurchaseFlows or
 * LeaseFlows, so the row lists are only usable while those objects live. AppendRows turns rows
 * into a 36-character label followed by one 13-character amount per year.
 */
#include "specialized/leasebuy/calculator/CashFlowTable.h"

#include "framework/report/Format.h"

namespace quarvex::engines {

namespace {

// Label and Amount repeat these widths in their format strings, so changing a width means changing
// both places.
constexpr int kLabelWidth = 36;
constexpr int kColumnWidth = 13;

// One line of the report: a label and, for rows of figures, their yearly amounts; a total
// of the whole analysis stands in the first column only.
struct TableRow {
    // A row with neither amounts nor single is a caption or blank line; underlined puts a rule
    // line above it.
    const char* label;
    const Yearly* amounts = nullptr;
    bool underlined = false;
    const double* single = nullptr;
};

std::string Label(const char* label, const masks::NumberConventions& conventions) {
    return report::Format("%-36s", {std::string(label)}, conventions);
}

std::string Amount(double value, const masks::NumberConventions& conventions) {
    return report::Format("%13.0m", {value}, conventions);
}

// The list order is the printed order. Rows given only a label print as headings.
std::vector<TableRow> PurchaseRows(const PurchaseFlows& p) {
    return {
        {"Adjusted Basis:", &p.adjustedBasis},
        {"ADJUSTMENTS TO"},
        {"TAXABLE INCOME"},
        {"Property Tax Deduction:", &p.propertyTaxDeduction},
        {"Depreciation Deduction:", &p.depreciationDeduction},
        {"Interest Deduction:", &p.interestDeduction},
        {"Section 179 Deduction:", &p.section179Deduction},
        {"Sales Tax Amount:", &p.salesTaxDeduction},
        {"Total Finance Deductions:", &p.totalDeductions, true},
        {""},
        {"PURCHASE SIDE CASH FLOWS"},
        {"Downpayment:", &p.downPayment},
        {"Sales Tax Paid:", &p.salesTaxPaid},
        {"Tax Savings (+/-) from Deductions:", &p.taxSavings},
        {"Loan Payments:", &p.loanPayments},
        {"Property Tax Payments:", &p.propertyTaxPayments},
        {"Proceeds from Sale:", &p.proceedsFromSale},
        {"Loan Payoff:", &p.loanPayoff},
        {"Tax Savings (+/-) from Sale:", &p.taxOnSale},
        {"Total Finance Cash Flow:", &p.total, true},
        {"Estimated Finance Cost:", nullptr, true, &p.cost},
        {"Present Value of Cost:", nullptr, true, &p.presentValue},
    };
}

// Laid out like the purchase list, with extra rows for the refundable deposit and the option
// price.
std::vector<TableRow> LeaseRows(const LeaseFlows& l) {
    return {
        {"Lease Inclusion Amount:", &l.inclusionAmount},
        {"ADJUSTMENTS TO"},
        {"TAXABLE INCOME"},
        {"Lease Deposit Deduction:", &l.acquisitionDeduction},
        {"Lease Payments Deduction:", &l.paymentsDeduction},
        {"Sales Tax Deduction:", &l.salesTaxDeduction},
        {"Lease Inclusion Income:", &l.inclusionIncome},
        {"Property Tax Deduction:", &l.propertyTaxDeduction},
        {"Misc. Annual Expense Deduction:", &l.miscExpenseDeduction},
        {"End-of-Lease Expense Deduction:", &l.endOfLeaseDeduction},
        {"Total Lease Deductions:", &l.totalDeductions, true},
        {""},
        {"LEASE SIDE CASH FLOWS"},
        {"Tax Savings (+/-) from Deductions:", &l.taxSavings},
        {"Lease Payments:", &l.payments},
        {"Refundable Deposit:", &l.refundableDeposit},
        {"Non-refundable Deposit:", &l.acquisitionCosts},
        {"Sales Tax on Lease:", &l.salesTax},
        {"Property Tax:", &l.propertyTax},
        {"Misc. Annual Lease Expense:", &l.miscExpense},
        {"End-of-Lease Expense:", &l.endOfLeaseExpense},
        {"Proceeds from sale:", &l.proceedsFromSale},
        {"Lease Option Price:", &l.optionPrice},
        {"Tax Savings (+/-) from Sale:", &l.taxOnSale},
        {"Total Lease Cash Flow:", &l.total, true},
        {"Estimated Lease Cost:", nullptr, true, &l.cost},
        {"Present Value of Cost:", nullptr, true, &l.presentValue},
    };
}

void AppendRows(std::vector<std::string>& lines, const std::vector<TableRow>& rows,
                std::size_t columns, const masks::NumberConventions& conventions) {
    // The rule starts under the first amount column and spans every year column. For example, 3
    // columns give 36 spaces and then 39 underscores.
    const std::string rule =
        std::string(kLabelWidth, ' ') + std::string(columns * kColumnWidth, '_');
    for (const TableRow& row : rows) {
        if (row.underlined) {
            lines.push_back(rule);
        }
        std::string line = Label(row.label, conventions);
        if (row.amounts) {
            // One column per entry of the row. The heading and the rule instead use `columns`,
            // which comes from the grid.
            for (const double amount : *row.amounts) {
                line += Amount(amount, conventions);
            }
        } else if (row.single) {
            line += Amount(*row.single, conventions);
        }
        // Trailing spaces from the padded label are trimmed, so a label-only row ends at its text
        // and an empty label yields an empty line.
        const auto end = line.find_last_not_of(' ');
        line.resize(end == std::string::npos ? 0 : end + 1);
        lines.push_back(line);
    }
}

} // namespace

int CashFlowTableWidth(int lastYear) {
    // For example, last year 3 gives 36 + 4 × 13 = 88 characters, with columns for years 0 through
    // 3.
    return kLabelWidth + (lastYear + 1) * kColumnWidth;
}

std::vector<std::string> CashFlowTableLines(const coLeaseBuy& analysis,
                                            const masks::NumberConventions& conventions) {
    // Year 0 is the starting column, hence LastYear() + 1.
    const std::size_t columns = static_cast<std::size_t>(analysis.Grid().LastYear()) + 1;
    std::string heading = Label("Year:", conventions);
    for (std::size_t year = 0; year < columns; ++year) {
        heading += report::Format("%13d", {static_cast<std::int64_t>(year)}, conventions);
    }
    // A blank line follows the heading, and another separates the purchase and lease blocks.
    std::vector<std::string> lines = {heading, ""};
    AppendRows(lines, PurchaseRows(analysis.Purchase()), columns, conventions);
    lines.emplace_back();
    AppendRows(lines, LeaseRows(analysis.Lease()), columns, conventions);
    lines.emplace_back();
    lines.emplace_back("() indicates outflow");
    return lines;
}

} // namespace quarvex::engines
