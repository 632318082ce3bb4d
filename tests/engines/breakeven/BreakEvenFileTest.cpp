#include "BreakEvenFixture.h"

#include "framework/buffer/DataFileLoad.h"
#include "framework/codec/WholeFile.h"
#include "support/HandMadeFile.h"
#include "support/RefusedFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace quarvex::engines {
namespace {

using B = TcbBreakEven;
using Bytes = std::vector<std::uint8_t>;
using CostList = B::CostList;

constexpr std::size_t kHeader = 19;
constexpr std::size_t kRecord = 14608;

// Where two files first differ, as an offset into the record; -1 when they are the same.
long FirstDifference(const Bytes& a, const Bytes& b) {
    const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (at == a.end() && a.size() == b.size()) {
        return -1;
    }
    return static_cast<long>(at - a.begin()) - static_cast<long>(kHeader);
}

struct BreakEvenFileTest : ::testing::Test, testing::BreakEvenFixture {
    std::string Path(const char* name) const { return (fixture.folder / name).string(); }
};

// The file of the example, laid out by hand at the offsets of the advisor's record (after
// the 19-byte header): texts of 256 bytes, descriptions of 26, little-endian numbers.
Bytes ExampleFile() {
    quarvex::testing::HandMadeFile file(kHeader + kRecord);
    const auto text = [&file](std::size_t at, std::string_view value, std::size_t capacity = 255) {
        file.Text(at, value, capacity);
    };
    const auto number = [&file](std::size_t at, auto value) {
        file.Number(at, value);
    };
    text(0, "brk");
    file[17] = 1;
    const std::size_t h = kHeader;
    text(h + 0, "A profit will be not be realized until the units sold exceed ");
    text(h + 256, "the number of units needed to break even.");
    text(h + 512, "If you are selling a service you can use the copy feature to copy the inputs ");
    text(h + 768, "and results to the clipboard. Then you can paste them to a word processor to "
                  "edit as needed.");
    text(h + 1024, "Units to Break Even  (#):");
    text(h + 1280, "Sales @ Break-Even:");
    text(h + 1536, "Fixed Costs as % of Sales:");
    text(h + 1792, "Variable Costs as % of Sales:");
    text(h + 2048, "Material Costs as % of Sales:");
    number(h + 2304, 200.0);
    number(h + 2312, 10000.0);
    number(h + 2320, 40.0f);
    number(h + 2324, 10.0f);
    number(h + 2328, 50.0f);
    // 2332: the unit-costs step's caption, empty.
    text(h + 2588, "If you are manufacturing a product, enter the cost of the components which "
                   "go into making the item.");
    text(h + 2844,
         "Or if you are reselling products, enter your whole sale cost for the item or items.");
    text(h + 3100, "Please note that any values entered after a 0 (Zero) value will be ignored.");
    text(h + 3356, "You may press [F1] for an explanation of 'Unit Costs'.");
    text(h + 3612, "Enter all component costs:");
    text(h + 3868, "Total component costs:");
    for (std::size_t line = 0; line < 50; ++line) {
        text(h + 4124 + 26 * line, "Component Costs?:");
        text(h + 7360 + 26 * line, "Variable Costs?:");
        text(h + 10596 + 26 * line, "Fixed Costs?:");
    }
    text(h + 4124, "Materials", 25);
    text(h + 4150, "Labor", 25);
    number(h + 5424, 20.0);
    number(h + 5432, 5.0);
    text(h + 5824, "Variable costs are those costs associated with expenses");
    text(h + 6080, "which are more or less discretionary in nature.");
    text(h + 6336, "Please note that any values entered after a 0 (Zero) value will be ignored.");
    text(h + 6592, "You may press [F1] for an explanation of 'Variable Costs'.");
    text(h + 6848, "Enter all variable costs:");
    text(h + 7104, "Total variable costs:");
    text(h + 7360, "Advertising", 25);
    number(h + 8660, 1000.0);
    text(h + 9060, "Fixed costs are those costs associated with expenses which must be paid. ");
    text(h + 9316, "Enter all expenses using a consistent base. If one expense is for a month, all "
                   "expenses must be monthly.");
    text(h + 9572, "Please note that any values entered after a 0(Zero) value will be ignored.");
    text(h + 9828, "You may press [F1] for more information and examples of common'Fixed Costs'.");
    text(h + 10084, "Now, enter all fixed costs:");
    text(h + 10340, "Total fixed costs:");
    text(h + 10596, "Rent", 25);
    text(h + 10622, "Utilities", 25);
    number(h + 11896, 3000.0);
    number(h + 11904, 1000.0);
    text(h + 12296, "Enter the selling price per unit:");
    text(h + 12552, "This Advisor will calculate the number of units of a product or service");
    text(h + 12808, "which need to be sold to simply break even.");
    text(h + 13064, "If you are selling a service, you can enter a rate per hour or day. The "
                    "resulting break even point");
    text(h + 13320, "will be the number of hours or days which must be billed to break even.");
    text(h + 13576, "You may press [F1] any time for more detailed help.");
    number(h + 13832, 50.0);
    text(h + 13840, "$4,000.00");
    text(h + 14096, "$1,000.00");
    text(h + 14352, "$25.00");
    return file.Bytes();
}

TEST_F(BreakEvenFileTest, TheFileLaysOutTheWholeRecord) {
    FillExample();
    buffer.Calculate();
    const std::string path = Path("shop.brk");
    buffer.WriteDataFile(path);
    EXPECT_EQ(FirstDifference(codec::ReadWholeFile(path), ExampleFile()), -1);

    // Read back: every value, whatever the totals' texts say; the totals follow the amounts.
    Bytes file = ExampleFile();
    file[kHeader + 13840 + 1] = '9';
    codec::WriteWholeFile(path, file);
    B loaded(fixture.context);
    loaded.InitData();
    ASSERT_TRUE(loaded.ReadDataFile(path));
    EXPECT_EQ(loaded.Data(), buffer.Data());
    EXPECT_TRUE(fixture.messages.shown.empty());
}

// A file of another kind, or one damaged or cut short, is refused whole: "Version Mismatch",
// and the inputs stay as they were.
TEST_F(BreakEvenFileTest, ADamagedOrShortFileChangesNothing) {
    const Bytes sound = ExampleFile();
    const auto poke = [&sound](std::size_t at, auto value) {
        Bytes bytes = sound;
        std::memcpy(&bytes.at(kHeader + at), &value, sizeof(value));
        return bytes;
    };
    struct Case {
        Bytes bytes;
        const char* what;
        std::string_view field = {}; // of a value out of range
    };
    const Case cases[] = {
        {Bytes(sound.begin(), sound.end() - 1), "a byte short"},
        {Bytes(sound.begin(), sound.begin() + kHeader + 2304), "cut after the results' captions"},
        {[&] {
             Bytes longer = sound;
             longer.push_back(0);
             return longer;
         }(),
         "a byte too many"},
        {Bytes(sound.begin(), sound.begin() + 10), "a header cut short"},
        {{}, "an empty file"},
        {[&] {
             Bytes other = sound;
             other[1] = 'r';
             other[2] = 'e';
             other[3] = 'f';
             return other;
         }(),
         "another kind of file"},
        {[&] {
             Bytes newer = sound;
             newer[18] = 1;
             return newer;
         }(),
         "version 1.1"},
        {poke(4124, std::uint8_t{26}), "a description longer than 25 characters"},
        {poke(5424, std::numeric_limits<double>::quiet_NaN()), "an amount that is no number"},
        {poke(11896, 1e12), "an amount beyond the money field", "Amount of fixed cost 1:"},
        {[&] {
             Bytes huge = sound;
             const double most = std::numeric_limits<double>::max();
             std::memcpy(&huge.at(kHeader + 11896), &most, sizeof(most));
             std::memcpy(&huge.at(kHeader + 11904), &most, sizeof(most));
             return huge;
         }(),
         "amounts whose total is beyond any number"},
        {poke(13832, std::numeric_limits<double>::infinity()), "an infinite price"},
        {poke(2320, std::numeric_limits<float>::quiet_NaN()), "a percentage that is no number"},
    };
    FillExample();
    buffer.Calculate();
    const framework::DataRecord before = buffer.Data();
    const std::string path = Path("damaged.brk");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        codec::WriteWholeFile(path, c.bytes);
        quarvex::testing::ExpectFileRefused(
            fixture.messages, [&] { return buffer.ReadDataFile(path); }, path, c.field);
        EXPECT_EQ(buffer.Data(), before);
    }
}

TEST_F(BreakEvenFileTest, TheLastEntryIsKeptInLastBrk) {
    const std::string last = (fixture.folder / "data" / "Last.Brk").string();
    EXPECT_EQ(buffer.LastEntryPath(), last);
    // A first start: no file, the publisher's values.
    EXPECT_FALSE(buffer.LoadLast());
    EXPECT_TRUE(fixture.messages.shown.empty());

    FillExample();
    buffer.Calculate();
    buffer.SaveLast();
    EXPECT_EQ(FirstDifference(codec::ReadWholeFile(last), ExampleFile()), -1);
    B reopened(fixture.context);
    reopened.InitData();
    ASSERT_TRUE(reopened.LoadLast());
    EXPECT_EQ(reopened.Data(), buffer.Data());

    // A damaged one is set aside with a word, and the advisor opens on its first values.
    Bytes damaged = ExampleFile();
    damaged.resize(damaged.size() - 100);
    codec::WriteWholeFile(last, damaged);
    B third(fixture.context);
    third.InitData();
    const framework::DataRecord fresh = third.Data();
    EXPECT_FALSE(third.LoadLast());
    EXPECT_EQ(fixture.messages.Texts(),
              std::vector<std::string>{framework::LastEntryRefusal(last)});
    EXPECT_EQ(third.Data(), fresh);
}

} // namespace
} // namespace quarvex::engines
