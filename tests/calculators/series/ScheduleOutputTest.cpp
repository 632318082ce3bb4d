// What the future-value and present-value calculators copy and print: the inputs alone from
// the inputs page, the schedule after them from the schedule page.
#include "calculators/series/SeriesFixture.h"
#include "calculators/series/TcbFV.h"
#include "calculators/series/TcbPVSeries.h"
#include "framework/dates/Calendar.h"
#include "framework/settings/AccountDetails.h"
#include "platform/Printing.h"

#include <algorithm>

namespace quarvex::calculators::series {
namespace {

using framework::Choice;
using framework::Date;
using testing::SeriesTest;

std::vector<std::string> Texts(const quarvex::testing::RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const auto& printed : canvas.printed) {
        texts.push_back(printed.text);
    }
    return texts;
}

// A caption padded to `width`, a blank, and a value right-aligned in `valueWidth`.
std::string Item(const std::string& caption, int width, const std::string& value,
                 int valueWidth = 16) {
    return caption + std::string(static_cast<std::size_t>(width) - caption.size(), ' ') + " " +
           std::string(static_cast<std::size_t>(valueWidth) - value.size(), ' ') + value;
}

std::size_t CountOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

struct FVOutputTest : SeriesTest<TcbFV> {
    FVOutputTest() {
        auto& d = buffer.Data();
        d.Set(TcbFV::PV, 1000.0);
        d.Set(TcbFV::NumPmts, std::int16_t{24});
        d.Set(TcbFV::Rate, 7.125f);
        d.Set(TcbFV::Deposit, 100.0);
        d.Set(TcbFV::StartingDate, Date{dates::DMYToDayNumber(15, 3, 2001)});
        d.Set(TcbFV::StartingDay, std::string("Thursday"));
        d.Set(TcbFV::RateBasis, Choice{3});
        d.Set(TcbFV::PmtMthd, Choice{1});
        buffer.Calculate();
    }
};

TEST_F(FVOutputTest, TheInputsPageCopiesTwoItemsALine) {
    buffer.SetSchedulePageShown(false);
    const std::string text = buffer.CopyText();
    EXPECT_EQ(text.rfind("Future Value Schedule 1\r\n\r\n", 0), 0u);
    const auto line = [](const char* a, const char* x, const char* b, const char* y) {
        return Item(a, 28, x) + "\t" + Item(b, 28, y) + "\r\n";
    };
    EXPECT_NE(text.find(line("Present Value?:", "$1,000.00", "Total Periods? (#):", "24")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(line("Regular Deposit Amount?:", "$100.00", "Annual Rate? (%):", "7.13")),
              std::string::npos);
    EXPECT_NE(text.find(line("Rate Basis?:", "Actual/360", "Payment Method?:", "Advance")),
              std::string::npos);
    EXPECT_NE(text.find(line("Starting Date?:", "03/15/01", "Starting Day:", "Thursday")),
              std::string::npos);
    EXPECT_EQ(text.find("Per/Yr"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 5), " 2.00") << "the last item ends the text";
}

TEST_F(FVOutputTest, TheSchedulePageCopiesEveryRowAfterTheInputs) {
    buffer.SetSchedulePageShown(true);
    const std::string text = buffer.CopyText();
    EXPECT_NE(text.find(Item("Total Years Invested: ", 28, "2.00") + "\r\n\r\n\r\nPer/Yr\t"),
              std::string::npos);
    EXPECT_NE(text.find("\t Running Amount     \tAmount              \tTaxes Paid"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n\r\n1/1  \t03/15/2001\t$100.00             \t"), std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12 + 3 + 2 + 24);
}

TEST_F(FVOutputTest, TheScheduleReportTotalsEachCalendarYear) {
    buffer.SetSchedulePageShown(true);
    ASSERT_TRUE(buffer.Print());
    EXPECT_EQ(fixture.printing.kinds.back(), Printing::Kind::Schedule);
    const auto texts = Texts(fixture.printing.canvas);
    EXPECT_EQ(CountOf(texts, "FUTURE VALUE SCHEDULE"), 2u); // page 1 and the page heading
    EXPECT_EQ(CountOf(texts, Item("Initial Balance:", 27, "$1,000.00")), 1u);
    EXPECT_EQ(CountOf(texts, Item("Estimated Tax Bracket:", 27, "0.0000")), 1u);
    // 2001 (10 rows), 2002 (12) and 2003 (2): three years, each with both totals.
    EXPECT_EQ(CountOf(texts, "Annual Totals:"), 3u);
    EXPECT_EQ(CountOf(texts, "Running Totals:"), 3u);
    EXPECT_EQ(CountOf(texts, "TAXES/Inflation"), 1u);
    EXPECT_EQ(CountOf(texts, "  24/2"), 1u);
    // No account confirmed: no "Prepared For:" block on page 1.
    EXPECT_EQ(CountOf(texts, "Prepared By:"), 0u);
}

TEST_F(FVOutputTest, TheConfirmedAccountIsPrintedBeforeTheSchedule) {
    framework::TAccountDetails& account = fixture.application.EnsureAccountDetails();
    account.firstName = "Ann";
    account.lastName = "Lee";
    account.city = "Springfield";
    fixture.application.SetPreparedBy("Bob");
    buffer.SetPreparedForShown(true);
    ASSERT_TRUE(buffer.Print());
    const auto texts = Texts(fixture.printing.canvas);
    EXPECT_EQ(CountOf(texts, Item("Prepared For:", 27, "Ann Lee", 25)), 1u);
    EXPECT_EQ(CountOf(texts, Item("", 27, "Springfield", 25)), 1u);
    EXPECT_EQ(CountOf(texts, Item("Prepared By:", 27, "Bob", 25)), 1u);
    EXPECT_EQ(CountOf(texts, "Prepared For: Ann Lee"), 1u); // the schedule page's heading
}

TEST_F(FVOutputTest, TheInputsPagePrintsTheItemsInPairs) {
    buffer.SetSchedulePageShown(false);
    ASSERT_TRUE(buffer.Print());
    EXPECT_EQ(fixture.printing.kinds.back(), Printing::Kind::ResultPage);
    const auto& printed = fixture.printing.canvas.printed;
    const auto rateBasis = std::find_if(printed.begin(), printed.end(),
                                        [](const auto& p) { return p.text == "Rate Basis?:"; });
    ASSERT_NE(rateBasis, printed.end());
    EXPECT_EQ(rateBasis->x, 0.5);
    EXPECT_EQ((rateBasis + 1)->text, "Actual/360");
    EXPECT_EQ((rateBasis + 1)->x, 3.75);
    EXPECT_EQ((rateBasis + 2)->text, "Payment Method?:");
    EXPECT_EQ((rateBasis + 2)->x, 4.5);
}

struct PVOutputTest : SeriesTest<TcbPVSeries> {
    PVOutputTest() {
        auto& d = buffer.Data();
        d.Set(TcbPVSeries::CashFlowAmount, 100.0);
        d.Set(TcbPVSeries::NumPmts, std::int16_t{12});
        d.Set(TcbPVSeries::Rate, 12.0f);
        d.Set(TcbPVSeries::StartDate, Date{dates::DMYToDayNumber(15, 3, 2001)});
        buffer.Calculate();
    }
};

TEST_F(PVOutputTest, TheCopyListsTheNineItemsThenTheRows) {
    const std::string text = buffer.CopyText();
    const auto line = [](const char* caption, const char* value) {
        return Item(caption, 30, value) + "\r\n";
    };
    EXPECT_EQ(text.rfind("Present Value of a Series 1\r\n\r\n" +
                             line("Periodic Amount?:", "$100.00") +
                             line("Starting Date?:", "03/15/01") + line("Total Periods?:", "12"),
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(line("Assumed Rate?:", "12.00") + "\r\n" +
                        line("Present Value:", "$1,125.51") +
                        line("Total of Periodic Cash Flow :", "$1,200.00") +
                        line("Total Years:", "1.00") + "\r\n\r\nPer/Yr\tDate    \tAmount"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("12/01\t02/15/2002\t$100.00             \t$1,200.00           \t$88.74"),
              std::string::npos)
        << text;
}

TEST_F(PVOutputTest, EverySchedulePageCarriesTheTwoNotes) {
    ASSERT_TRUE(buffer.Print());
    const auto texts = Texts(fixture.printing.canvas);
    EXPECT_EQ(CountOf(texts, "(1)PV of N period's deposit after N periods."),
              static_cast<std::size_t>(fixture.printing.canvas.pages - 1));
    EXPECT_EQ(CountOf(texts, "** PV 2"), 1u);
    EXPECT_EQ(CountOf(texts, "$1,125.51"), 1u); // the last row's running present value
}

} // namespace
} // namespace quarvex::calculators::series
