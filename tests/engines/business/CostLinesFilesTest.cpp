// The gross-profit (.grs) and weighted-average (.avg) files and their last-entry files, against
// bytes laid out by hand.

#include "FileBytes.h"
#include "engines/business/calculator/TcbGrossProfit.h"
#include "engines/business/calculator/TcbWtAvg.h"
#include "framework/codec/WholeFile.h"
#include "support/BufferFixture.h"
#include "support/RefusedFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex::engines {
namespace {

using testing::Bytes;
using testing::FileBytes;
using testing::kHeader;
using testing::kSlot;
using Line = std::tuple<std::int16_t, double, double>;

constexpr std::size_t kTextsOffset = kHeader;
constexpr std::size_t kValuesOffset = kHeader + 51200;
constexpr std::size_t kCaptionsOffset = kHeader + 52100;

// The lines the tests fill: the first two, the eighth (whose place in the file is last) and
// the fiftieth; the third's quantity of 0 ends the lines in use.
const std::vector<std::pair<std::size_t, Line>> kLines = {
    {1, {10, 5.0, 8.0}}, {2, {5, 4.0, 10.0}}, {8, {3, 2.5, 7.25}}, {50, {1, 1.0, 2.0}}};

template <class Buffer> void Fill(Buffer& buffer) {
    for (const auto& [number, line] : kLines) {
        auto& values = buffer.Data().Lines().at(number - 1).values;
        values = {std::get<0>(line), std::get<1>(line), std::get<2>(line)};
    }
}

// The slot of line `number`'s first text, and its place among the values.
std::size_t SlotOf(std::size_t number) {
    if (number <= 7) {
        return 4 * (number - 1);
    }
    return number == 8 ? 196 : 4 * (number - 2);
}
std::size_t PlaceOf(std::size_t number) {
    return SlotOf(number) / 4;
}

// Everything but the results: the lines' texts and values, and the results' captions.
FileBytes LinesFile(std::string_view signature, std::size_t size,
                    std::initializer_list<std::string_view> captions) {
    FileBytes file(kHeader + size);
    file.Header(signature);
    for (std::size_t number = 1; number <= 50; ++number) {
        const std::string label = std::to_string(number) + ")";
        const std::size_t at = kTextsOffset + kSlot * SlotOf(number);
        if (number == 1) { // its prompts first, then its number
            file.Text(at, "Quantity?:");
            file.Text(at + kSlot, "Unit Cost?:");
            file.Text(at + 2 * kSlot, "Selling Price ?:");
            file.Text(at + 3 * kSlot, label);
        } else {
            file.Text(at, label);
            file.Text(at + kSlot, "Quantity?:");
            file.Text(at + 2 * kSlot, "Unit Cost?:");
            file.Text(at + 3 * kSlot, "Selling Price ?:");
        }
    }
    for (const auto& [number, line] : kLines) {
        const std::size_t at = kValuesOffset + 18 * PlaceOf(number);
        file.Number(at, std::get<0>(line));
        file.Number(at + 2, std::get<1>(line));
        file.Number(at + 10, std::get<2>(line));
    }
    std::size_t at = kCaptionsOffset;
    for (const std::string_view caption : captions) {
        file.Text(at, caption);
        at += kSlot;
    }
    return file;
}

FileBytes GrossProfitFile() {
    FileBytes file =
        LinesFile("grs", 53680,
                  {"Total Sale:", "Total Cost:", "Gross Profit:", "Gross Profit Margin (%):",
                   "Quantity:", "Return on Investment (%):"});
    const std::size_t at = kHeader + 53636;
    file.Number(at, 130.0);
    file.Number(at + 8, 70.0);
    file.Number(at + 16, 60.0);
    file.Number(at + 24, 60.0 / 130.0 * 100);
    file.Number(at + 32, std::int32_t{15});
    file.Number(at + 36, 60.0 / 70.0 * 100);
    return file;
}

// Costs and sales apart, so that each result is told from the others: the file keeps the
// weighted average sale after the highest sale.
FileBytes WeightedAverageFile() {
    FileBytes file =
        LinesFile("avg", 54212,
                  {"Total Cost:", "Total Sale:", "Weighted Average Cost:", "Weighted Average Sale:",
                   "Lowest Cost:", "Lowest Sale:", "Highest Cost:", "Highest Sale:"});
    const std::size_t at = kHeader + 54148;
    const double values[] = {70.0, 130.0, 70.0 / 15, 4.0, 8.0, 5.0, 10.0, 130.0 / 15};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        file.Number(at + 8 * i, values[i]);
    }
    return file;
}

struct CostLinesFiles : ::testing::Test {
    testing::BufferFixture fixture;

    std::string PathOf(std::string_view name) const {
        return (fixture.folder / std::string(name)).string();
    }

    // Writes the calculated buffer's file, compares it with the bytes laid out by hand, then
    // reads those bytes into a fresh buffer and compares lines and results.
    template <class Buffer> void RoundTrip(const Bytes& expected) {
        Buffer filled(fixture.context);
        filled.InitData();
        Fill(filled);
        filled.Calculate();
        const std::string path = PathOf("file." + filled.DataFile()->extension);
        filled.WriteDataFile(path);
        ASSERT_EQ(codec::ReadWholeFile(path), expected);

        Buffer loaded(fixture.context);
        loaded.InitData();
        codec::WriteWholeFile(path, expected);
        ASSERT_TRUE(loaded.ReadDataFile(path));
        EXPECT_TRUE(loaded.Data() == filled.Data());
    }
};

TEST_F(CostLinesFiles, GrossProfitLaysOutTextsValuesAndResults) {
    RoundTrip<TcbGrossProfit>(GrossProfitFile().bytes);
}

TEST_F(CostLinesFiles, WeightedAverageKeepsItsAverageSaleLast) {
    RoundTrip<TcbWtAvg>(WeightedAverageFile().bytes);
}

TEST_F(CostLinesFiles, ALoadedFileBringsItsCaptions) {
    FileBytes file = GrossProfitFile();
    file.Text(kTextsOffset + kSlot * 197, "Units?:"); // line 8's quantity prompt
    file.Text(kTextsOffset + kSlot * 3, "Line one");  // line 1's number, after its prompts
    file.Text(kCaptionsOffset, "Sales:");             // the total sale's caption
    const std::string path = PathOf("captions.grs");
    codec::WriteWholeFile(path, file.bytes);
    TcbGrossProfit buffer(fixture.context);
    buffer.InitData();
    ASSERT_TRUE(buffer.ReadDataFile(path));
    const auto& lines = buffer.Data().Lines();
    EXPECT_EQ(lines[7].texts[TcbCostLines::QtyPrompt], "Units?:");
    EXPECT_EQ(lines[0].texts[TcbCostLines::Number], "Line one");
    EXPECT_EQ(lines[0].texts[TcbCostLines::QtyPrompt], "Quantity?:");
    EXPECT_EQ(buffer.Data().Prompt(TcbGrossProfit::TotalSale), "Sales:");
    buffer.SetTitle("Gross Profit Calculator 1");
    EXPECT_NE(buffer.CopyText().find("Sales:         "), std::string::npos) << buffer.CopyText();
}

TEST_F(CostLinesFiles, FilesOfAnotherKindOrSizeOrWithUnholdableValuesAreRefused) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string_view field = {}; // of a value out of range
    };
    std::vector<Case> cases;
    cases.push_back({"weighted average", WeightedAverageFile().bytes});
    Bytes version = GrossProfitFile().bytes;
    version[17] = 2;
    cases.push_back({"version 2.0", version});
    Bytes shorter = GrossProfitFile().bytes;
    shorter.pop_back();
    cases.push_back({"a byte short", shorter});
    FileBytes negative = GrossProfitFile();
    negative.Number(kValuesOffset + 18, std::int16_t{-5}); // line 2
    cases.push_back({"a negative quantity", negative.bytes, "Quantity?:"});
    FileBytes huge = GrossProfitFile();
    huge.Number(kValuesOffset + 2, 1e12); // line 1's cost, beyond the money mask
    cases.push_back({"a cost no field can show", huge.bytes, "Unit Cost?:"});
    for (const Case& c : cases) {
        const std::string path = PathOf("bad.grs");
        codec::WriteWholeFile(path, c.bytes);
        TcbGrossProfit buffer(fixture.context);
        buffer.InitData();
        const framework::DataRecord before = buffer.Data();
        SCOPED_TRACE(c.name);
        testing::ExpectFileRefused(
            fixture.messages, [&] { return buffer.ReadDataFile(path); }, path, c.field);
        EXPECT_TRUE(buffer.Data() == before);
    }
}

TEST_F(CostLinesFiles, LastEntriesGoToTheirOwnFilesInTheDataFolder) {
    struct Case {
        std::unique_ptr<TcbCostLines> saved;
        std::unique_ptr<TcbCostLines> reopened;
        const char* name;
    };
    Case cases[] = {
        {std::make_unique<TcbGrossProfit>(fixture.context),
         std::make_unique<TcbGrossProfit>(fixture.context), "Last.GRS.grs"},
        {std::make_unique<TcbWtAvg>(fixture.context), std::make_unique<TcbWtAvg>(fixture.context),
         "Last.AVG"},
    };
    const std::filesystem::path data = fixture.application.DefaultDataFolder();
    for (Case& c : cases) {
        c.reopened->InitData();
        EXPECT_FALSE(c.reopened->LoadLast()) << "no last entry yet: " << c.name;
        c.saved->InitData();
        Fill(*c.saved);
        c.saved->SaveLast();
        ASSERT_TRUE(std::filesystem::exists(data / c.name)) << c.name;
        EXPECT_EQ(codec::ReadWholeFile(data / c.name), c.saved->FileBytes()) << c.name;
        ASSERT_TRUE(c.reopened->LoadLast()) << c.name;
        EXPECT_TRUE(c.reopened->Data() == c.saved->Data()) << c.name;
    }
}

} // namespace
} // namespace quarvex::engines
