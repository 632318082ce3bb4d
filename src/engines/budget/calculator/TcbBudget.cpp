#include "engines/budget/calculator/TcbBudget.h"

#include "engines/budget/calculator/BudgetRecordText.h"
#include "framework/codec/Windows1252.h"

#include <cmath>
#include <stdexcept>

namespace quarvex::engines::budget {

namespace {

void CheckMonth(int month) {
    if (month < 0 || month >= kMonthCount) {
        throw std::out_of_range("a budget month is 0 to 11");
    }
}

// The month's totals and incomes of each type into its analysis record.
void ComputeMonthOf(const TBudgetYear& year, int month, TBdgAnalysisRecord& into) {
    for (const BudgetType type : {BudgetType::Projected, BudgetType::Actual}) {
        const IncomeAmounts& incomes = year.IncomesOf(type, month).Amounts;
        into.Month[TypeIndex(type)] =
            TcoBudget::MonthTotals(incomes, year.ExpensesOf(type, month).Amounts);
        into.Incomes[TypeIndex(type)] = incomes;
    }
}

} // namespace

TcbBudget::TcbBudget(framework::BufferContext& context) : CalcBuffer(Definition(), context) {}

void TcbBudget::InitData() {
    CalcBuffer::InitData();
    year_ = {};
    analysis_ = {};
    month_ = 0;
    type_ = BudgetType::Projected;
    page_ = Page::Expenses;
    copyScope_ = CopyScope::CurrentMonth;
    SetPreparedForShown(false);
}

void TcbBudget::Calculate() {
    StoreMonth(type_, month_);
    ComputeYear();
    ShowTotals(Data());
}

void TcbBudget::FormFieldChanged(framework::DataRecord& form, std::size_t field) const {
    if (field < kCategoryCount) {
        ShowTotals(form);
    }
}

void TcbBudget::TakeCalculationOf(const framework::CalcBuffer& other) {
    const auto* budget = dynamic_cast<const TcbBudget*>(&other);
    CalcBuffer::TakeCalculationOf(other);
    if (budget == nullptr) {
        return;
    }
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        Data().SetPrompt(category, budget->Data().Prompt(category));
    }
    year_ = budget->year_;
    analysis_ = budget->analysis_;
    month_ = budget->month_;
    type_ = budget->type_;
}

void TcbBudget::GoToMonth(int month) {
    CheckMonth(month);
    StoreMonth(type_, month_);
    month_ = month;
    LoadMonth(type_, month_);
}

void TcbBudget::ShowType(BudgetType type) {
    StoreMonth(type_, month_);
    type_ = type;
    LoadMonth(type_, month_);
}

std::string TcbBudget::Status() const {
    return std::string(TypeName(type_)) + " budget for " + std::string(MonthName(month_));
}

void TcbBudget::StoreMonth(BudgetType type, int month) {
    CheckMonth(month);
    year_.IncomesOf(type, month).Amounts = IncomesOf(Data());
    year_.ExpensesOf(type, month).Amounts = ExpensesOf(Data());
    FormatTotals(year_, type, month, Context().conventions);
}

void TcbBudget::LoadMonth(BudgetType type, int month) {
    CheckMonth(month);
    ShowAmounts(Data(), year_.IncomesOf(type, month).Amounts,
                year_.ExpensesOf(type, month).Amounts);
}

void TcbBudget::ComputeMonth(int month) {
    CheckMonth(month);
    ComputeMonthOf(year_, month, analysis_[static_cast<std::size_t>(month)]);
}

void TcbBudget::ComputeYear() {
    for (int month = 0; month < kMonthCount; ++month) {
        ComputeMonth(month);
    }
    TcoBudget::YearToDate(analysis_);
}

void TcbBudget::SetInitialCash(BudgetType type, double amount) {
    if (!std::isfinite(amount)) {
        throw framework::EBadArgument("The initial cash on hand must be a number.");
    }
    for (TBdgAnalysisRecord& month : analysis_) {
        month.InitialCash[TypeIndex(type)] = amount;
    }
}

double TcbBudget::InitialCash(BudgetType type) const {
    return analysis_.front().InitialCash[TypeIndex(type)];
}

void TcbBudget::DupePage() {
    const int prior = PriorMonth(month_);
    const bool income = page_ == Page::Income || page_ == Page::IncomePrompts;
    const std::size_t first = income ? 0 : kIncomeCount;
    const std::size_t end = income ? kIncomeCount : kCategoryCount;
    for (std::size_t category = first; category < end; ++category) {
        Data().Set(category, year_.Amount(type_, prior, category));
    }
    ShowTotals(Data());
}

void TcbBudget::DupeCategory(std::size_t category) {
    Data().Set(category, year_.Amount(type_, PriorMonth(month_), category));
    ShowTotals(Data());
}

void TcbBudget::SetPrompt(std::size_t category, std::string_view prompt) {
    if (category >= kCategoryCount) {
        throw std::out_of_range("a budget category is 0 to 36");
    }
    if (!codec::IsStorableAsWindows1252(prompt)) {
        throw framework::EBadArgument("The prompt \"" + std::string(prompt) +
                                      "\" has a character a budget file cannot keep.");
    }
    if (codec::Utf8ToWindows1252(prompt).size() > kPromptCapacity) {
        throw framework::EBadArgument("A prompt takes at most " + std::to_string(kPromptCapacity) +
                                      " characters.");
    }
    Data().SetPrompt(category, std::string(prompt));
}

BudgetPrompts TcbBudget::Prompts() const {
    BudgetPrompts prompts;
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        prompts[category] = Data().Prompt(category);
    }
    return prompts;
}

double TcbBudget::Amount(BudgetType type, int month, std::size_t category) const {
    CheckMonth(month);
    if (type == type_ && month == month_) {
        return Data().Get<double>(category);
    }
    return year_.Amount(type, month, category);
}

void TcbBudget::SetAmount(BudgetType type, int month, std::size_t category, double amount) {
    CheckMonth(month);
    if (type == type_ && month == month_) {
        Data().Set(category, amount);
        ShowTotals(Data());
    } else {
        year_.SetAmount(type, month, category, amount);
    }
}

TBudgetYear TcbBudget::Year() const {
    TBudgetYear year = year_;
    year.IncomesOf(type_, month_).Amounts = IncomesOf(Data());
    year.ExpensesOf(type_, month_).Amounts = ExpensesOf(Data());
    for (const BudgetType type : {BudgetType::Projected, BudgetType::Actual}) {
        for (int month = 0; month < kMonthCount; ++month) {
            FormatTotals(year, type, month, Context().conventions);
        }
    }
    return year;
}

TBdgAnalysis TcbBudget::YearAnalysis() const {
    const TBudgetYear year = Year();
    TBdgAnalysis analysis = analysis_;
    for (int month = 0; month < kMonthCount; ++month) {
        ComputeMonthOf(year, month, analysis[static_cast<std::size_t>(month)]);
    }
    TcoBudget::YearToDate(analysis);
    return analysis;
}

} // namespace quarvex::engines::budget
