#pragma once

#include "base/CodecErrors.h"
#include "calculators/series/RowLimits.h"
#include "calculators/series/RowShape.h"
#include "calculators/series/TcbSchedule.h"
#include "finance/cashflow/ScheduleRows.h"
#include "framework/buffer/DataFileLoad.h"
#include "framework/codec/RecordReader.h"
#include "framework/codec/RecordWriter.h"
#include "framework/dates/DateText.h"
#include "framework/report/Format.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace quarvex::calculators::series {

// The rows of a schedule calculator, of a row type whose shape (ShapeOf<RowType>, RowShape.h)
// says how they are shown, edited and filed. The calculator computes (Compute), and reads and
// writes its file's header.
template <class RowType> class TcbScheduleOf : public TcbSchedule {
public:
    using Row = RowType;

    const std::vector<Row>& Rows() const { return rows_; }

    std::size_t RowCount() const override { return rows_.size(); }
    std::span<const ColumnInfo> Columns() const override {
        static const std::vector<ColumnInfo> infos = InfosOf(Shape().columns);
        return infos;
    }
    std::string CellText(std::size_t row, std::size_t column) const override {
        return TextOf(rows_.at(row), Shape().columns[column]);
    }

    std::unique_ptr<EditableRows> EditRows() const override {
        return std::make_unique<RowsCopy<Row>>(rows_);
    }

    void TakeEdits(const EditableRows& edited) override {
        std::vector<Row> rows = rows_;
        const std::size_t count = std::min(rows.size(), edited.Count());
        for (std::size_t row = 0; row < count; ++row) {
            rows[row].*Shape().amount = edited.Amount(row);
            SetNumberOf(rows[row], Shape().rate, edited.Rate(row));
        }
        framework::DataRecord record = Data();
        rows = Compute(record, &rows);
        Commit(record, std::move(rows));
    }

    // Calc: the rows built from the inputs, or the rows kept and calculated again (see
    // TcbSchedule); then the row edits of the command line, if any.
    void Calculate() override {
        CheckInputs();
        framework::DataRecord record = Data();
        const bool keep = RowsMadeFrom(record);
        std::vector<Row> rows = Compute(record, keep ? &rows_ : nullptr);
        if (!edits_.empty()) {
            for (const Edit& edit : edits_) {
                ApplyEdit(rows, edit);
            }
            rows = Compute(record, &rows);
            edits_.clear();
        }
        Commit(record, std::move(rows));
    }

    // A failed calculation takes the rows with the results, unless they were made from the
    // very inputs it was given: then they are still the answer, with the changes the user
    // made in them.
    void ClearResults() override {
        if (RowsMadeFrom(Data())) {
            return;
        }
        TcbSchedule::ClearResults();
        rows_.clear();
        basis_.reset();
    }

    // The publisher's values, without a schedule.
    void InitData() override {
        TcbSchedule::InitData();
        rows_.clear();
        basis_.reset();
    }

    // Row.N.FIELD=VALUE (one row) and Row.N-M.FIELD=VALUE (a range), applied after the
    // calculation.
    std::span<const framework::ArgumentSpec> Arguments() const override {
        static const framework::ArgumentSpec arguments[] = {RowArgument()};
        return arguments;
    }

    void TakeArgument(const framework::GivenArgument& argument) override {
        edits_.push_back({argument.at.at(0), argument.at.at(1), argument.range,
                          argument.at.at(2) == 1, std::get<double>(argument.value)});
    }

    framework::OutputMembers JsonMembers() const override {
        framework::OutputValue::List rows;
        for (const Row& row : rows_) {
            framework::OutputMembers members;
            for (const auto& column : Shape().columns) {
                members.push_back({std::string(column.info.name), JsonValue(row, column)});
            }
            rows.emplace_back(std::move(members));
        }
        return {{"rows", std::move(rows)}};
    }

    std::string OutputFlagText(std::string_view flag) const override {
        if (flag != "csv") {
            return TcbSchedule::OutputFlagText(flag);
        }
        std::string text;
        for (const auto& column : Shape().columns) {
            text += (text.empty() ? "" : ",") + std::string(column.info.name);
        }
        text += "\r\n";
        for (const Row& row : rows_) {
            std::string line;
            for (const auto& column : Shape().columns) {
                line += (line.empty() ? "" : ",") + CsvValue(row, column);
            }
            text += line + "\r\n";
        }
        return text;
    }

    // The file: the calculator's header, then every row.
    std::vector<std::uint8_t> FileBytes() const override {
        RequireSavable();
        codec::RecordWriter writer;
        WriteHeader(writer);
        for (const Row& row : rows_) {
            WriteRow(writer, row, Shape().fileSlots);
        }
        return writer.Take();
    }

    // Reads the whole file into temporaries and takes it over only when the header, every
    // input and every row are sound and the size is that of the rows the header counts;
    // otherwise nothing changes: "Version Mismatch", or the message naming a value out of
    // range (framework::FileUse::Chosen).
    bool ReadDataFile(const std::string& path) override {
        auto contents = framework::ParseDataFile(
            Context(), path, framework::FileUse::Chosen,
            [this](std::span<const std::uint8_t> bytes) { return ReadContents(bytes); });
        if (!contents) {
            return false;
        }
        Take(std::move(*contents));
        return true;
    }

    // The inputs, results and rows of a file's bytes, all or nothing: false, and nothing
    // changed, for bytes that are not a sound file of the calculator.
    bool TakeFile(std::span<const std::uint8_t> bytes) {
        try {
            Take(ReadContents(bytes));
            return true;
        } catch (const Exception&) {
            return false;
        }
    }

protected:
    using TcbSchedule::TcbSchedule;

    // Refuses a calculation the inputs cannot make (ECalculationDeclined); nothing by default.
    virtual void CheckInputs() const {}
    // Refuses to write a file whose header would count other rows than those there are.
    virtual void RequireSavable() const {}
    // A file was taken over: what it does not keep is worked out from what it does.
    virtual void FileTaken() {}
    // Computes from the inputs of `record` and writes its results there: with `rows`, the
    // rows as they stand are calculated again; without, rows are built from the inputs.
    // Raises, and changes nothing of the buffer, when it cannot.
    virtual std::vector<Row> Compute(framework::DataRecord& record,
                                     const std::vector<Row>* rows) = 0;
    // The file's header, and where its rows begin and how many there are (raising
    // codec::EDamagedFile when the header's count cannot be).
    virtual void WriteHeader(codec::RecordWriter& writer) const = 0;
    virtual std::size_t HeaderSize() const = 0;
    virtual std::size_t RowsInFile(const framework::DataRecord& record,
                                   std::span<const std::uint8_t> bytes) const = 0;

    std::vector<int> YearCounters() const override {
        std::vector<int> counters;
        counters.reserve(rows_.size());
        for (const Row& row : rows_) {
            counters.push_back(row.*Shape().year);
        }
        return counters;
    }
    int FirstYear() const override {
        return rows_.empty() ? 0 : dates::DayNumberToDMY(rows_.front().*Shape().date).year;
    }

    // Takes over the results and rows of a calculation; the inputs they were made from become
    // the ones a later Calc compares with.
    void Commit(const framework::DataRecord& record, std::vector<Row> rows) {
        Data().CopyValuesFrom(record);
        rows_ = std::move(rows);
        basis_ = Data();
    }
    // An input the buffer itself changed along with the rows (the deposits cleared).
    void KeepBasis() { basis_ = Data(); }
    // Whether the rows are those of the inputs of `record` (results aside).
    bool RowsMadeFrom(const framework::DataRecord& record) const {
        return !rows_.empty() && basis_ && SameInputs(record, *basis_);
    }

    std::string TextOf(const Row& row, const Column<Row>& column) const {
        switch (column.info.kind) {
        case CellKind::Label:
            return row.*Shape().label;
        case CellKind::Date:
            return DateText(row.*Shape().date);
        case CellKind::Money:
        case CellKind::Rate:
            break;
        }
        return NumberText(column.info.kind, NumberOf(row, column.value), Context().conventions);
    }

private:
    static const RowShape<Row>& Shape() { return ShapeOf<Row>(); }

    struct Edit {
        int first = 0;
        int last = 0;
        bool range = false; // N-M
        bool rate = false;  // the rate; the amount otherwise
        double value = 0;
    };

    static framework::ArgumentSpec RowArgument() {
        std::string fields(Shape().amountName);
        std::vector<std::string_view> names = {Shape().amountName};
        std::vector<framework::ValueRule> values = {
            framework::NumberRule(-kLargestRowAmount, kLargestRowAmount)};
        if (Shape().HasRate()) {
            fields += " or " + std::string(Shape().rateName);
            names.push_back(Shape().rateName);
            values.push_back(framework::NumberRule(-kLargestRowRate, kLargestRowRate));
        }
        return framework::RowEditArgument(0, std::move(names), std::move(values),
                                          "after the calculation, row N's " + fields +
                                              " (as typed into it), or rows N to M's as "
                                              "Row.N-M.FIELD (as a range copy writes them)");
    }

    // A row typed into, or a range copied into as the copy buttons copy (the value the same
    // in every row).
    static void ApplyEdit(std::vector<Row>& rows, const Edit& edit) {
        RowsCopy<Row> copy(rows);
        const Edit& at = edit;
        const bool rate = at.rate;
        if (at.range) {
            if (rate) {
                copy.CopyRate({static_cast<long double>(edit.value), at.first, at.last});
            } else {
                copy.CopyAmount({edit.value, 0, at.first, at.last});
            }
        } else {
            const int count = static_cast<int>(copy.Count());
            if (at.first < 1 || at.first > count) {
                throw editing::ERangeCopy(
                    std::string(rate ? editing::kRatesOutsideRows : editing::kAmountsOutsideRows));
            }
            const auto row = static_cast<std::size_t>(at.first - 1);
            if (rate) {
                copy.SetRate(row, edit.value);
            } else {
                copy.SetAmount(row, edit.value);
            }
        }
        rows = copy.Rows();
    }

    struct FileContents {
        framework::DataRecord record;
        std::vector<Row> rows;
    };

    // What a file holds, every value checked (raising as ReadFile and ReadRows do).
    FileContents ReadContents(std::span<const std::uint8_t> bytes) const {
        framework::DataRecord record = ReadFile(bytes);
        std::vector<Row> rows = ReadRows(record, bytes);
        return {std::move(record), std::move(rows)};
    }

    void Take(FileContents contents) {
        Data().CopyValuesFrom(contents.record);
        rows_ = std::move(contents.rows);
        FileTaken();
        basis_ = Data();
    }

    // The rows after the header: as many as it counts, dated one after the other, their year
    // counters in step, every value one the window can show (codec::EValueOutOfRange naming
    // the row otherwise, codec::EDamagedFile for anything else). The labels are made again
    // from each row's place and date, as the schedule makes them: a file keeps only what fits
    // of a long one ("109/10").
    std::vector<Row> ReadRows(const framework::DataRecord& record,
                              std::span<const std::uint8_t> bytes) const {
        const std::size_t count = RowsInFile(record, bytes);
        if (bytes.size() != HeaderSize() + count * RowBytes(Shape().fileSlots)) {
            throw codec::EDamagedFile();
        }
        codec::RecordReader reader(bytes.subspan(HeaderSize()));
        std::vector<Row> rows;
        std::vector<int> counters;
        for (std::size_t i = 0; i < count; ++i) {
            Row row = ReadRow(reader, Shape().fileSlots);
            const dates::DayNumber date = row.*Shape().date;
            if (!dates::IsValidDayNumber(date) ||
                (!rows.empty() && !(date > rows.back().*Shape().date))) {
                throw codec::EDamagedFile();
            }
            Shape().requireSound(row, i + 1);
            counters.push_back(row.*Shape().year);
            rows.push_back(std::move(row));
        }
        if (!CountersInStep(counters)) {
            throw codec::EDamagedFile();
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int year =
                engine::cashflow::InvestmentYear(rows.front().*Shape().date, rows[i].*Shape().date);
            rows[i].*Shape().label =
                engine::cashflow::RowLabel(static_cast<int>(i + 1), year, Shape().padYear);
        }
        return rows;
    }

    // The command line's text of a label or a date ("YYYY-MM-DD"); nothing for a number.
    static std::optional<std::string> CommandLineText(const Row& row, const Column<Row>& column) {
        switch (column.info.kind) {
        case CellKind::Label:
            return row.*Shape().label;
        case CellKind::Date:
            return dates::FormatIsoDate(row.*Shape().date);
        case CellKind::Money:
        case CellKind::Rate:
            break;
        }
        return std::nullopt;
    }

    static framework::OutputValue JsonValue(const Row& row, const Column<Row>& column) {
        if (auto text = CommandLineText(row, column)) {
            return std::move(*text);
        }
        return NumberOf(row, column.value);
    }

    std::string CsvValue(const Row& row, const Column<Row>& column) const {
        if (auto text = CommandLineText(row, column)) {
            return std::move(*text);
        }
        return report::Format(column.info.kind == CellKind::Money ? "%.2f" : "%.4f",
                              {NumberOf(row, column.value)}, Context().conventions);
    }

    std::vector<Row> rows_;
    // The inputs the rows were made from.
    std::optional<framework::DataRecord> basis_;
    std::vector<Edit> edits_;
};

} // namespace quarvex::calculators::series
