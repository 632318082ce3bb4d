/*
 * Tests run the advisors' command line through cli::RunCli with argument vectors and check the
 * exit code, stdout and stderr text for the lease-or-buy, loan comparison, refinance and rental
 * advisors. A shared cash case is copied and extended by With for each variant. The tests cover
 * the plain narrative against the --more table, the 0 to 100 limit on percentages, refusal
 * messages, and --save/--load round trips into a temporary directory. The last tests drive
 * TcbLoanComp and TcbadvLeaseBuy directly through a BufferFixture, calling InitData and
 * InitOptions before setting defaults or calculating.
 */
#include "catalog/Catalog.h"
#include "cli/CliRun.h"
#include "specialized/leasebuy/calculator/TcbLoanComp.h"
#include "specialized/leasebuy/calculator/TcbadvLeaseBuy.h"
#include "support/AdvisorExamples.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarvex::engines {
namespace {

using framework::Choice;

const std::vector<std::string> kCashCase = {
    "leasebuy",        "Asset=Delivery Van", "Price=30000",  "DownPayment=5000",  "LoanRate=12",
    "PurchasePmts=60", "LeasePmt=600",       "LeasePmts=36", "OptionPrice=20000", "Life=5"};

// The vector is taken by value, so kCashCase and the other base lists stay unchanged; the extra
// arguments go after the base ones, in the order given.
std::vector<std::string> With(std::vector<std::string> arguments,
                              std::initializer_list<std::string> more) {
    arguments.insert(arguments.end(), more);
    return arguments;
}

TEST(AdvisorCommandLine, LeaseBuyPrintsTheNarrativeAndWithMoreTheTable) {
    const auto plain = cli::RunCli(kCashCase);
    ASSERT_EQ(plain.code, 0) << plain.err;
    // 11 520 is the 200 % declining balance basis after three years: 30 000 less 6 000, less 9
    // 600, less half of 5 760.
    EXPECT_NE(plain.out.find("Estimated resale value at end of financing?:        $11,520.00\n"),
              std::string::npos)
        << plain.out;
    // 3 713.69 = 25 313.69 - 21 600. The expected text ends in "All\n" because the narrative wraps
    // its lines there.
    EXPECT_NE(plain.out.find("financing will cost $3,713.69 more than leasing ($25,313.69 vs. "
                             "$21,600.00). All\n"),
              std::string::npos)
        << plain.out;
    // The table's legend appears only with --more, so the plain run must not print it.
    EXPECT_EQ(plain.out.find("() indicates outflow"), std::string::npos);

    const auto more = cli::RunCli(With(kCashCase, {"--more"}));
    ASSERT_EQ(more.code, 0) << more.err;
    // One column per year: the start and three years.
    EXPECT_NE(more.out.find("Total Finance Cash Flow:                 ($5,000)     ($6,673)     "
                            "($6,673)     ($6,967)\n"),
              std::string::npos)
        << more.out;
    // With no discount rate, the present value of the lease is the plain sum of 36 payments of
    // 600.
    EXPECT_NE(more.out.find("Present Value of Cost:                  ($21,600)\n"),
              std::string::npos);
    EXPECT_NE(more.out.find("() indicates outflow\n"), std::string::npos);
}

TEST(AdvisorCommandLine, LeaseSalesTaxPaidLastIsPaidAndDeductedInTheLastYear) {
    // The cash case for a business at 30 % tax and an 8 % discount rate, with 6 % sales tax
    // on the lease paid last: 1 800 paid and deducted in year 3. The lease's flows are -5 040
    // a year and -6 300 in the last, worth 13 988.80 today (the plain lease 12 988.57 and the
    // tax 1 260 / 1.08^3 = 1 000.23, computed with the closed forms).
    const auto run = cli::RunCli(With(kCashCase, {"BusinessUse=100", "TaxRate=30", "DiscountRate=8",
                                                  "LeaseSalesTax=6", "TaxWhen=Last", "--more"}));
    ASSERT_EQ(run.code, 0) << run.err;
    // Each line is searched for on its own, so their order is not checked. The last entry spans a
    // narrative line break. Year 3 is -7 200 + 2 160 of tax savings - 1 800 of tax + 540 for its
    // deduction = -6 300.
    for (const char* line :
         {"Sales Tax Deduction:                           $0           $0           $0       "
          "$1,800\n",
          "Sales Tax on Lease:                            $0           $0           $0     "
          "($1,800)\n",
          "Total Lease Cash Flow:                         $0     ($5,040)     ($5,040)     "
          "($6,300)\n",
          "Present Value of Cost:                  ($13,989)\n", "that\nequals $13,988.80."}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
}

// A share of a whole takes 0 to 100, 100 included: a business deducts all its interest.
// Above 100 (or below 0) the calculation is refused naming the field.
TEST(AdvisorCommandLine, PercentagesOfTheAdvisorsTakeAHundred) {
    // arguments is the base run, field the name typed after it, and caption the text the refusal
    // message starts with.
    struct Case {
        std::vector<std::string> arguments;
        std::string field;
        std::string caption;
    };
    // The refinance example comes from the support helpers; its TaxBracket caption has no "(%)"
    // suffix, so the expected message follows the caption exactly.
    const std::vector<std::string> refinance = testing::RefinanceExampleArguments();
    const Case cases[] = {
        {kCashCase, "BusinessUse", "Percentage used for business? (%)"},
        {kCashCase, "TaxRate", "Marginal tax rate on ordinary income? (%)"},
        {kCashCase, "SaleTaxRate", "Marginal tax rate on sale of asset? (%)"},
        {kCashCase, "IntDeductible", "Percent of interest that is deductible? (%)"},
        {refinance, "TaxBracket", "Projected Tax Bracket?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // --json is used so the stored value can be read back as "Field": 100, which shows that
        // 100 is accepted unchanged rather than clipped or refused.
        const auto whole = cli::RunCli(With(c.arguments, {c.field + "=100", "--json"}));
        EXPECT_EQ(whole.code, 0) << whole.err;
        EXPECT_NE(whole.out.find("\"" + c.field + "\": 100,"), std::string::npos) << whole.out;
        // 101 is just above the limit; the whole of stderr must equal the message, with nothing
        // else printed.
        const auto over = cli::RunCli(With(c.arguments, {c.field + "=101"}));
        EXPECT_EQ(over.code, 1);
        EXPECT_EQ(over.err, c.caption + " takes a percentage from 0 to 100.\n");
    }
}

TEST(AdvisorCommandLine, RefusalsAreTheAdvisorsMessages) {
    // The cash case leaves the purchase frequency unset, so a quarterly lease makes the two
    // frequencies differ.
    const auto frequency = cli::RunCli(With(kCashCase, {"LeasePYR=Quarterly"}));
    EXPECT_EQ(frequency.code, 1);
    EXPECT_NE(frequency.err.find("Purchase and Lease frequency must be equal."), std::string::npos)
        << frequency.err;
    const auto noLease = cli::RunCli(With(kCashCase, {"LeasePmts=0"}));
    EXPECT_EQ(noLease.code, 1);
    EXPECT_NE(noLease.err.find("Number of lease payment periods can't be Zero."), std::string::npos)
        << noLease.err;
    // No YearsUntilSale is given, and the refusal reports it as 0.
    const auto noSale = cli::RunCli(
        {"loancomp", "Amount1=1000", "Amount2=1000", "Term1=12", "Term2=12", "Rate1=5", "Rate2=5"});
    EXPECT_EQ(noSale.code, 1);
    EXPECT_NE(noSale.err.find("Property sold after can't be 0."), std::string::npos) << noSale.err;
}

TEST(AdvisorCommandLine, FilesRoundTripThroughSaveAndLoad) {
    testing::TempDirectory folder;
    const std::string lease = (folder / "van.lb").string();
    // TaxRate=30 differs from the cash case, so reading it back shows that the file, not the base
    // arguments, supplied it.
    ASSERT_EQ(cli::RunCli(With(kCashCase, {"TaxRate=30", "--save", lease})).code, 0);
    const auto loadedLease = cli::RunCli({"leasebuy", "--load", lease, "--json"});
    ASSERT_EQ(loadedLease.code, 0) << loadedLease.err;
    EXPECT_NE(loadedLease.out.find("\"TaxRate\": 30"), std::string::npos) << loadedLease.out;
    // The loaded Asset is empty although "Delivery Van" was saved, so the asset name is not among
    // the values the file restores.
    EXPECT_NE(loadedLease.out.find("\"Asset\": \"\""), std::string::npos) << loadedLease.out;

    const std::string loans = (folder / "loans.lcm").string();
    ASSERT_EQ(
        cli::RunCli({"loancomp", "Amount1=1000", "Amount2=2000", "Term1=12", "Term2=24", "Rate1=5",
                     "Rate2=6", "YearsUntilSale=1", "PointsHow2=Amortized", "--save", loans})
            .code,
        0);
    const auto loadedLoans = cli::RunCli({"loancomp", "--load", loans, "--json"});
    ASSERT_EQ(loadedLoans.code, 0) << loadedLoans.err;
    // Choice fields appear in JSON as an index and its text; "Amortized" is index 1.
    EXPECT_NE(loadedLoans.out.find("\"PointsHow2\": {\"index\": 1, \"text\": \"Amortized\"}"),
              std::string::npos)
        << loadedLoans.out;
    // A lease file loaded by the loan comparison must fail. Only a non-zero code is required,
    // together with the "Version Mismatch" text.
    const auto wrongKind = cli::RunCli({"loancomp", "--load", lease});
    EXPECT_NE(wrongKind.code, 0);
    EXPECT_NE(wrongKind.err.find("Version Mismatch"), std::string::npos) << wrongKind.err;
}

// The refinance advisor and the rental analysis: what --save writes, --load reads back to the
// same answer (the figures worked in RefinanceEngineTest and RentalAnalysisTest).
TEST(AdvisorCommandLine, RefinanceAndRentalRoundTripThroughSaveAndLoad) {
    testing::TempDirectory folder;
    const struct {
        std::vector<std::string> arguments;
        std::string file;
        std::string figure;
    } cases[] = {
        {testing::RefinanceExampleArguments(), "loan.ref",
         "SAVINGS will be $8,349.49. Why are you waiting?"},
        {testing::RentalExampleArguments(), "house.rnt",
         "2002 \t1       \t$110,000.00         \t$86,237.75          \t($1,655.58)         "
         "\t$22,106.68          \t($1,475.30)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = (folder / c.file).string();
        const auto saved = cli::RunCli(With(c.arguments, {"--save", file}));
        ASSERT_EQ(saved.code, 0) << saved.err;
        EXPECT_NE(saved.out.find(c.figure), std::string::npos) << saved.out;
        // The reload names only the advisor, taken from the first argument, so every figure must
        // come from the file; the output must match the saved run byte for byte.
        const auto loaded = cli::RunCli({c.arguments.front(), "--load", file});
        ASSERT_EQ(loaded.code, 0) << loaded.err;
        EXPECT_EQ(loaded.out, saved.out);
    }
}

// The refinance example with a larger loan of 110 000: the extra 10 000 earns at 6 % more
// than it costs at 7 % after tax, a gain of 535.57 that the bottom line counts (the figures
// of RefinanceEngineTest's worked larger loans).
TEST(AdvisorCommandLine, RefinanceCountsTheExtraCashBorrowed) {
    std::vector<std::string> arguments = testing::RefinanceExampleArguments();
    // std::replace swaps only an element equal to the whole string "NewAmount=90000"; if the
    // example lacked it, the run would keep 90 000 and the expected figures would not be found.
    std::replace(arguments.begin(), arguments.end(), std::string("NewAmount=90000"),
                 std::string("NewAmount=110000"));
    const auto run = cli::RunCli(arguments);
    ASSERT_EQ(run.code, 0) << run.err;
    std::string text = run.out;
    // Newlines become spaces so that phrases wrapped across narrative lines can be found as one
    // string.
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find("you will have a GAIN of $535.57."), std::string::npos) << run.out;
    EXPECT_NE(text.find("Bottom line? Your total net SAVINGS will be $8,317.59."),
              std::string::npos)
        << run.out;
}

TEST(AdvisorCommandLine, LoanComparisonCopiesBothLoansThenTheNarrative) {
    const auto run =
        cli::RunCli({"loancomp", "Amount1=100000", "Amount2=100000", "Term1=360", "Term2=360",
                     "Rate1=7", "Rate2=7.5", "Points1=2", "PYR2=Quarterly", "YearsUntilSale=5"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The whole output is compared exactly, including column widths and the double space before
    // $2,000.00. The saving is 36 570.40 - (34 049.76 + 2 000) = 520.64.
    EXPECT_EQ(run.out,
              "Loan Comparison Advisor\n\n"
              "                                           Loan 1               Loan 2\n"
              "Amount of loan? ($):                  $100,000.00          $100,000.00\n"
              "Term, Number of Periods? (#):                 360                  360\n"
              "Annual Interest rate? (%):                   7.00                 7.50\n"
              "Payment Period?:                          Monthly            Quarterly\n"
              "Compounding Period?:                      Monthly              Monthly\n"
              "Points? (#):                                 2.00                 0.00\n"
              "Points Paid How?:                      With First           With First\n"
              "Property sold after how many years? (#)?            5\n"
              "\n"
              "Points Advisor Values\n"
              "     First, your Monthly payment for loan 1 will be $665.30 and the Monthly "
              "payment\n"
              "for loan 2 will be $699.21.\n"
              "\n"
              "     After 60 monthly payments or 5 years, you'll have paid $34,049.76 in "
              "interest\n"
              "alone for loan 1 and another  $2,000.00 in points will have been paid at the time "
              "the\n"
              "loan was taken out. For loan 2 you'll have paid $36,570.40 in interest and $0.00 "
              "in\n"
              "points will have been paid at the time the loan was taken out.\n"
              "\n"
              "     Since loan 1 will save you $520.64 before tax considerations, that seems to "
              "be\n"
              "the loan that you should consider as being the best value.\n"
              "\n");
}

TEST(AdvisorBuffers, LocalDefaultsFillBothSidesAndResaleFollowsTheBasis) {
    testing::BufferFixture fixture;
    TcbLoanComp loans(fixture.context);
    loans.InitData();
    loans.InitOptions();
    // Index 0 holds the rate and index 3 the payment period; the checks that follow read only the
    // second loan's fields, Rate2 and PaymentPeriod2.
    loans.Options().localDefaults[0] = 6.5f;      // rate
    loans.Options().localDefaults[3] = Choice{7}; // quarterly
    loans.UseLocalDefaults();
    EXPECT_EQ(loans.Data().Get<float>(TcbLoanComp::Rate2), 6.5f);
    EXPECT_EQ(loans.Data().Get<Choice>(TcbLoanComp::PaymentPeriod2), Choice{7});

    TcbadvLeaseBuy lease(fixture.context);
    lease.InitData();
    lease.InitOptions();
    lease.Options().localDefaults[3] = Choice{7};
    lease.UseLocalDefaults();
    EXPECT_EQ(lease.Data().Get<Choice>(TcbadvLeaseBuy::LeaseFrequency), Choice{7});

    // Not overridden, the resale shows the basis found; overridden, it stays as typed.
    auto& d = lease.Data();
    // Both frequencies are set to the same choice so the calculation is not refused for unequal
    // frequencies.
    d.Set(TcbadvLeaseBuy::LeaseFrequency, Choice{5});
    d.Set(TcbadvLeaseBuy::PurchaseFrequency, Choice{5});
    d.Set(TcbadvLeaseBuy::Price, 30000.0);
    d.Set(TcbadvLeaseBuy::LoanRate, 12.0f);
    d.Set(TcbadvLeaseBuy::PurchasePayments, std::int16_t{60});
    d.Set(TcbadvLeaseBuy::LeasePayments, std::int16_t{36});
    d.Set(TcbadvLeaseBuy::Life, 5.0f);
    // These are distinct marker values. With no override, the purchase resale is replaced by the
    // computed basis of 11 520, while LeaseResale, whose override box is set, keeps 2.
    d.Set(TcbadvLeaseBuy::PurchaseResale, 1.0);
    d.Set(TcbadvLeaseBuy::LeaseResale, 2.0);
    d.Set(TcbadvLeaseBuy::LeaseResaleOverride, Choice{1});
    lease.Calculate();
    EXPECT_EQ(d.Get<double>(TcbadvLeaseBuy::PurchaseResale), 11520.0);
    EXPECT_EQ(d.Get<double>(TcbadvLeaseBuy::LeaseResale), 2.0);

    // The override boxes are kept with the last entries under their own names.
    lease.SaveLast();
    // SaveLast writes the entries, and Reopen reads them back from a fresh store; the default of
    // -1 tells a missing key apart from a stored 0.
    framework::RegIni store = fixture.Reopen();
    store.SetCurSubKey(lease.StoreKey());
    EXPECT_EQ(store.ReadInteger("OverRide End Lease Check Box", -1), 1);
    EXPECT_EQ(store.ReadInteger("OverRide End Purchase Check Box", -1), 0);
}

TEST(AdvisorBuffers, BothAdvisorsAreInTheCatalog) {
    for (const char* stem : {"leasebuy", "loancomp"}) {
        // Each stem must resolve to a catalog entry; a null result means the advisor cannot be
        // found by that name.
        EXPECT_NE(calculators::FindCalculator(stem), nullptr) << stem;
    }
}

} // namespace
} // namespace quarvex::engines
