#include "calculators/series/TcbSchedule.h"

#include "framework/settings/ApplicationValues.h"
#include "platform/Printing.h"

namespace quarvex::calculators::series {

std::vector<std::string> TcbSchedule::YearTabs() const {
    const std::vector<int> counters = YearCounters();
    if (counters.empty()) {
        return {};
    }
    return YearTabCaptions(FirstYear(), counters.back());
}

TabRows TcbSchedule::RowsOfTab(int tab) const {
    const std::vector<int> counters = YearCounters();
    return series::RowsOfTab(counters, tab);
}

void TcbSchedule::FillAmounts(double amount) {
    const std::unique_ptr<EditableRows> rows = EditRows();
    for (std::size_t row = 0; row < rows->Count(); ++row) {
        rows->SetAmount(row, amount);
    }
    TakeEdits(*rows);
}

void TcbSchedule::FillRates(double rate) {
    const std::unique_ptr<EditableRows> rows = EditRows();
    for (std::size_t row = 0; row < rows->Count(); ++row) {
        rows->SetRate(row, rate);
    }
    TakeEdits(*rows);
}

std::string TcbSchedule::CopyText() const {
    if (!schedulePage_) {
        return InputsCopyText(false);
    }
    return InputsCopyText(true) + ScheduleCopyText();
}

bool TcbSchedule::Print() const {
    const bool schedule = schedulePage_;
    return Context().printing.Print(
        Title(), schedule ? Printing::Kind::Schedule : Printing::Kind::ResultPage,
        [this, schedule](ReportCanvas& canvas) {
            if (schedule) {
                PrintScheduleReport(canvas);
            } else {
                PrintInputsPage(canvas);
            }
        });
}

std::span<const framework::OutputFlagSpec> TcbSchedule::OutputFlags() {
    static const framework::OutputFlagSpec flags[] = {
        {"csv", "prints the schedule's rows as CSV instead, one column per column of the grid",
         true},
    };
    return flags;
}

engine::ScheduleDateOptions TcbSchedule::DateOptions() const {
    return {dates::kNoAdjustment, Context().application.TwiceMonthlyDays()};
}

bool TcbSchedule::SameInputs(const framework::DataRecord& a, const framework::DataRecord& b) {
    if (a.Size() != b.Size()) {
        return false;
    }
    for (std::size_t field = 0; field < a.Size(); ++field) {
        if (!a.Spec(field).IsResult() && !(a.Value(field) == b.Value(field))) {
            return false;
        }
    }
    return true;
}

} // namespace quarvex::calculators::series
