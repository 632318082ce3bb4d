#pragma once

#include "framework/buffer/CalcBuffer.h"
#include "framework/buffer/DataFileLoad.h"
#include "framework/report/ReportLines.h"
#include "specialized/budget/BudgetYear.h"
#include "specialized/budget/TcoBudget.h"
#include "specialized/budget/calculator/BudgetFile.h"
#include "specialized/budget/calculator/TcbBdgInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::engines::budget {

// The budget calculator: a year of projected and actual incomes and expenses, month by month.
// Its data record is the month on screen: the 37 amounts of one month and type (the income and
// expense pages) with their totals; the other months wait in the year's records. The record's
// prompts are the names of the categories, which the user may rename. The initial cash on
// hand of each type serves the cash-flow report and is kept in no file.
class TcbBudget : public framework::CalcBuffer {
public:
    // The fields: the categories by index (BudgetCategories.h), then the totals shown.
    enum Field : std::size_t { TotalExpenses = kCategoryCount, TotalIncome, Surplus };
    enum class Page { Expenses, Income, ExpensePrompts, IncomePrompts };
    enum class CopyScope { CurrentMonth, AllMonths };
    // The options page's one option, a value: the prompts file Save offers.
    static constexpr std::size_t kPromptFilePath = 0;

    static const framework::CalculatorSpec& Definition();
    explicit TcbBudget(framework::BufferContext& context);

    // An empty year under the default prompts, January's projected expenses shown, no
    // initial cash.
    void InitData() override;
    // Keeps the month shown in the year and works out the year's totals.
    void Calculate() override;
    // The totals of the amounts the form shows, as they are typed.
    void FormFieldChanged(framework::DataRecord& form, std::size_t field) const override;
    // The whole budget of the other window: its year, prompts, month shown and initial cash.
    void TakeCalculationOf(const framework::CalcBuffer& other) override;

    // What the window shows. Turning to another month or type keeps the month shown first.
    int Month() const { return month_; }
    BudgetType Type() const { return type_; }
    Page ShownPage() const { return page_; }
    void SetPage(Page page) { page_ = page; }
    void GoToMonth(int month);
    void ShowType(BudgetType type);
    // The status line: "Projected budget for January".
    std::string Status() const;

    // The month records: the record's amounts into a month of the year (with their totals
    // formatted), a month's amounts into the record, the totals of a month and of the year.
    void StoreMonth(BudgetType type, int month);
    void LoadMonth(BudgetType type, int month);
    void ComputeMonth(int month);
    void ComputeYear();
    const TBdgAnalysis& Analysis() const { return analysis_; }
    // The cash on hand at the start of the year, for all twelve months of the type.
    void SetInitialCash(BudgetType type, double amount);
    double InitialCash(BudgetType type) const;

    // "Dupe": the previous month's amounts of the type shown (December's for January), of the
    // page shown or of one category.
    void DupePage();
    void DupeCategory(std::size_t category);

    // Renames a category: at most 30 characters a file can keep, or EBadArgument.
    void SetPrompt(std::size_t category, std::string_view prompt);
    BudgetPrompts Prompts() const;

    // Any month's amounts, the month shown included.
    double Amount(BudgetType type, int month, std::size_t category) const;
    void SetAmount(BudgetType type, int month, std::size_t category, double amount);
    // The year with the month shown kept in it and every total formatted.
    TBudgetYear Year() const;
    // The year's totals from Year(), with the initial cash as set.
    TBdgAnalysis YearAnalysis() const;

    // Copy: the month shown or the whole year, of the type shown.
    void SetCopyScope(CopyScope scope) { copyScope_ = scope; }
    std::string CopyText() const override;
    std::string CopyText(CopyScope scope) const;
    std::string OutputFlagText(std::string_view flag) const override;

    // Print: the monthly budget, for the months and types chosen; the "Prepared For:" block
    // when the account information was confirmed just before.
    TcbBdgInfo& PrintChoice() { return printChoice_; }
    const TcbBdgInfo& PrintChoice() const { return printChoice_; }
    bool Print() const override;
    bool PrintCashFlows(BudgetType type) const;
    bool PrintAnalysis() const;
    // The reports by name: "monthly", "cashflows" (of the type shown), "analysis".
    std::string ReportText(std::string_view name) const override;
    bool PrintReport(std::string_view name) const override;

    // Files: a budget file, or a prompts file while the prompts are edited. A file whose
    // name ends in ".bdp" is written as a prompts file.
    std::optional<FileKind> DataFile() const override;
    void WriteDataFile(const std::string& path) const override;
    bool ReadDataFile(const std::string& path) override;
    // "Last.bdg" in the data folder.
    void SaveLast() const override;
    bool LoadLast() override;
    std::string LastEntryPath() const;
    // The bytes of the budget (a prompts file when `promptsOnly`).
    std::vector<std::uint8_t> FileBytes(bool promptsOnly) const;
    // Takes what a file holds, after checking all of it: false when it is no budget or prompts
    // file, or holds amounts no field can show; nothing changes then.
    bool TakeFile(std::span<const std::uint8_t> bytes);
    // What a file holds, all of it checked: raises codec::EValueOutOfRange for an amount no
    // field can show, and another quarvex::Exception for a file that is no budget or prompts file.
    TBudgetFile ReadContents(std::span<const std::uint8_t> bytes) const;

    // The command line's arguments beyond the fields shown (BudgetArguments.cpp): the month
    // and type shown, any month's amounts, the initial cash, the categories' names and what the
    // monthly budget prints.
    std::span<const framework::ArgumentSpec> Arguments() const override;
    void TakeArgument(const framework::GivenArgument& argument) override;

private:
    void Take(TBudgetFile file);
    bool TakeFileOf(const std::string& path, framework::FileUse use);
    // Prints a report under the heading of every page of the reports.
    bool PrintBody(const report::ReportBody& body) const;
    report::ReportBody MonthlyBody() const;

    TBudgetYear year_;
    TBdgAnalysis analysis_;
    int month_ = 0;
    BudgetType type_ = BudgetType::Projected;
    Page page_ = Page::Expenses;
    CopyScope copyScope_ = CopyScope::CurrentMonth;
    TcbBdgInfo printChoice_;
};

} // namespace quarvex::engines::budget
