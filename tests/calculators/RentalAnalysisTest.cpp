/*
 * Tests the rental income analysis calculator: a yearly cash-flow table checked against a
 * hand-worked example, the rules that refuse or adjust inputs before calculating, the copy text, a
 * data file laid out byte by byte, the refusal of damaged files, the last-entry store and the
 * options' defaults. Each test gets a fresh fixture and a buffer already initialized and titled;
 * most then call FillExample, which sets the inputs straight on the record without form events,
 * and change only what the case needs. Refusals are thrown as ECalculationDeclined, whose message
 * the tests compare word for word.
 */
#include "calculators/RentalAnalysis.h"
#include "framework/dates/Calendar.h"
#include "platform/WholeFile.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace quarvex::calculators {
namespace {

using Bytes = std::vector<std::uint8_t>;
using framework::Choice;
using framework::Date;
using R = TcbRentalAnalysis;

// Day numbers kept as constants because the same values are set in the fields and written as raw
// int32 bytes in the expected file.
const std::int32_t kClosing = dates::DMYToDayNumber(15, 12, 2000);
const std::int32_t kSale = dates::DMYToDayNumber(15, 1, 2002);

struct RentalTest : ::testing::Test {
    testing::BufferFixture fixture;
    // Declared after the fixture so the fixture's context exists when the buffer is built.
    R buffer{fixture.context};

    RentalTest() {
        // InitData comes first so every field holds its initial value before a test sets any; the
        // title is the first line of CopyText.
        buffer.InitData();
        buffer.SetTitle("Rental Income Analysis Calculator 1");
    }

    // A house of 100 000 with 80 000 borrowed at 6 % over 30 years (1 point), let at 1 000 a
    // month (95 % occupied, 5 % more each year), 200 of expenses a month (3 % more each year),
    // 1 200 of property tax a year (2 % more each year), 5 000 of improvements, depreciated
    // over 27.5 years on 80 000 + 5 000, bought 15 December 2000 and sold for 110 000 (6 % to
    // sell) on 15 January 2002, in the 28 % bracket.
    void FillExample() {
        auto& d = buffer.Data();
        d.Set(R::Price, 100000.0);
        d.Set(R::BusinessUse, 100.0f);
        d.Set(R::FV, 110000.0);
        d.Set(R::PV1, 80000.0);
        d.Set(R::Rate1, 6.0f);
        d.Set(R::NumPmts1, std::int16_t{360});
        d.Set(R::Points1, 1.0f);
        d.Set(R::TaxBracket, 28.0f);
        d.Set(R::MonthlyExpenses, 200.0);
        d.Set(R::AnnualExpenseIncrease, 3.0f);
        d.Set(R::InitialRepairs, 5000.0);
        d.Set(R::PropTaxes, 1200.0);
        d.Set(R::AnnualPropTaxInc, 2.0f);
        d.Set(R::ClosingDate, Date{kClosing});
        d.Set(R::UsefulLife, 27.5f);
        d.Set(R::SaleDate, Date{kSale});
        d.Set(R::SellingCosts, 6.0f);
        d.Set(R::AllowableLosses, 25000.0);
        d.Set(R::MonthlyRents, 1000.0);
        d.Set(R::AnnualRentInc, 5.0f);
        d.Set(R::OccupancyRate, std::int16_t{95});
        // The hand example depreciates 85 000, this basis plus the 5 000 of initial improvements.
        d.Set(R::DepreciationBasis, 80000.0);
    }

    // Every file a test writes goes to the fixture's folder, so tests do not share files.
    std::string Path(const std::string& name) const { return (fixture.folder / name).string(); }
};

// The example worked by hand, month by month (H = 14 months: December 2000, the twelve months
// of 2001, January 2002). The payment is 80 000 × 0.005 / (1 − 1.005^−360) = 479.64; the
// interest is 400.00 in 2000, 4 768.36 in 2001 and 394.67 in 2002, leaving 78 848.07 owed at
// the sale. The point (800) is paid at closing and deducted at 800 / 360 = 2.22 a month.
// Rent is 950 a month, 997.50 from month 13; expenses 200, then 206.
// Depreciation D = 85 000 / 27.5 = 3 090.91 a year; mid-month: 2000 deducts 0.5 / 12 of it,
// 2002 deducts 0.5 / 12 of it, and the 3 348.48 deducted in all is recaptured at the sale.
//   2000: in 950; out 479.64 + 800 + 200 + 100 (tax 1/12 × 1 200) + 25 000 (cash at closing:
//         100 000 − 80 000 + 5 000) = 26 579.64; deductions 400 + 2.22 + 200 + 100 + 128.79
//         = 831.01, income 950: taxable −118.99, tax effect 0.28 × −118.99 = −33.32.
//   2001: in 11 × 950 + 997.50 = 11 447.50; out 12 × 479.64 + 11 × 200 + 206 + 1 224 (tax
//         grown 2 %) = 9 385.68; deductions 4 768.36 + 26.67 + 2 406 + 1 224 + 3 090.91
//         = 11 515.94: taxable 68.44, tax effect 19.16.
//   2002: in 110 000; out 479.64 + 206 + 78 848.07 + 6 600 + 104.04 = 86 237.75; deductions
//         394.67 + 2.22 + 206 + 104.04 + 128.79 + 6 600 + 100 000 = 107 435.72, less the
//         3 348.48 recaptured: taxable −5 912.77, tax effect −1 655.58.
TEST_F(RentalTest, AYearlyAnalysisWorkedByHand) {
    FillExample();
    buffer.Calculate();
    const auto& years = buffer.Years();
    // Holding from 15 December 2000 to 15 January 2002 spans three calendar years, hence three
    // rows of 1, 12 and 1 months.
    ASSERT_EQ(years.size(), 3u);
    struct Expected {
        int year, months;
        double in, out, tax, after, cumulative;
    };
    // After-tax cash flow is cash in − cash out + tax effect, e.g. 950 − 26 579.64 − 33.32 = −25
    // 662.96, and the cumulative figure is the running sum; the listed figures are rounded, so
    // sums of them may differ by a cent.
    const Expected expected[] = {
        {2000, 1, 950.00, 26579.64, -33.32, -25662.96, -25662.96},
        {2001, 12, 11447.50, 9385.68, 19.16, 2080.98, -23581.97},
        {2002, 1, 110000.00, 86237.75, -1655.58, 22106.68, -1475.30},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(years[i].Year, expected[i].year);
        EXPECT_EQ(years[i].Months, expected[i].months);
        EXPECT_NEAR(years[i].CashIn, expected[i].in, 0.005);
        EXPECT_NEAR(years[i].CashOut, expected[i].out, 0.005);
        EXPECT_NEAR(years[i].NetTaxEffect, expected[i].tax, 0.005);
        EXPECT_NEAR(years[i].AfterTaxCashFlow, expected[i].after, 0.005);
        EXPECT_NEAR(years[i].CumulativeCashFlow, expected[i].cumulative, 0.005);
    }
}

TEST_F(RentalTest, SalePriceAndAppreciationExcludeEachOther) {
    FillExample();
    auto& d = buffer.Data();
    // The example already holds a sale price of 110 000, so setting an appreciation too gives both
    // at once.
    d.Set(R::AnnualAppreciation, 3.0f);
    try {
        buffer.Calculate();
        FAIL() << "both given";
    } catch (const framework::ECalculationDeclined& declined) {
        EXPECT_EQ(declined.Message(), "Either selling price or appreciation must equal 0.\r\n"
                                      "Therefore, appreciation being set to 0");
    }
    // The declined call changes the appreciation to 0, keeps the sale price and leaves no years,
    // so the second Calculate runs with the sale price alone.
    EXPECT_EQ(d.Get<float>(R::AnnualAppreciation), 0.0f);
    EXPECT_EQ(d.Get<double>(R::FV), 110000.0);
    EXPECT_TRUE(buffer.Years().empty());
    buffer.Calculate(); // now with the sale price
    EXPECT_EQ(buffer.Years().size(), 3u);

    d.Set(R::FV, 0.0);
    try {
        buffer.Calculate();
        FAIL() << "neither given";
    } catch (const framework::ECalculationDeclined& declined) {
        EXPECT_EQ(declined.Message(),
                  "Both selling price and appreciation can not be equal to 0\r\n"
                  "Therefore, selling price being set to purchase price");
    }
    // With neither given, the sale price is set to the purchase price of 100 000.
    EXPECT_EQ(d.Get<double>(R::FV), 100000.0);

    // In the form, each one given clears the other.
    framework::DataRecord form = d;
    form.Set(R::AnnualAppreciation, 2.0f);
    buffer.FormFieldChanged(form, R::AnnualAppreciation);
    EXPECT_EQ(form.Get<double>(R::FV), 0.0);
    form.Set(R::FV, 120000.0);
    buffer.FormFieldChanged(form, R::FV);
    EXPECT_EQ(form.Get<float>(R::AnnualAppreciation), 0.0f);
}

TEST_F(RentalTest, HoldingPeriodsBeyondTheAnalysisAreRefused) {
    const std::string message = "Date of sale must be later than date of purchase.\r\n"
                                "Term for owning property must be less than 40";
    FillExample();
    // One day before the closing, then two sales in 2041 and 2040, all refused with the same
    // message though one is too early and two too late.
    const std::int32_t sales[] = {dates::DMYToDayNumber(14, 12, 2000),
                                  dates::DMYToDayNumber(15, 12, 2041),
                                  dates::DMYToDayNumber(15, 1, 2040)};
    for (const std::int32_t sale : sales) {
        buffer.Data().Set(R::SaleDate, Date{sale});
        try {
            buffer.Calculate();
            ADD_FAILURE() << "sale " << sale;
        } catch (const framework::ECalculationDeclined& declined) {
            EXPECT_EQ(declined.Message(), message);
        }
    }
    // Forty calendar years, 2000 to 2039, are the most it holds.
    buffer.Data().Set(R::SaleDate, Date{dates::DMYToDayNumber(15, 11, 2039)});
    // 15 November 2039 is accepted and yields forty yearly rows, 2000 through 2039.
    buffer.Calculate();
    EXPECT_EQ(buffer.Years().size(), 40u);
}

// The copy holds money as money and percentages as numbers: the monthly rent with its
// currency sign, the yearly rent increase as a plain percentage.
TEST_F(RentalTest, CopyTextShowsEachInputAsWhatItIs) {
    FillExample();
    const std::string before = buffer.CopyText();
    // The title is 35 characters, so with two CRLFs the header is 39.
    EXPECT_EQ(before.substr(0, 39), "Rental Income Analysis Calculator 1\r\n\r\n");
    // Inputs sit two to a line, the pair split by a tab and the line ended by CRLF; money shows a
    // dollar sign and commas, percentages two decimals.
    EXPECT_NE(before.find("Monthly Expenses?:                    $200.00\t"
                          "Monthly Rents?:                     $1,000.00\r\n"
                          "Annual Exp. Increase? (%):               3.00\t"
                          "Annual Rent Increase? (%):               5.00\r\n"),
              std::string::npos)
        << before;
    // The closing date is printed as month/day/two-digit year.
    EXPECT_NE(before.find("Purchase Price?:                  $100,000.00\t"
                          "Closing Date?:                       12/15/00\r\n"),
              std::string::npos);
    // Both mortgages' points appear on one line; the second is 0.00 here, and the pair ends the
    // inputs with a blank line.
    EXPECT_NE(before.find("Points? (%):                             1.00\t"
                          "Points? (%):                             0.00\r\n\r\n"),
              std::string::npos);
    // Before Calculate the copy has no yearly table, so no header with "Year" appears.
    EXPECT_EQ(before.find("Year"), std::string::npos);

    buffer.Calculate();
    const std::string after = buffer.CopyText();
    EXPECT_NE(after.find("Tax Effect?:                   All Advantages\r\n\r\n\r\n"
                         "Year \t#of Mos \tActual Cash In      \t"),
              std::string::npos)
        << after;
    // A negative cumulative flow is shown in parentheses instead of with a minus sign.
    EXPECT_NE(after.find("2001 \t12      \t$11,447.50          \t$9,385.68           \t"
                         "$19.16              \t$2,080.98           \t($23,581.97)        \r\n"),
              std::string::npos)
        << after;
}

// The file laid out by hand: the header, thirty prompts of 256 bytes, then the values.
TEST_F(RentalTest, FileLaysOutEveryValue) {
    FillExample();
    auto& d = buffer.Data();
    d.Set(R::PV2, 10000.0);
    d.Set(R::Rate2, 8.5f);
    d.Set(R::NumPmts2, std::int16_t{120});
    d.Set(R::PmtMthd2, Choice{2});
    d.Set(R::Points2, 0.5f);
    d.Set(R::TaxEffect, Choice{1});

    // 19 header bytes, 30 prompt slots of 256 bytes (7 680) and 934 bytes of values: 8 614 after
    // the header.
    Bytes file(19 + 8614, 0);
    // Writes a length byte followed by the characters; the rest of the slot stays zero.
    const auto text = [&](std::size_t at, std::string_view value) {
        file.at(at) = static_cast<std::uint8_t>(value.size());
        std::memcpy(&file.at(at + 1), value.data(), value.size());
    };
    const auto number = [&](std::size_t at, auto value) {
        // The values are copied in native byte order, which must be little-endian to match the
        // file.
        static_assert(std::endian::native == std::endian::little);
        // Bounds-checks the last byte through at() before memcpy writes past the checked first
        // byte.
        file.at(at + sizeof(value) - 1);
        std::memcpy(&file[at], &value, sizeof(value));
    };
    // The header is a length-prefixed "rnt", a version byte 1 at offset 17 and a zero at 18.
    text(0, "rnt");
    file[17] = 1;
    const std::string_view prompts[] = {"Purchase Price?:",
                                        "&Business Use? (%):",
                                        "Future Value?:",
                                        "&Annual Appreciation? (%):",
                                        "First Mortgage?:",
                                        "First Interest Rate? (%):",
                                        "Monthly Payments? (#):",
                                        "Payment Method?:",
                                        "Points? (%):",
                                        "Your Tax Brac&ket? (%):",
                                        "Monthly Expenses?:",
                                        "Annual Exp. Increase? (%):",
                                        "Initial Impro&vements?:",
                                        "Property Ta&xes?:",
                                        "A&nnual Prop. Tax. Inc.? (%):",
                                        "Closing Date?:",
                                        "Useful Life? (Yrs):",
                                        "Date of Sale?:",
                                        "Sell&ing Costs? (%):",
                                        "Second Mort&gage?:",
                                        "Second Interest Rate? (%):",
                                        "Monthly Payments? (#):",
                                        "Payment &Method?:",
                                        "Points? (%):",
                                        "Allo&wable Losses?:",
                                        "Monthly Rents?:",
                                        "Annual &Rent Increase? (%):",
                                        "Occupancy Ra&te? (%):",
                                        "&Depreciation Basis?:",
                                        "Tax Effect?:"};
    for (std::size_t i = 0; i < 30; ++i) {
        text(19 + 256 * i, prompts[i]);
    }
    // Values start at 19 + 7 680 = 7 699: doubles take 8 bytes, singles 4 and int16s 2.
    const std::size_t v = 19 + 7680;
    number(v + 0, 100000.0);  // Price
    number(v + 8, 100.0f);    // BusinessUse
    number(v + 12, 110000.0); // FV
    number(v + 20, 0.0f);     // AnnualAppreciation
    number(v + 24, 80000.0);  // PV1
    number(v + 32, 6.0f);
    number(v + 36, std::int16_t{360});
    number(v + 38, 1.0f);
    number(v + 42, 28.0f); // TaxBracket
    number(v + 46, 200.0);
    number(v + 54, 3.0f);
    number(v + 58, 5000.0);
    number(v + 66, 1200.0);
    number(v + 74, 2.0f);
    number(v + 78, 27.5f); // UsefulLife
    number(v + 82, 6.0f);  // SellingCosts
    number(v + 86, 10000.0);
    number(v + 94, 8.5f);
    number(v + 98, std::int16_t{120});
    number(v + 100, 0.5f);
    number(v + 104, 25000.0); // AllowableLosses
    number(v + 112, 1000.0);  // MonthlyRents
    number(v + 120, 5.0f);
    number(v + 124, std::int16_t{95});
    // Each choice takes 260 bytes: a 4-byte index at v+126, a 256-byte text slot at v+130 and a
    // 4-byte reference ending at v+390, where the two dates follow as int32 day numbers.
    number(v + 126, std::int32_t{0}); // PmtMthd1: index, text, reference
    text(v + 130, "Normal");
    number(v + 390, kClosing);
    number(v + 394, kSale);
    // The second mortgage's method, index 2, starts at v+398, and its reference occupies v+658 to
    // v+661.
    number(v + 398, std::int32_t{2});
    text(v + 402, "Interest Only");
    // The tax effect at v+662, index 1, is the last choice; its text slot starts at v+666.
    number(v + 662, std::int32_t{1});
    text(v + 666, "No Depreciation");
    number(v + 926, 80000.0); // DepreciationBasis
    // The basis double ends the values, so v + 934 must equal the file's size.
    ASSERT_EQ(v + 934, file.size());

    const std::string path = Path("house.rnt");
    buffer.WriteDataFile(path);
    EXPECT_EQ(codec::ReadWholeFile(path), file);

    // Read back: the list references and the texts of the choices are the file's own copies.
    file[v + 658] = 0x7f;
    text(v + 666, "Something else");
    codec::WriteWholeFile(path, file);
    R loaded(fixture.context);
    loaded.InitData();
    ASSERT_TRUE(loaded.ReadDataFile(path));
    for (std::size_t i = 0; i < R::kFieldCount; ++i) {
        EXPECT_EQ(loaded.Data().Value(i), d.Value(i)) << "field " << i;
    }
    // A read with changed texts and references shows no message.
    EXPECT_TRUE(fixture.messages.shown.empty());
}

TEST_F(RentalTest, FilesThatAreNotSoundChangeNothing) {
    FillExample();
    const std::string path = Path("house.rnt");
    buffer.WriteDataFile(path);
    const Bytes good = codec::ReadWholeFile(path);
    const std::size_t v = 19 + 7680;
    struct Damage {
        const char* what;
        std::size_t at;
        std::uint8_t byte;
    };
    const Damage damages[] = {
        {"signature", 1, 'x'},
        {"version", 17, 2},
        {"byte after the version", 18, 1},
        {"payment method beyond its list", v + 126, 3},
        {"tax effect below its list", v + 665, 0xff},
        {"a closing date that is no day", v + 393, 0xff},
    };
    R other(fixture.context);
    other.InitData();
    // The same buffer reads every damaged file, so comparing with this snapshot shows that no
    // read, in any order, changed a field.
    const framework::DataRecord before = other.Data();
    for (const Damage& damage : damages) {
        Bytes bad = good;
        bad.at(damage.at) = damage.byte;
        codec::WriteWholeFile(path, bad);
        fixture.messages.shown.clear();
        EXPECT_FALSE(other.ReadDataFile(path)) << damage.what;
        // Each damage yields exactly one message, the same text whatever part is damaged.
        ASSERT_EQ(fixture.messages.shown.size(), 1u) << damage.what;
        EXPECT_EQ(fixture.messages.shown[0].text, "Version Mismatch");
        EXPECT_EQ(other.Data(), before) << damage.what;
    }
    // A file one byte short is refused as well; its messages are not checked.
    Bytes shortFile(good.begin(), good.end() - 1);
    codec::WriteWholeFile(path, shortFile);
    EXPECT_FALSE(other.ReadDataFile(path));
}

// The second mortgage's term and points are kept under names of their own, beside the
// first mortgage's, and come back as they were.
TEST_F(RentalTest, LastEntryKeepsBothMortgagesApart) {
    FillExample();
    buffer.Data().Set(R::NumPmts2, std::int16_t{120});
    buffer.Data().Set(R::Points2, 0.5f);
    buffer.SaveLast();
    framework::RegIni store = fixture.Reopen();
    store.SetCurSubKey(buffer.StoreKey());
    // The two mortgages share the prompt text, so the second one's entry is stored under that
    // prompt with "2" appended.
    EXPECT_EQ(store.ReadInteger("Monthly Payments? (#):", 0), 360);
    EXPECT_EQ(store.ReadInteger("Monthly Payments? (#):2", 0), 120);
    EXPECT_EQ(store.ReadReal("Points? (%):", 0), 1.0);
    EXPECT_EQ(store.ReadReal("Points? (%):2", 0), 0.5);
    // Names with an ampersand in the file's prompts are not used here; the purchase price's prompt
    // has none.
    EXPECT_EQ(store.ReadReal("Purchase Price?:", 0), 100000.0);

    R reopened(fixture.context);
    reopened.InitData();
    // A new buffer loading from the reopened store must rebuild the whole record as it was saved.
    ASSERT_TRUE(reopened.LoadLast());
    EXPECT_EQ(reopened.Data(), buffer.Data());
}

TEST_F(RentalTest, TheOptionsPaymentMethodFillsBothMortgages) {
    buffer.InitOptions();
    // Defaults are set after InitOptions, which makes the list they are written into.
    buffer.Options().localDefaults[0] = Choice{1};
    buffer.Options().localDefaults[1] = Choice{2};
    buffer.UseLocalDefaults();
    EXPECT_EQ(buffer.Data().Get<Choice>(R::PmtMthd1).index, 1);
    // The single payment-method default fills both mortgages' methods, and the second default sets
    // the tax effect.
    EXPECT_EQ(buffer.Data().Get<Choice>(R::PmtMthd2).index, 1);
    EXPECT_EQ(buffer.Data().Get<Choice>(R::TaxEffect).index, 2);
}

} // namespace
} // namespace quarvex::calculators
