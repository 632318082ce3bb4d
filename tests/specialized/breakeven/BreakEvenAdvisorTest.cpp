/*
 * Tests the break-even advisor through its buffer: the fixture fills the example costs, Calculate
 * works the units, sales and percentages into the record, CopyText renders them as CRLF text, and
 * Print draws them on a recording canvas. Totals follow each cost edit at once, but the results
 * only after Calculate, so each test calls it before reading them. A declined calculation or a
 * refused description must leave the record exactly as it was, which the tests check by comparing
 * it with a copy taken beforehand.
 */
#include "BreakEvenFixture.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarvex::engines {
namespace {

using B = TcbBreakEven;
using CostList = B::CostList;

// Joins the gtest fixture with the break-even fixture; the helpers read the buffer's record and
// the canvas's printed texts.
struct BreakEvenAdvisorTest : ::testing::Test, testing::BreakEvenFixture {
    const framework::DataRecord& Data() const { return buffer.Data(); }

    // The texts the report printed, in order.
    std::vector<std::string> Printed() const {
        std::vector<std::string> texts;
        for (const auto& printed : fixture.printing.canvas.printed) {
            texts.push_back(printed.text);
        }
        return texts;
    }
    // Matches a whole printed text, tabs included, anywhere in the print run.
    bool PrintedLine(const std::string& text) const {
        const auto texts = Printed();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// The figures of BreakEvenEngineTest, worked by hand there.
TEST_F(BreakEvenAdvisorTest, CopiedResultsOfTheExample) {
    FillExample();
    buffer.Calculate();
    EXPECT_EQ(Data().Get<double>(B::Units), 200);
    EXPECT_EQ(Data().Get<double>(B::Sales), 10000);
    EXPECT_EQ(Data().Get<float>(B::FixedPct), 40.0f);
    EXPECT_EQ(Data().Get<float>(B::VariablePct), 10.0f);
    EXPECT_EQ(Data().Get<float>(B::MaterialPct), 50.0f);
    EXPECT_EQ(buffer.CopyText(),
              "Break Even Advisor 1\r\n"
              "\r\n"
              "Selling Price\r\n"
              "\r\n"
              "Enter the selling price per unit:                       $50.00\r\n"
              "\r\n"
              "Fixed Costs\r\n"
              "Rent                                                 $3,000.00\r\n"
              "Utilities                                            $1,000.00\r\n"
              "\r\n"
              "Variable Costs\r\n"
              "Advertising                                          $1,000.00\r\n"
              "\r\n"
              "Component Costs\r\n"
              "Materials                                               $20.00\r\n"
              "Labor                                                    $5.00\r\n"
              "\r\n"
              "Results\r\n"
              " Units to Break Even  (#):                               200.00\r\n"
              " Sales @ Break-Even:                                 $10,000.00\r\n"
              " Fixed Costs as % of Sales:                               40.00\r\n"
              " Variable Costs as % of Sales:                            10.00\r\n"
              " Material Costs as % of Sales:                            50.00\r\n");
}

TEST_F(BreakEvenAdvisorTest, TheTotalsFollowTheAmountsUpToTheFirstZero) {
    FillExample();
    // Read without Calculate: the totals are kept up to date by each cost edit.
    EXPECT_EQ(Data().Get<double>(B::TotalFixed), 4000);
    EXPECT_EQ(Data().Get<double>(B::TotalVariable), 1000);
    EXPECT_EQ(Data().Get<double>(B::TotalUnit), 25);
    // Lines 3 to 50 filled behind an emptied line 2 do not count, in the totals, the results
    // or the copy.
    for (std::size_t line = 2; line < B::kLines; ++line) {
        // Indices 2 to 49 each get 700, which would add 33,600 to the fixed total if they counted.
        Line(CostList::Fixed, line, "Ignored", 700);
    }
    // Zeroing index 1 ends the fixed list at its first zero, leaving Rent alone: 3,000.
    Line(CostList::Fixed, 1, "Utilities", 0);
    EXPECT_EQ(Data().Get<double>(B::TotalFixed), 3000);
    buffer.Calculate();
    // (3 000 + 1 000) / 25 = 160 units, 8 000 of sales.
    EXPECT_EQ(Data().Get<double>(B::Units), 160);
    EXPECT_EQ(Data().Get<double>(B::Sales), 8000);
    EXPECT_EQ(buffer.CopyText().find("Ignored"), std::string::npos);
    EXPECT_EQ(buffer.CopyText().find("Utilities"), std::string::npos);
    // A description is no amount: its edit leaves the totals alone.
    framework::DataRecord form = Data();
    // An impossible total, so any recomputation by the description edit would overwrite it.
    form.Set(B::TotalFixed, 1.0);
    buffer.FormFieldChanged(form, B::DescriptionField(CostList::Fixed, 0));
    EXPECT_EQ(form.Get<double>(B::TotalFixed), 1.0);
}

TEST_F(BreakEvenAdvisorTest, APriceNotAboveTheUnitCostChangesNothing) {
    FillExample();
    buffer.Calculate();
    // The unit cost is 20 + 5 = 25, so this price leaves a margin of zero.
    buffer.Data().Set(B::Price, 25.0);
    // Snapshot to prove the declined calculation wrote nothing.
    const framework::DataRecord before = Data();
    try {
        buffer.Calculate();
        FAIL() << "a price equal to the unit cost was taken";
    } catch (const framework::ECalculationDeclined& declined) {
        EXPECT_EQ(declined.Message(), "Selling Price Must Be Greater Than Cost");
    }
    EXPECT_EQ(Data(), before);
}

// Without fixed or variable costs there are no sales to break even: the percentages are 0,
// not those of the calculation before, wherever they go.
TEST_F(BreakEvenAdvisorTest, NoSalesShowNoPercentagesOfTheRunBefore) {
    FillExample();
    buffer.Calculate();
    // Zeroing the first line of each list empties it, so the fixed and variable totals are 0 and
    // there are no units to break even.
    Line(CostList::Fixed, 0, "Rent", 0);
    Line(CostList::Variable, 0, "Advertising", 0);
    buffer.Calculate();
    for (const std::size_t field : {B::FixedPct, B::VariablePct, B::MaterialPct}) {
        EXPECT_EQ(Data().Get<float>(field), 0.0f) << Data().Prompt(field);
    }
    EXPECT_EQ(Data().Get<double>(B::Units), 0);
    EXPECT_EQ(Data().Get<double>(B::Sales), 0);
    const std::string copied = buffer.CopyText();
    EXPECT_NE(copied.find(" Fixed Costs as % of Sales:                                0.00\r\n"),
              std::string::npos)
        << copied;
    // 40.00 was the fixed percentage of the earlier run.
    EXPECT_EQ(copied.find("40.00"), std::string::npos) << copied;
    buffer.Print();
    EXPECT_FALSE(PrintedLine("\t Material Costs as % of Sales:\t50.00"));
    EXPECT_TRUE(PrintedLine("\t Material Costs as % of Sales:\t0.00"));
}

TEST_F(BreakEvenAdvisorTest, ADescriptionMustFitItsPlaceInTheFile) {
    FillExample();
    // The first case is one character over the limit; for the second only the start of the message
    // is fixed, so only that prefix is compared.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(26, 'x'), "The description of variable cost 3 takes at most 25 characters."},
        {"Rent \xE2\x82\xB9", "The description of variable cost 3 cannot be kept: "},
    };
    for (const auto& [description, message] : cases) {
        // Index 2 is variable cost 3; its amount is 0, yet the description is still refused.
        Line(CostList::Variable, 2, description, 0);
        const framework::DataRecord before = Data();
        try {
            buffer.Calculate();
            ADD_FAILURE() << description;
        } catch (const Exception& refused) {
            EXPECT_EQ(refused.Message().substr(0, message.size()), message);
        }
        EXPECT_EQ(Data(), before);
    }
    // 25 characters of Western European text fit.
    Line(CostList::Variable, 2, "Caf\xC3\xA9 rent, \xE2\x82\xAC 25 a month..", 0);
    EXPECT_NO_THROW(buffer.Calculate());
}

TEST_F(BreakEvenAdvisorTest, TheReportHeadsEveryPageAndAddsTheTotals) {
    FillExample();
    buffer.Calculate();
    // Print reports success; the canvas is only checked after it.
    ASSERT_TRUE(buffer.Print());
    // One print job, titled with the record's title and printed as a schedule.
    EXPECT_EQ(fixture.printing.titles, std::vector<std::string>{"Break Even Advisor 1"});
    EXPECT_EQ(fixture.printing.kinds, std::vector{Printing::Kind::Schedule});
    const auto& canvas = fixture.printing.canvas;
    EXPECT_EQ(canvas.fontName, "Courier New");
    EXPECT_EQ(canvas.fontSize, 10);
    // The heading and page number are the first two texts, so at least two must exist before
    // indexing.
    ASSERT_GE(canvas.printed.size(), 2u);
    EXPECT_EQ(canvas.printed[0].text, "Break Even Advisor 1");
    EXPECT_EQ(canvas.printed[0].how, "center");
    EXPECT_TRUE(canvas.printed[0].bold);
    EXPECT_EQ(canvas.printed[1].text, "Page: 1");
    EXPECT_EQ(canvas.printed[1].how, "right");
    // Each line starts with a tab and puts its label and value in the two columns; totals appear
    // here though the copy text has none.
    for (const char* line :
         {"Selling Price", "\tEnter the selling price per unit:\t$50.00", "\tRent\t$3,000.00",
          "\tTotal Fixed Costs\t$4,000.00", "\tTotal Variable Costs\t$1,000.00",
          "\tTotal Component Costs\t$25.00", "\t Units to Break Even  (#):\t200.00",
          "\t Sales @ Break-Even:\t$10,000.00"}) {
        EXPECT_TRUE(PrintedLine(line)) << line;
    }
    // Two columns centred on the page.
    ASSERT_EQ(canvas.tabs.size(), 2u);
    // The first column starts 1.25 inches in and the second ends 1.25 inches from the edge of an
    // 8.5-inch page.
    EXPECT_DOUBLE_EQ(canvas.tabs[0].x, 1.25);
    EXPECT_DOUBLE_EQ(canvas.tabs[1].x + canvas.tabs[1].width, 8.5 - 1.25);
    EXPECT_EQ(canvas.pages, 1);
    // A tab in a description stays in its column.
    Line(CostList::Fixed, 0, "Rent\tand rates", 3000);
    ASSERT_TRUE(buffer.Print());
    // The tab inside the description is printed as a space, so the value stays in the second
    // column.
    EXPECT_TRUE(PrintedLine("\tRent and rates\t$3,000.00"));
}

TEST_F(BreakEvenAdvisorTest, ThreeFullListsTakeSeveralPages) {
    // Price 100 and a cost of 1 on every line: 50 fixed, 50 variable and 50 per unit.
    buffer.Data().Set(B::Price, 100.0);
    for (const CostList list : breakeven::kCostLists) {
        for (std::size_t line = 0; line < B::kLines; ++line) {
            // No amount is zero, so all 50 lines of each list count.
            Line(list, line, "Line " + std::to_string(line + 1), 1);
        }
    }
    buffer.Calculate();
    ASSERT_TRUE(buffer.Print());
    const auto& canvas = fixture.printing.canvas;
    // 150 lines, 3 totals, 4 headings and the results: four pages at six lines an inch.
    EXPECT_EQ(canvas.pages, 4);
    for (int page = 1; page <= canvas.pages; ++page) {
        // Each page numbers itself, from 1 to the last.
        EXPECT_TRUE(PrintedLine("Page: " + std::to_string(page))) << page;
    }
    const auto texts = Printed();
    // The title heads each of the four pages.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Break Even Advisor 1"), 4);
    for (const auto& printed : canvas.printed) {
        // Nothing is drawn below 10 inches.
        EXPECT_LT(printed.y, 10.0) << printed.text << ": an inch stays clear at the foot";
    }
    // 50 + 50 costs over a margin of 100 - 50: 2 units, 200 of sales.
    EXPECT_TRUE(PrintedLine("\t Units to Break Even  (#):\t2.00"));
}

} // namespace
} // namespace quarvex::engines
