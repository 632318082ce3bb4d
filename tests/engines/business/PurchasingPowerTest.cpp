// The purchasing-power calculator's year lines and its file (.pwr) against bytes laid out by
// hand: 80-bit extended rates written out byte by byte.

#include "FileBytes.h"
#include "engines/business/BusinessErrors.h"
#include "engines/business/calculator/TcbPurPwr.h"
#include "framework/codec/WholeFile.h"
#include "support/BufferFixture.h"
#include "support/RefusedFile.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using testing::Bytes;
using testing::FileBytes;
using testing::kHeader;
using P = TcbPurPwr;

// The record before the year lines is 1312 bytes. It holds five 256-byte captions (1280 bytes),
// the 8-byte initial amount, two 4-byte years at 1288 and 1292, and the two 8-byte results at 1296
// and 1304.
constexpr std::size_t kLines = kHeader + 1312;

// Each year goes through FormFieldChanged as a form edit would, and that rebuilds the year lines.
// Setting only the record would leave the lines as they were.
void SetYears(framework::DataRecord& record, const P& buffer, std::int32_t first,
              std::int32_t last) {
    record.Set(P::FirstYear, first);
    buffer.FormFieldChanged(record, P::FirstYear);
    record.Set(P::LastYear, last);
    buffer.FormFieldChanged(record, P::LastYear);
}

// A line's first value is its rate, held as a long double; at() throws if the line does not exist.
void SetRate(framework::DataRecord& record, std::size_t line, long double rate) {
    record.Lines().at(line).values.at(0) = rate;
}

// 1000 over 2020 and 2021 at 10 % and 3.5 %.
FileBytes PowerFile() {
    // Each year line is 16 bytes: a length byte and five label characters, then a 10-byte extended
    // rate at +6. This file has two lines, for 2020 and 2021.
    FileBytes file(kLines + 2 * 16);
    file.Header("pwr");
    const char* captions[] = {"&Initial Amount?:", "&First Year?:", "&Last Year?:",
                              "Value Equal to Initial Amount:", "Actual Value of Initial Amount:"};
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        file.Text(kHeader + 256 * i, captions[i]);
    }
    file.Number(kHeader + 1280, 1000.0);
    file.Number(kHeader + 1288, std::int32_t{2020});
    file.Number(kHeader + 1292, std::int32_t{2021});
    // The expected results are worked in long double and stored as 8-byte doubles: 1000 × 1.10 ×
    // 1.035 ≈ 1138.5 for the equal value, and 1000 × 0.90 × 0.965 ≈ 868.5 for the actual value.
    file.Number(kHeader + 1296, static_cast<double>(1000 * (1 + 10 * 0.01L) * (1 + 3.5L * 0.01L)));
    file.Number(kHeader + 1304, static_cast<double>(1000 * (1 - 10 * 0.01L) * (1 - 3.5L * 0.01L)));
    file.Text(kLines, "2020:");
    file.Raw(kLines + 6, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0x40}); // 10 = 1.25 × 2^3
    file.Text(kLines + 16, "2021:");
    file.Raw(kLines + 22, {0, 0, 0, 0, 0, 0, 0, 0xE0, 0x00, 0x40}); // 3.5 = 1.75 × 2^1
    return file;
}

struct PurchasingPowerCalculator : ::testing::Test {
    testing::BufferFixture fixture; // today is 15 March 2021
    P buffer{fixture.context};
    PurchasingPowerCalculator() { buffer.InitData(); }
    std::string PathOf(std::string_view name) const {
        return (fixture.folder / std::string(name)).string();
    }
};

// With today in 2021 the range opens at 2021 to 2069, one line per year: 2069 − 2021 + 1 = 49.
TEST_F(PurchasingPowerCalculator, OpensOnThisYearAndTheFortyEightAfter) {
    const auto& data = buffer.Data();
    EXPECT_EQ(data.Get<std::int32_t>(P::FirstYear), 2021);
    EXPECT_EQ(data.Get<std::int32_t>(P::LastYear), 2069);
    ASSERT_EQ(data.Lines().size(), 49u);
    EXPECT_EQ(data.Lines().front().texts.front(), "2021:");
    EXPECT_EQ(data.Lines().back().texts.front(), "2069:");
}

// Ten percent twice gives 1000 × 1.1 × 1.1 = 1210 and 1000 × 0.9 × 0.9 = 810. CopyText pads
// captions and values into columns and ends every line with CRLF.
TEST_F(PurchasingPowerCalculator, TwoYearsOfTenPercent) {
    auto& data = buffer.Data();
    data.Set(P::InitialAmount, 1000.0);
    SetYears(data, buffer, 2020, 2021);
    ASSERT_EQ(data.Lines().size(), 2u);
    SetRate(data, 0, 10);
    SetRate(data, 1, 10);
    buffer.Calculate();
    EXPECT_NEAR(data.Get<double>(P::EqualValue), 1210, 1e-9);
    EXPECT_NEAR(data.Get<double>(P::ActualValue), 810, 1e-9);
    buffer.SetTitle("Purchasing Power Calculator 1");
    EXPECT_EQ(buffer.CopyText(), "Purchasing Power Calculator 1\r\n\r\n"
                                 "Initial Amount?:                $1,000.00\r\n"
                                 "First Year?:                         2020\r\n"
                                 "Last Year?:                          2021\r\n"
                                 "Value Equal to Initial Amount:        $1,210.00\r\n"
                                 "Actual Value of Initial Amount:          $810.00\r\n"
                                 "\r\n"
                                 " Year    Rate\r\n"
                                 "2020:   10.00\r\n"
                                 "2021:   10.00\r\n");
}

// The years may not run backwards, nor over more than 100 years: the lines stay as they were,
// so that the window can always be brought back in step and closed.
TEST_F(PurchasingPowerCalculator, ARangeThatCannotHaveItsLinesKeepsTheOldOnes) {
    auto& data = buffer.Data();
    // 2000 to 2099 is 100 years, the most allowed; 2000 to 2100 would make 101.
    SetYears(data, buffer, 2000, 2099); // 100 years: the most
    ASSERT_EQ(data.Lines().size(), 100u);
    struct Case {
        std::int32_t first;
        std::int32_t last;
        const char* message;
    };
    const Case cases[] = {
        {2000, 2100, kTooManyYears},
        {2000, 1999, kLastYearBeforeFirst},
    };
    for (const Case& c : cases) {
        // Edits go to a copy so the buffer's 100 lines stand as the old ones. FormFieldChanged
        // leaves the copy at 100 lines, and YearsInStep reports the mismatch.
        framework::DataRecord form = data;
        SetYears(form, buffer, c.first, c.last);
        EXPECT_EQ(form.Lines().size(), 100u) << c.last;
        EXPECT_FALSE(P::YearsInStep(form));
        try {
            buffer.RebuildYears(form);
            FAIL() << "rebuilt " << c.first << " to " << c.last;
        } catch (const EBusiness& refused) {
            EXPECT_EQ(refused.Message(), c.message);
        }
        // Once the bad years reach the buffer's own record, Calculate refuses with the same
        // message instead of working on lines that do not match.
        data.CopyValuesFrom(form);
        try {
            buffer.Calculate();
            FAIL() << "calculated " << c.first << " to " << c.last;
        } catch (const EBusiness& refused) {
            EXPECT_EQ(refused.Message(), c.message);
        }
    }
}

TEST_F(PurchasingPowerCalculator, TheFileLaysOutTheRecordAndOneExtendedRatePerYear) {
    auto& data = buffer.Data();
    data.Set(P::InitialAmount, 1000.0);
    SetYears(data, buffer, 2020, 2021);
    SetRate(data, 0, 10);
    // 3.5 is held exactly in binary, so both the file's bytes and the rate read back compare
    // equal.
    SetRate(data, 1, 3.5L);
    buffer.Calculate();
    const Bytes expected = PowerFile().bytes;
    const std::string path = PathOf("power.pwr");
    buffer.WriteDataFile(path);
    ASSERT_EQ(codec::ReadWholeFile(path), expected);

    P loaded(fixture.context);
    loaded.InitData();
    ASSERT_TRUE(loaded.ReadDataFile(path));
    EXPECT_TRUE(loaded.Data() == buffer.Data());
}

// Labels are made from the loaded years, whatever the file says. Captions such as the equal
// value's, at kHeader + 768 (the fourth 256-byte slot), are taken from the file.
TEST_F(PurchasingPowerCalculator, LoadingRebuildsTheLinesForTheLoadedYears) {
    FileBytes file = PowerFile();
    file.Text(kLines, "XXXX:");                  // labels follow the years, whatever the file says
    file.Text(kHeader + 768, "Worth the same:"); // the caption of the equal value
    const std::string path = PathOf("labels.pwr");
    codec::WriteWholeFile(path, file.bytes);
    ASSERT_TRUE(buffer.ReadDataFile(path));
    EXPECT_EQ(buffer.Data().Lines().at(0).texts.front(), "2020:");
    EXPECT_EQ(buffer.Data().Prompt(P::EqualValue), "Worth the same:");
    EXPECT_EQ(std::get<long double>(buffer.Data().Lines().at(1).values.at(0)), 3.5L);
}

TEST_F(PurchasingPowerCalculator, FilesThatCannotBeHeldAreRefused) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string_view field = {}; // of a value out of range
    };
    std::vector<Case> cases;
    // Each case changes one thing in a fresh PowerFile. Sixteen more bytes make a third year line
    // for only two years.
    Bytes extra = PowerFile().bytes;
    extra.resize(extra.size() + 16);
    cases.push_back({"a year line more than the years", extra});
    FileBytes backwards = PowerFile();
    backwards.Number(kHeader + 1292, std::int32_t{2019});
    cases.push_back({"the last year before the first", backwards.bytes});
    FileBytes century = PowerFile();
    century.Number(kHeader + 1292, std::int32_t{2120}); // 101 years
    // The file is sized for 101 lines so that only the year count is wrong.
    century.bytes.resize(kLines + 101 * 16);
    cases.push_back({"101 years", century.bytes});
    FileBytes rate = PowerFile();
    rate.Raw(kLines + 6, {0, 0, 0, 0, 0, 0, 0, 0xC8, 0x06, 0x40}); // 200, beyond the rate mask
    cases.push_back({"a rate of 200 %", rate.bytes, "Inflation Rate (%):"});
    FileBytes nan = PowerFile();
    nan.Raw(kLines + 6, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F});
    cases.push_back({"a rate that is not a number", nan.bytes});
    FileBytes label = PowerFile();
    // A length byte of 6 overruns the five characters a label holds.
    label.Raw(kLines, {6});
    cases.push_back({"a label longer than its field", label.bytes});
    for (const Case& c : cases) {
        const std::string path = PathOf("bad.pwr");
        codec::WriteWholeFile(path, c.bytes);
        // The buffer keeps InitData's record across all cases, and each refusal must leave it
        // untouched.
        const framework::DataRecord before = buffer.Data();
        SCOPED_TRACE(c.name);
        testing::ExpectFileRefused(
            fixture.messages, [&] { return buffer.ReadDataFile(path); }, path, c.field);
        EXPECT_TRUE(buffer.Data() == before);
    }
}

TEST_F(PurchasingPowerCalculator, TheLastEntryIsKeptInLastDotPwr) {
    auto& data = buffer.Data();
    data.Set(P::InitialAmount, 250.0);
    SetYears(data, buffer, 1990, 1992);
    SetRate(data, 2, 4.25L);
    buffer.SaveLast();
    // SaveLast writes Last.pwr in the default data folder with the same bytes as a data file.
    const auto file = std::filesystem::path(fixture.application.DefaultDataFolder()) / "Last.pwr";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(codec::ReadWholeFile(file), buffer.FileBytes());
    P reopened(fixture.context);
    reopened.InitData();
    ASSERT_TRUE(reopened.LoadLast());
    EXPECT_TRUE(reopened.Data() == buffer.Data());
}

} // namespace
} // namespace quarvex::engines
