// Every calculator with a data file reads back what it writes: values at the edges of every
// field's range (and of every schedule row's amount and rate) are saved and loaded unchanged.
#include "base/Exception.h"
#include "calculators/series/TcbSchedule.h"
#include "catalog/Catalog.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "framework/buffer/FieldRange.h"
#include "framework/dates/Calendar.h"
#include "platform/WholeFile.h"
#include "specialized/business/calculator/TcbBusiness.h"
#include "support/BufferFixture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <map>
#include <string>

namespace quarvex::calculators {
namespace {

using framework::FieldSpec;
using framework::FieldType;
using framework::FieldValue;
using Bytes = std::vector<std::uint8_t>;

// What a calculator needs besides its publisher's values to calculate, where it only saves
// what it has calculated (a schedule): field names and values.
const std::map<std::string_view, std::map<std::string_view, FieldValue>>& Bases() {
    static const std::map<std::string_view, std::map<std::string_view, FieldValue>> bases = {
        {"fvschd",
         {{"PV", 1000.0},
          {"NumPmts", std::int16_t{24}},
          {"Rate", 5.0f},
          {"Deposit", 100.0},
          {"StartingDate", framework::Date{dates::DMYToDayNumber(1, 1, 2024)}}}},
        {"pvseries",
         {{"CashFlowAmount", 100.0},
          {"NumPmts", std::int16_t{24}},
          {"Rate", 5.0f},
          {"StartDate", framework::Date{dates::DMYToDayNumber(1, 1, 2024)}}}},
        {"annuity",
         {{"PV", 100000.0},
          {"Withdrawal", 1000.0},
          {"Rate", 5.0f},
          {"StartDate", framework::Date{dates::DMYToDayNumber(1, 1, 2024)}}}},
    };
    return bases;
}

// The values at the edges of what the field takes, in its own type: the lowest and highest
// number its mask shows (a single's edge is the single nearest the decimal one: 99.9999 is
// 99.99990081787109 there), the first and last entry of its list, the first and last day of
// the calendar.
std::vector<FieldValue> EdgesOf(const FieldSpec& field) {
    std::vector<FieldValue> edges;
    if (field.type == FieldType::Choice) {
        if (!field.list.empty()) {
            edges = {framework::Choice{0},
                     framework::Choice{static_cast<std::int32_t>(field.list.size() - 1)}};
        }
        return edges;
    }
    if (field.type == FieldType::Date) {
        return {framework::Date{dates::kFirstDay}, framework::Date{dates::kLastDay}};
    }
    const auto range = framework::FieldRangeOf(field);
    if (!range) {
        return edges;
    }
    for (const double edge : {range->lowest, range->highest}) {
        switch (field.type) {
        case FieldType::Double:
            edges.emplace_back(edge);
            break;
        case FieldType::Single:
            edges.emplace_back(static_cast<float>(edge));
            break;
        case FieldType::Extended:
            edges.emplace_back(static_cast<long double>(edge));
            break;
        case FieldType::Int16:
            edges.emplace_back(static_cast<std::int16_t>(edge));
            break;
        case FieldType::Int32:
            edges.emplace_back(static_cast<std::int32_t>(edge));
            break;
        default:
            break;
        }
    }
    return edges;
}

std::string Text(double value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

class DataFileEdges : public ::testing::Test {
protected:
    // A value entered as into the window's field: the fields that follow it follow.
    static void Enter(framework::CalcBuffer& buffer, std::size_t field, const FieldValue& value) {
        buffer.Data().SetValue(field, value);
        buffer.FormFieldChanged(buffer.Data(), field);
        buffer.FormFieldLeft(buffer.Data(), field);
    }

    std::unique_ptr<framework::CalcBuffer> Fresh(const CalculatorEntry& entry) {
        auto buffer = entry.create(fixture.context);
        buffer->InitData();
        if (const auto base = Bases().find(entry.Spec().stem); base != Bases().end()) {
            for (std::size_t i = 0; i < buffer->Data().Size(); ++i) {
                if (const auto value = base->second.find(buffer->Data().Spec(i).Name());
                    value != base->second.end()) {
                    Enter(*buffer, i, value->second);
                }
            }
        }
        return buffer;
    }

    // Calculates (a calculator that cannot leaves its inputs as they are) and saves: false when
    // the calculator declines to save, as a schedule not calculated is. What it saves must
    // load into a fresh buffer without a word, with the same inputs, and save to the same bytes.
    bool SavesAndReadsBack(const CalculatorEntry& entry, framework::CalcBuffer& buffer,
                           const std::string& what) {
        SCOPED_TRACE(what);
        try {
            buffer.Calculate();
        } catch (const Exception&) {
        }
        const std::string path = (fixture.folder / "saved").string();
        const std::string again = (fixture.folder / "again").string();
        std::filesystem::remove(path);
        try {
            buffer.WriteDataFile(path);
        } catch (const Exception&) {
            return false;
        }
        auto loaded = Fresh(entry);
        fixture.messages.shown.clear();
        try {
            EXPECT_TRUE(loaded->ReadDataFile(path));
        } catch (const Exception& refused) {
            ADD_FAILURE() << refused.Message();
            return true;
        }
        EXPECT_TRUE(fixture.messages.shown.empty()) << fixture.messages.shown.front().text;
        for (std::size_t i = 0; i < buffer.Data().Size(); ++i) {
            if (!buffer.Data().Spec(i).IsResult()) {
                EXPECT_EQ(loaded->Data().Value(i), buffer.Data().Value(i))
                    << buffer.Data().Spec(i).Name();
            }
        }
        // Written again, it is the same file. (Results a calculation left stale are worked
        // out again as a file is read: a schedule's file is compared whole, another's from
        // its second writing on.)
        loaded->WriteDataFile(again);
        if (dynamic_cast<series::TcbSchedule*>(&buffer) != nullptr) {
            EXPECT_EQ(codec::ReadWholeFile(again), codec::ReadWholeFile(path));
        } else {
            auto reloaded = Fresh(entry);
            EXPECT_TRUE(reloaded->ReadDataFile(again));
            reloaded->WriteDataFile(path);
            EXPECT_EQ(codec::ReadWholeFile(path), codec::ReadWholeFile(again));
        }
        return true;
    }

    // The lines of entries beside the fields (cost lines, years), every line at both edges of
    // each of its values; how many files were saved.
    int SavedLineEdges(const CalculatorEntry& entry) {
        int saved = 0;
        const auto business = Fresh(entry);
        const auto* lines = dynamic_cast<const engines::TcbBusiness*>(business.get());
        if (lines == nullptr) {
            return saved;
        }
        const auto columns = lines->LineColumns();
        for (std::size_t column = 0; column < columns.size(); ++column) {
            for (const FieldValue& edge : EdgesOf(columns[column])) {
                auto buffer = Fresh(entry);
                for (framework::RecordLine& line : buffer->Data().Lines()) {
                    line.values.at(column) = edge;
                }
                const std::string what = "every line's " + std::string(columns[column].Name()) +
                                         " = " + framework::ValueText(edge);
                saved += SavesAndReadsBack(entry, *buffer, what) ? 1 : 0;
            }
        }
        return saved;
    }

    testing::BufferFixture fixture{testing::MemoryFolderBase()};
};

TEST_F(DataFileEdges, ValuesAtTheEdgesOfEveryFieldRoundTrip) {
    for (const CalculatorEntry& entry : Calculators()) {
        const framework::CalculatorSpec& spec = entry.Spec();
        if (!Fresh(entry)->DataFile()) {
            continue;
        }
        SCOPED_TRACE(std::string(spec.stem));
        int saved = 0;
        for (std::size_t field = 0; field < spec.fields.size(); ++field) {
            const FieldSpec& fieldSpec = spec.fields[field];
            if (fieldSpec.IsResult()) {
                continue;
            }
            for (const FieldValue& edge : EdgesOf(fieldSpec)) {
                auto buffer = Fresh(entry);
                Enter(*buffer, field, edge);
                const std::string what =
                    std::string(fieldSpec.Name()) + " = " + framework::ValueText(edge);
                saved += SavesAndReadsBack(entry, *buffer, what) ? 1 : 0;
            }
        }
        // Not a vacuous pass: the calculator saved at the edges of its fields or its lines.
        saved += SavedLineEdges(entry);
        EXPECT_GT(saved, 0);
    }
}

// The amounts and rates a schedule's rows can be given, at both edges, in every row.
TEST_F(DataFileEdges, RowsAtTheEdgesOfTheirAmountsAndRatesRoundTrip) {
    const std::pair<std::string_view, std::vector<std::string_view>> schedules[] = {
        {"fvschd", {"Deposit", "Rate"}},
        {"pvseries", {"Amount"}},
        {"annuity", {"Withdrawal", "Rate"}},
    };
    for (const auto& [stem, columns] : schedules) {
        const CalculatorEntry& entry = *FindCalculator(stem);
        for (const std::string_view column : columns) {
            const double largest = column == "Rate" ? 99.9999 : 999999999.99;
            // The annuity withdraws no less than nothing.
            const double lowest = column == "Withdrawal" ? 0.01 : -largest;
            for (const double edge : {lowest, largest}) {
                auto buffer = Fresh(entry);
                const std::string what =
                    std::string(stem) + " rows' " + std::string(column) + " = " + Text(edge);
                ASSERT_NO_THROW(
                    cli::GiveArgument(*buffer, "Row.2-24." + std::string(column), Text(edge)));
                EXPECT_TRUE(SavesAndReadsBack(entry, *buffer, what)) << what;
            }
        }
    }
}

} // namespace
} // namespace quarvex::calculators
