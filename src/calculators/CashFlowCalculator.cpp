#include "calculators/CashFlowCalculator.h"

#include "calculators/CashFlowReport.h"
#include "calculators/ChoiceCodes.h"
#include "calculators/FileValueRange.h"
#include "engine/EngineTypes.h"
#include "framework/buffer/FieldRange.h"
#include "framework/codec/CodecErrors.h"
#include "framework/codec/FileHeader.h"
#include "framework/codec/WholeFile.h"
#include "framework/dates/Calendar.h"
#include "framework/dates/DateText.h"
#include "framework/dates/PaymentDates.h"
#include "framework/report/Format.h"
#include "framework/settings/ApplicationValues.h"
#include "platform/Messages.h"
#include "platform/Printing.h"

#include <cmath>
#include <filesystem>

namespace quarvex::calculators {

namespace {

using framework::DataRecord;
using framework::Date;
using framework::SeriesEntry;

constexpr std::uint8_t kFileVersion = 1;
constexpr std::size_t kFlowRecordSize = 12;
constexpr std::int16_t kNoWeekendAdjustment = 0;

std::string PeriodsMessage() {
    return "Total Periods must be from 2 to " + std::to_string(TcbCashFlows::kMaxPeriods) + ".";
}

} // namespace

TcbCashFlows::TcbCashFlows(const framework::CalculatorSpec& spec, framework::BufferContext& context,
                           const Layout& layout)
    : CalcBuffer(spec, context), layout_(layout) {}

std::uint16_t TcbCashFlows::PeriodsPerYear() const {
    return engine::PeriodsPerYear(CodeOf(Data(), layout_.period));
}

void TcbCashFlows::RebuildSeries(DataRecord& record, bool keepAmounts) const {
    const int count = std::clamp<int>(record.Get<std::int16_t>(layout_.numPmts), 0, kMaxPeriods);
    const int periodCode = CodeOf(record, layout_.period) + 1;
    const int twiceMonthly = Context().application.TwiceMonthlyDays();
    const std::vector<SeriesEntry> old = record.Series();
    std::vector<SeriesEntry> series;
    series.reserve(static_cast<std::size_t>(count));
    std::int32_t date = record.Get<Date>(layout_.startDate).day;
    for (int i = 0; i < count; ++i) {
        date = dates::NextPaymentDate(periodCode, date, kNoWeekendAdjustment, twiceMonthly);
        const bool keep = keepAmounts && i < static_cast<int>(old.size()) && i + 1 < count;
        series.push_back({date, keep ? old[i].amount : 0.0});
    }
    record.Series() = std::move(series);
}

void TcbCashFlows::FormFieldChanged(DataRecord& form, std::size_t field) const {
    if (field == layout_.pv) {
        form.Set(layout_.pv, -std::fabs(form.Get<double>(layout_.pv)));
    } else if (field == layout_.numPmts) {
        const std::int16_t count = form.Get<std::int16_t>(layout_.numPmts);
        if (count < 2) {
            form.Set(layout_.numPmts, static_cast<std::int16_t>(kDefaultPeriods));
        } else if (count > kMaxPeriods) {
            form.Set(layout_.numPmts, static_cast<std::int16_t>(kMaxPeriods));
        }
        RebuildSeries(form, false);
    } else if (field == layout_.startDate || field == layout_.period) {
        RebuildSeries(form, true);
    }
}

std::string TcbCashFlows::FlowLabel(std::int32_t date) const {
    return dates::FormatUsDate(date, layout_.twoDigitYearLabels ? dates::YearDigits::Two
                                                                : dates::YearDigits::Four) +
           ":";
}

void TcbCashFlows::PrepareFlows() {
    DataRecord& data = Data();
    const std::int16_t count = data.Get<std::int16_t>(layout_.numPmts);
    if (count < 2 || count > kMaxPeriods) {
        throw framework::EBadArgument(PeriodsMessage());
    }
    data.Set(layout_.pv, -std::fabs(data.Get<double>(layout_.pv)));
    // The dates follow the start date and period; the typed amounts stay where they are.
    RebuildSeries(data, true);
    if (givenDates_) {
        // Dates given (on the command line) for the initial amount and each shown flow.
        auto& series = data.Series();
        if (givenDates_->size() != series.size()) {
            throw framework::EBadArgument("Dates must give one date for each of the " +
                                          std::to_string(series.size()) + " flows");
        }
        data.Set(layout_.startDate, Date{givenDates_->front()});
        for (std::size_t i = 0; i + 1 < series.size(); ++i) {
            series[i].date = (*givenDates_)[i + 1];
        }
        // The hidden last record (always 0) one day after the last flow.
        series.back().date = givenDates_->back() + 1;
    }
    for (const SeriesEntry& entry : data.Series()) {
        if (entry.date == dates::kNoDate) {
            // Many periods of a long payment period from a late start.
            throw framework::ECalculationDeclined(
                "The " + std::to_string(count) + " periods from " +
                dates::FormatUsDate(data.Get<Date>(layout_.startDate).day) + " run past " +
                dates::FormatUsDate(dates::kLastDay) +
                ", the last day of the calendar: enter fewer periods or an earlier date.");
        }
    }
}

std::vector<engine::TPeriodicCashFlow> TcbCashFlows::PeriodicFlows() const {
    const DataRecord& data = Data();
    std::vector<engine::TPeriodicCashFlow> flows;
    flows.push_back({data.Get<Date>(layout_.startDate).day, data.Get<double>(layout_.pv)});
    for (const SeriesEntry& entry : data.Series()) {
        flows.push_back({entry.date, entry.amount});
    }
    return flows;
}

std::vector<engine::TDatedCashFlow> TcbCashFlows::DatedFlows() const {
    std::vector<engine::TDatedCashFlow> flows;
    for (const auto& flow : PeriodicFlows()) {
        flows.push_back({flow.Date, flow.Amount});
    }
    return flows;
}

std::string TcbCashFlows::LastEntryPath() const {
    return Context().application.DefaultDataFolder() + "Last." + std::string(layout_.extension);
}

std::vector<std::uint8_t> TcbCashFlows::FileBytes(bool lastEntry) const {
    // Nothing is written that the file's reader would refuse: as many flows as the periods
    // count, each on a day of the calendar.
    const std::vector<SeriesEntry>& series = Data().Series();
    const std::int16_t count = Data().Get<std::int16_t>(layout_.numPmts);
    if (count < 2 || count > kMaxPeriods || series.size() != static_cast<std::size_t>(count)) {
        throw framework::EBadArgument(PeriodsMessage());
    }
    for (const SeriesEntry& entry : series) {
        if (!dates::IsValidDayNumber(entry.date)) {
            throw framework::EBadArgument(
                "The dates of the cash flows run past the last day of the calendar, 12/31/3999.");
        }
    }
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, {std::string(layout_.extension), kFileVersion, 0});
    if (lastEntry) {
        writer.WriteZeros(layout_.headerSize - codec::kFileHeaderSize);
    } else {
        WriteHeaderFields(writer);
    }
    for (const SeriesEntry& entry : Data().Series()) {
        writer.WriteInt32(entry.date);
        writer.WriteDouble(entry.amount);
    }
    return writer.Take();
}

std::optional<DataRecord> TcbCashFlows::Parse(const std::vector<std::uint8_t>& bytes,
                                              bool lastEntry) const {
    try {
        codec::RecordReader reader(bytes);
        codec::ExpectFileHeader(reader, {std::string(layout_.extension), kFileVersion, 0});
        DataRecord record = Data();
        if (lastEntry) {
            reader.Skip(layout_.headerSize - codec::kFileHeaderSize);
        } else {
            ReadHeaderFields(reader, record);
        }
        const std::int16_t count = record.Get<std::int16_t>(layout_.numPmts);
        if (count < 0 || bytes.size() != layout_.headerSize + kFlowRecordSize * count) {
            return std::nullopt;
        }
        record.Series().clear();
        for (int i = 0; i < count; ++i) {
            const std::int32_t date = reader.ReadInt32();
            const double amount = reader.ReadDouble();
            if (!dates::IsValidDayNumber(date)) {
                return std::nullopt;
            }
            record.Series().push_back({date, amount});
        }
        CheckFileValues(record, lastEntry);
        return record;
    } catch (const EFileValueOutOfRange&) {
        throw;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::optional<DataRecord> TcbCashFlows::ParseFile(const std::string& path,
                                                  framework::FileUse use) const {
    const bool lastEntry = use == framework::FileUse::LastEntry;
    return framework::ParseDataFile(Context(), path, use, [&](std::span<const std::uint8_t> bytes) {
        auto record = Parse({bytes.begin(), bytes.end()}, lastEntry);
        if (!record) {
            throw codec::EDamagedFile();
        }
        return std::move(*record);
    });
}

void TcbCashFlows::CheckFileValues(const DataRecord& record, bool lastEntry) const {
    // The values of a last entry's header are in the settings store, checked as they are read.
    if (!lastEntry) {
        for (std::size_t field = 0; field < record.Size(); ++field) {
            CheckFileValue(record.Spec(field), record.Value(field));
        }
    }
    const std::int16_t count = record.Get<std::int16_t>(layout_.numPmts);
    if (count < 2 || count > kMaxPeriods) {
        throw EFileValueOutOfRange(framework::Caption(record.Prompt(layout_.numPmts)),
                                   std::to_string(count), PeriodsMessage());
    }
    // Every flow is an amount of money, as the initial amount is.
    framework::FieldSpec flow = record.Spec(layout_.pv);
    flow.prompt = "Cash Flow";
    for (const SeriesEntry& entry : record.Series()) {
        CheckFileValue(flow, entry.amount,
                       " dated " + dates::FormatUsDate(entry.date, dates::YearDigits::Four));
    }
}

void TcbCashFlows::InitData() {
    CalcBuffer::InitData();
    RebuildSeries(Data(), false);
}

void TcbCashFlows::UseLocalDefaults() {
    CalcBuffer::UseLocalDefaults();
    RebuildSeries(Data(), true);
}

void TcbCashFlows::UseGlobalDefaults() {
    CalcBuffer::UseGlobalDefaults();
    RebuildSeries(Data(), true);
}

void TcbCashFlows::SaveLast() const {
    CalcBuffer::SaveLast();
    std::filesystem::create_directories(Context().application.DefaultDataFolder());
    codec::WriteWholeFile(LastEntryPath(), FileBytes(true));
}

bool TcbCashFlows::LoadLast() {
    CalcBuffer::LoadLast();
    if (!std::filesystem::exists(LastEntryPath())) {
        RebuildSeries(Data(), false);
        return false;
    }
    const auto record = ParseFile(LastEntryPath(), framework::FileUse::LastEntry);
    if (!record) {
        RebuildSeries(Data(), false);
        return false;
    }
    Data().Series() = record->Series();
    return true;
}

std::optional<framework::CalcBuffer::FileKind> TcbCashFlows::DataFile() const {
    return FileKind{std::string(layout_.saveDescription), std::string(layout_.openDescription),
                    std::string(layout_.extension)};
}

void TcbCashFlows::WriteDataFile(const std::string& path) const {
    codec::WriteWholeFile(path, FileBytes(false));
}

bool TcbCashFlows::ReadDataFile(const std::string& path) {
    const auto record = ParseFile(path, framework::FileUse::Chosen);
    if (!record) {
        return false;
    }
    Data().CopyValuesFrom(*record);
    return true;
}

std::string TcbCashFlows::CopyText() const {
    std::string text = CalcBuffer::CopyText();
    const DataRecord& data = Data();
    const auto& conventions = Context().conventions;
    const std::string recordFormat = "%-24s " + std::string(layout_.recordCopyValue) + "\r\n";
    const auto& series = data.Series();
    for (std::size_t i = 0; i + 1 < series.size(); ++i) {
        text += report::Format(
            recordFormat,
            {dates::FormatUsDate(series[i].date, dates::YearDigits::Four), series[i].amount},
            conventions);
    }
    text += report::Format(layout_.resultCopyFormat,
                           {framework::Caption(data.Prompt(layout_.result)),
                            framework::AsDouble(data.Value(layout_.result))},
                           conventions);
    for (const std::string& row : RowsAfterResult(false)) {
        text += row;
    }
    return text;
}

bool TcbCashFlows::Print() const {
    const DataRecord& data = Data();
    const auto& conventions = Context().conventions;
    std::vector<std::pair<std::string, std::string>> flows;
    const auto& series = data.Series();
    for (std::size_t i = 0; i + 1 < series.size(); ++i) {
        flows.emplace_back(
            report::Format("%11s", {dates::FormatUsDate(series[i].date, dates::YearDigits::Four)},
                           conventions),
            report::Format("%16.2m", {series[i].amount}, conventions));
    }
    const std::vector<std::string> inputs = PrintRows();
    const std::string result = report::Format(layout_.resultPrintFormat,
                                              {framework::Caption(data.Prompt(layout_.result)),
                                               framework::AsDouble(data.Value(layout_.result))},
                                              conventions);
    return Context().printing.Print(Title(), Printing::Kind::ResultPage, [&](ReportCanvas& canvas) {
        PrintCashFlowPage(canvas, Context().reportFont, Title(), inputs, flows, result,
                          {"Date", "Amount"}, RowsAfterResult(true));
    });
}

} // namespace quarvex::calculators
