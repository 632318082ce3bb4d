/*
 * Tests the refinance advisor buffer from start to finish. Each test fills its data record and
 * runs Calculate, then reads the text answer from the Results field. The fixture's context,
 * temporary folder, message log and reopenable store let the tests write and read data files and
 * saved settings. InitData must run before any Data() access. FillExample must run before
 * Calculate for the figures quoted in the tests to hold. File-layout and stored-name tests go back
 * to the raw bytes and store keys.
 */
#include "framework/store/RegIni.h"
#include "platform/WholeFile.h"
#include "specialized/refinance/calculator/TcbAdvRefin.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace quarvex::engines {
namespace {

using Bytes = std::vector<std::uint8_t>;
using framework::Choice;
using R = TcbAdvRefin;

// Members are built in declaration order, so the fixture exists before the buffer that takes its
// context. gtest builds a fresh pair for each test, so no values carry over between tests.
struct RefinanceAdvisorTest : ::testing::Test {
    testing::BufferFixture fixture;
    R buffer{fixture.context};

    RefinanceAdvisorTest() {
        buffer.InitData();
        buffer.SetTitle("Refinance Advisor 1");
    }

    // Sold after 5 years; 100 000 at 9 % with 300 monthly payments left against 100 000 at
    // 7 % over 360; deductible in the 28 % bracket; money worth 6 % a year.
    void FillExample() {
        // Each Set uses the field's own type: int16 for years and periods, float for rates and
        // brackets, double for money. The file test writes the same widths: 2, 4 and 8 bytes.
        auto& d = buffer.Data();
        d.Set(R::YearsUntilSale, std::int16_t{5});
        d.Set(R::TaxBracket, 28.0f);
        d.Set(R::DiscountRate, 6.0f);
        d.Set(R::Balance, 100000.0);
        d.Set(R::PeriodsRemaining, std::int16_t{300});
        d.Set(R::CurrentRate, 9.0f);
        d.Set(R::NewAmount, 100000.0);
        d.Set(R::NewPeriods, std::int16_t{360});
        d.Set(R::NewRate, 7.0f);
    }

    // The answer is one string whose lines end in "\r\n", including the last.
    std::string Answer() { return buffer.Data().Get<std::string>(R::Results); }
    // The answer as one line: each line break read as a blank.
    std::string Unwrapped() {
        std::string text = Answer();
        // Each break becomes a single blank, so a paragraph gap of two breaks becomes two blanks.
        // For example, "a\r\n\r\nb" becomes "a  b". That is why searches that cross a line end
        // expect a trailing space.
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) {
            text.replace(at, 2, " ");
        }
        return text;
    }
};

// The figures are those worked by hand in RefinanceEngineTest.
TEST_F(RefinanceAdvisorTest, TheAnswerInThreeParagraphs) {
    FillExample();
    buffer.Calculate();
    EXPECT_EQ(
        Answer(),
        "     By the time you sell after 5 years, you'll have paid down $6,727.84 under "
        "your\r\n"
        "current loan, or $5,868.24 under the possible refinancing. The amounts used in "
        "this\r\n"
        "analysis are discounted to today's dollars.\r\n"
        "\r\n"
        "     Your current financing will cost you $31,409.40. The possible refinancing "
        "will\r\n"
        "cost you $24,515.83. So considering just the differences between the two loans: "
        "after\r\n"
        "tax considerations, and other related closing costs you will SAVE $6,893.57. "
        "However,\r\n"
        "the interest  savings will  increase your taxes by $1,930.20 due to the  lost\r\n"
        "deduction.  Now, since the sum of the payments is  LESS  under the  proposed\r\n"
        "refinancing  than it is under the  current financing, you could reinvest this\r\n"
        "difference. If the difference in the payments is reinvested, you will have an\r\n"
        "estimated gain of $1,438.94 from the additional investment income.\r\n"
        "\r\n"
        "     Bottom line? Your total net SAVINGS will be $8,332.50. Why are you waiting?\r\n");
    // Splits the answer at each "\r\n". Any text after the last break would be dropped, but the
    // answer always ends in a break here. Each line is then checked to be no longer than 85
    // characters.
    for (const std::string& line : [&] {
             std::vector<std::string> lines;
             std::string text = Answer();
             for (std::size_t at = 0; (at = text.find("\r\n")) != std::string::npos;) {
                 lines.push_back(text.substr(0, at));
                 text.erase(0, at + 2);
             }
             return lines;
         }()) {
        EXPECT_LE(line.size(), 85u) << line;
    }
}

// Each case changes only the closing costs against the 8 332.50 saving of the example.
TEST_F(RefinanceAdvisorTest, BottomLinesOfASmallSavingAndOfALoss) {
    FillExample();
    // Closing costs of 7 900 leave 432.50 of the 8 332.50 saved.
    buffer.Data().Set(R::ClosingCosts, 7900.0);
    buffer.Calculate();
    EXPECT_NE(
        Unwrapped().find("Bottom line? Your total net SAVINGS will be $432.50. It hardly seems "
                         "worth the trouble."),
        std::string::npos)
        << Unwrapped();
    // The bottom line is judged on the saving shown: 500.00 is worth it, 499.99 is not.
    buffer.Data().Set(R::ClosingCosts, 7832.50);
    buffer.Calculate();
    EXPECT_NE(Unwrapped().find("SAVINGS will be $500.00. Why are you waiting? "), std::string::npos)
        << Unwrapped();
    // One cent more than 7 832.50 leaves 499.99, just under the wording threshold.
    buffer.Data().Set(R::ClosingCosts, 7832.51);
    buffer.Calculate();
    EXPECT_NE(Unwrapped().find("SAVINGS will be $499.99. It hardly seems worth the trouble."),
              std::string::npos)
        << Unwrapped();
    // 9 000 exceeds 8 332.50 by 667.50, so the bottom line turns into a LOSS.
    buffer.Data().Set(R::ClosingCosts, 9000.0);
    buffer.Calculate();
    EXPECT_NE(Unwrapped().find("Bottom line? Your total LOSS will be $667.50. We do not recommend "
                               "you assume the possible refinancing."),
              std::string::npos)
        << Unwrapped();
}

// A larger loan: the extra 10 000 invested at the discount rate of 6 % against the new
// rate of 7 %, 5.04 % after tax in the 28 % bracket, is a gain of 535.57 (2 985.05 earned,
// 2 449.48 owed); not deductible, 7 % is above 6 %, a loss of 584.10 (3 569.15 owed). Each
// counts in the bottom line in place of its share of the new loan's after-tax interest
// (worked outside the program as in RefinanceEngineTest).
TEST_F(RefinanceAdvisorTest, ExtraCashBorrowed) {
    FillExample();
    // The balance is 100 000, so the new loan's extra 10 000 is cash taken out.
    buffer.Data().Set(R::NewAmount, 110000.0);
    buffer.Calculate();
    EXPECT_NE(Unwrapped().find("you will have a GAIN of $535.57. This is because your discount "
                               "rate--the value the money has to you--is GREATER than your "
                               "borrowing costs. (Its interest, $2,451.58 after tax, is part of "
                               "the possible refinancing's cost above; the bottom line counts it "
                               "here instead.)"),
              std::string::npos)
        << Unwrapped();
    EXPECT_NE(Unwrapped().find("SAVINGS will be $8,317.59."), std::string::npos) << Unwrapped();
    // Choice 1 on Deductible is the option the file test stores as "Not Deductible".
    buffer.Data().Set(R::Deductible, Choice{1});
    buffer.Calculate();
    EXPECT_NE(Unwrapped().find("you will have a LOSS of $584.10. This is because your discount "
                               "rate--the value the money has to you--is LESS"),
              std::string::npos)
        << Unwrapped();
    EXPECT_NE(Unwrapped().find("than your borrowing costs. (Its interest, $3,404.98, is part"),
              std::string::npos)
        << Unwrapped();
    EXPECT_NE(Unwrapped().find("SAVINGS will be $9,878.75."), std::string::npos) << Unwrapped();
}

// A refused Calculate must throw before it writes Results, so the earlier answer survives
// unchanged.
TEST_F(RefinanceAdvisorTest, RefusalsLeaveTheAnswerAlone) {
    FillExample();
    buffer.Calculate();
    const std::string before = Answer();
    // 500 monthly periods is more than 41 years.
    buffer.Data().Set(R::PeriodsRemaining, std::int16_t{500});
    try {
        buffer.Calculate();
        FAIL();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Original mortgage over maximum number of years.");
    }
    EXPECT_EQ(Answer(), before);
}

// The file laid out by hand at the offsets of the advisor's record.
TEST_F(RefinanceAdvisorTest, FileLaysOutEveryValue) {
    FillExample();
    auto& d = buffer.Data();
    d.Set(R::Asset, std::string("House on Elm Street"));
    d.Set(R::Deductible, Choice{1});
    d.Set(R::PointsAre, Choice{1});
    d.Set(R::CurrentLender, std::string("First Bank"));
    d.Set(R::CurrentPYR, Choice{7});
    d.Set(R::NewLender, std::string("Second Bank"));
    d.Set(R::NewPYR, Choice{7});
    d.Set(R::Points, 1.5f);
    d.Set(R::ClosingCosts, 1200.0);
    d.Set(R::Penalty, 800.0);

    // A 19-byte header followed by the 8 123-byte record.
    Bytes file(19 + 8123, 0);
    // Strings are a length byte followed by their characters. The rest of each slot stays zero
    // from the vector's initial fill.
    const auto text = [&](std::size_t at, std::string_view value) {
        file.at(at) = static_cast<std::uint8_t>(value.size());
        std::memcpy(&file.at(at + 1), value.data(), value.size());
    };
    // Numbers are copied raw in little-endian order. The at() call bounds-checks the last byte
    // first, so a bad offset throws instead of writing past the end.
    const auto number = [&](std::size_t at, auto value) {
        static_assert(std::endian::native == std::endian::little);
        file.at(at + sizeof(value) - 1);
        std::memcpy(&file[at], &value, sizeof(value));
    };
    // The header holds a short text at 0 and a 1 at byte 17; all other header bytes are zero.
    text(0, "ref");
    file[17] = 1;
    const std::size_t h = 19;
    text(h + 4, "to refinance a loan. First, we need to make some general assumptions.");
    text(h + 260, "This Advisor will help you determine if it is advantagous");
    text(h + 516, "Please note that it is not necessary to answer all of the questions...");
    text(h + 772, "You may press [F1] at any time for detail help on what is and isn't required.");
    const std::string_view step1[] = {
        "Asset &being financed?:",      "I&nterest && Points are?:", "Points &are?:",
        "Property &Sold After? (Yrs):", "Projected &Tax Bracket?:",  "&Discount Rate? (%):"};
    // Prompt slots are 256 bytes each: six of them from h+1028 end at h+2564, where the asset text
    // begins.
    for (std::size_t i = 0; i < 6; ++i) {
        text(h + 1028 + 256 * i, step1[i]);
    }
    // The asset slot is 31 bytes. Each choice is an int32 index followed by a 260-byte slot
    // holding its shown text.
    text(h + 2564, "House on Elm Street");
    number(h + 2595, std::int32_t{1});
    text(h + 2599, "Not Deductible");
    number(h + 2859, std::int32_t{1});
    text(h + 2863, "Amortized");
    number(h + 3123, std::int16_t{5});
    number(h + 3125, 28.0f);
    number(h + 3129, 6.0f);
    text(h + 3133, "The following information is used to look at the");
    text(h + 3389, "proposed refinancing:");
    const std::string_view step3[] = {
        "Po&ssible lender?:",     "New &Loan Amount?:",       "&Number of payments due?:",
        "Annual &Rate? (%):",     "Possi&ble Payment Period", "P&oints? (%):",
        "Misc. Closin&g Costs?:", "Prepay&ment Penalty?:"};
    for (std::size_t i = 0; i < 8; ++i) {
        text(h + 3645 + 256 * i, step3[i]);
    }
    // The new loan's page is stored before the current loan's. Choice 7 is shown as "Quarterly".
    text(h + 5693, "Second Bank");
    number(h + 5724, 100000.0);
    number(h + 5732, std::int16_t{360});
    number(h + 5734, 7.0f);
    number(h + 5738, std::int32_t{7});
    text(h + 5742, "Quarterly");
    number(h + 6002, 1.5f);
    number(h + 6006, 1200.0);
    number(h + 6014, 800.0);
    text(h + 6022, "The following information pertains to the current loan.");
    text(h + 6278, "It will be compared to the loan that you are considering.");
    const std::string_view step2[] = {
        "Current &lender?:", "Current loan &balance?:", "Perio&ds remaining until paid off?:",
        "Annual &Rate? (%):", "Current P&ayment Period "};
    for (std::size_t i = 0; i < 5; ++i) {
        text(h + 6534 + 256 * i, step2[i]);
    }
    text(h + 7814, "First Bank");
    number(h + 7845, 100000.0);
    number(h + 7853, std::int16_t{300});
    number(h + 7855, 9.0f);
    number(h + 7859, std::int32_t{7});
    text(h + 7863, "Quarterly");
    // The record ends with the current loan's period choice: a 4-byte index plus its 260-byte text
    // slot.
    ASSERT_EQ(h + 7859 + 264, file.size());

    const std::string path = (fixture.folder / "elm.ref").string();
    buffer.WriteDataFile(path);
    // WriteDataFile must reproduce the hand-built bytes exactly.
    EXPECT_EQ(codec::ReadWholeFile(path), file);

    // Read back whatever the reserved bytes hold.
    file[h + 0] = 0x55;
    file[h + 7859 + 260] = 0x66;
    codec::WriteWholeFile(path, file);
    R loaded(fixture.context);
    loaded.InitData();
    ASSERT_TRUE(loaded.ReadDataFile(path));
    // Only the first kInputCount fields are compared, since only the inputs are stored in the
    // file.
    for (std::size_t i = 0; i < R::kInputCount; ++i) {
        EXPECT_EQ(loaded.Data().Value(i), d.Value(i)) << "field " << i;
    }

    // A choice beyond its list, another version: nothing changes.
    for (const std::size_t at : {h + 7859, std::size_t{18}}) {
        Bytes bad = file;
        bad[at] = 12;
        codec::WriteWholeFile(path, bad);
        R other(fixture.context);
        other.InitData();
        const framework::DataRecord before = other.Data();
        fixture.messages.shown.clear();
        EXPECT_FALSE(other.ReadDataFile(path));
        EXPECT_EQ(fixture.messages.Texts(), std::vector<std::string>{"Version Mismatch"});
        EXPECT_EQ(other.Data(), before);
    }
}

// Both loans' rates are "Annual &Rate? (%):" on their pages; each is kept under a name of its
// own. The local defaults keep "Interest  points are?:" as it has always been stored.
TEST_F(RefinanceAdvisorTest, StoredNamesKeepBothRatesApart) {
    FillExample();
    // SaveLast stores the current inputs, and SaveOptions stores the local defaults. Both rates
    // share one label, so the second is stored under the label with "2" appended.
    buffer.SaveLast();
    buffer.Options().localDefaults[3] = Choice{1};
    buffer.SaveOptions();
    // Reopen gives a store that reads only what was persisted, not anything still held in memory.
    framework::RegIni store = fixture.Reopen();
    store.SetCurSubKey(buffer.StoreKey());
    EXPECT_EQ(store.ReadReal("Annual &Rate? (%):", 0), 9.0);
    EXPECT_EQ(store.ReadReal("Annual &Rate? (%):2", 0), 7.0);
    EXPECT_EQ(store.ReadInteger("DefaultInterest  points are?:", 0), 1);
    // A fresh buffer loading the saved values must put 9 back in CurrentRate and 7 in NewRate, not
    // one rate in both fields.
    R reopened(fixture.context);
    reopened.InitData();
    reopened.LoadLast();
    EXPECT_EQ(reopened.Data().Get<float>(R::NewRate), 7.0f);
    EXPECT_EQ(reopened.Data().Get<float>(R::CurrentRate), 9.0f);
}

} // namespace
} // namespace quarvex::engines
