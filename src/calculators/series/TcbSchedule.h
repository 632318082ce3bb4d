#pragma once

#include "calculators/RecordFileBuffer.h"
#include "calculators/series/EditableRows.h"
#include "calculators/series/ScheduleCells.h"
#include "calculators/series/YearTabs.h"
#include "engine/cashflow/ScheduleDateOptions.h"
#include "platform/ReportCanvas.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quarvex::calculators::series {

// What the calculators of a dated schedule share (future value, present value of a series,
// annuity payout): the rows of the last calculation, shown in a grid with one tab per calendar
// year, edited row by row, kept in the calculator's file after its inputs, copied and printed
// with the inputs.
//
// Calc builds the rows from the inputs when an input differs from those the rows were made
// with (or there are none); otherwise it keeps the rows, with what the user changed in them,
// and calculates them again.
class TcbSchedule : public TcbRecordFile {
public:
    // The rows.
    virtual std::size_t RowCount() const = 0;
    bool HasSchedule() const { return RowCount() > 0; }
    virtual std::span<const ColumnInfo> Columns() const = 0;
    virtual std::string CellText(std::size_t row, std::size_t column) const = 0;

    // The year tabs: the captions after "All", and the rows a tab shows (0 is "All").
    std::vector<std::string> YearTabs() const;
    TabRows RowsOfTab(int tab) const;

    // A copy of the rows for the row dialogs, and the dialogs' changes taken over: the amount
    // and the rate of every row of `edited` go into the schedule, which is calculated again.
    // An error leaves the schedule and the results as they were.
    virtual std::unique_ptr<EditableRows> EditRows() const = 0;
    virtual void TakeEdits(const EditableRows& edited) = 0;
    // Every row gets the amount, or the rate; then the same as TakeEdits.
    void FillAmounts(double amount);
    void FillRates(double rate);
    // Every row's amount 0 (a calculator may clear an input of its own with them).
    virtual void ClearAmounts() { FillAmounts(0); }

    // Which page the window shows: the inputs page copies and prints the inputs and results,
    // the schedule page the schedule after them. The command line takes the schedule.
    void SetSchedulePageShown(bool shown) { schedulePage_ = shown; }
    bool SchedulePageShown() const { return schedulePage_; }

    std::string CopyText() const override;
    bool Print() const override;
    // The schedule report may carry the "Prepared For:" block; the result page does not.
    bool PrintsPreparedFor() const override { return schedulePage_; }

    // --csv: the rows as comma-separated values.
    static std::span<const framework::OutputFlagSpec> OutputFlags();

protected:
    using TcbRecordFile::TcbRecordFile;

    virtual std::vector<int> YearCounters() const = 0;
    // The calendar year of the first row's date.
    virtual int FirstYear() const = 0;

    // The inputs and results as copied (with `forSchedule` the way the schedule copy begins),
    // and the schedule's lines.
    virtual std::string InputsCopyText(bool forSchedule) const = 0;
    virtual std::string ScheduleCopyText() const = 0;
    // The one-page printout of the inputs and results, and the schedule report.
    virtual void PrintInputsPage(ReportCanvas& canvas) const = 0;
    virtual void PrintScheduleReport(ReportCanvas& canvas) const = 0;

    // Where the rows fall: the program's twice-monthly days, no weekend adjustment.
    engine::ScheduleDateOptions DateOptions() const;
    // Whether two records hold the same inputs (results aside).
    static bool SameInputs(const framework::DataRecord& a, const framework::DataRecord& b);

private:
    bool schedulePage_ = true;
};

} // namespace quarvex::calculators::series
