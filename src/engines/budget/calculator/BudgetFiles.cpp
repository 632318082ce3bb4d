#include "engines/budget/calculator/TcbBudget.h"

#include "framework/buffer/DataFileLoad.h"
#include "framework/buffer/FieldRange.h"
#include "framework/codec/WholeFile.h"
#include "framework/settings/ApplicationValues.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace quarvex::engines::budget {

namespace {

bool EndsWithPromptsExtension(std::string_view path) {
    constexpr std::string_view kExtension = ".bdp";
    return path.size() >= kExtension.size() &&
           std::equal(kExtension.rbegin(), kExtension.rend(), path.rbegin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::optional<framework::CalcBuffer::FileKind> TcbBudget::DataFile() const {
    if (page_ == Page::ExpensePrompts || page_ == Page::IncomePrompts) {
        const auto* path = std::get_if<std::string>(&Options().localDefaults.at(kPromptFilePath));
        return FileKind{"Budget Calculator Prompts (*.bdp)", "Budget Calculator Prompts (*.bdp)",
                        "bdp", path != nullptr ? *path : std::string()};
    }
    return FileKind{"Budget Calculator (*.bdg)", "Budget Calculator (*.bdg)", "bdg"};
}

std::vector<std::uint8_t> TcbBudget::FileBytes(bool promptsOnly) const {
    if (promptsOnly) {
        return BudgetFileBytes(Prompts(), nullptr);
    }
    const TBudgetYear year = Year();
    return BudgetFileBytes(Prompts(), &year);
}

void TcbBudget::WriteDataFile(const std::string& path) const {
    codec::WriteWholeFile(path, FileBytes(EndsWithPromptsExtension(path)));
}

TBudgetFile TcbBudget::ReadContents(std::span<const std::uint8_t> bytes) const {
    TBudgetFile file = ReadBudgetFile(bytes);
    if (file.year) {
        // Every amount must be one its field can show.
        for (const BudgetType type : {BudgetType::Projected, BudgetType::Actual}) {
            for (int month = 0; month < kMonthCount; ++month) {
                const std::string place = " in " + std::string(MonthName(month)) + "'s " +
                                          std::string(TypeName(type)) + " budget";
                for (std::size_t category = 0; category < kCategoryCount; ++category) {
                    framework::RequireInFieldRange(Spec().fields[category],
                                                   file.year->Amount(type, month, category), place);
                }
            }
        }
    }
    return file;
}

void TcbBudget::Take(TBudgetFile file) {
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        Data().SetPrompt(category, file.prompts[category]);
    }
    if (file.year) {
        year_ = std::move(*file.year);
        LoadMonth(type_, month_);
        ComputeYear();
    }
}

bool TcbBudget::TakeFile(std::span<const std::uint8_t> bytes) {
    try {
        Take(ReadContents(bytes));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TcbBudget::TakeFileOf(const std::string& path, framework::FileUse use) {
    auto file =
        framework::ParseDataFile(Context(), path, use, [this](std::span<const std::uint8_t> bytes) {
            return ReadContents(bytes);
        });
    if (!file) {
        return false;
    }
    Take(std::move(*file));
    return true;
}

bool TcbBudget::ReadDataFile(const std::string& path) {
    return TakeFileOf(path, framework::FileUse::Chosen);
}

std::string TcbBudget::LastEntryPath() const {
    return Context().application.DefaultDataFolder() + "Last.bdg";
}

void TcbBudget::SaveLast() const {
    // The whole budget, kept in a file: nothing of it goes into the settings store.
    const std::vector<std::uint8_t> bytes = FileBytes(false);
    std::filesystem::create_directories(Context().application.DefaultDataFolder());
    codec::WriteWholeFile(LastEntryPath(), bytes);
}

bool TcbBudget::LoadLast() {
    std::error_code error;
    if (!std::filesystem::exists(LastEntryPath(), error)) {
        return false; // a first start: the budget opens empty
    }
    // The window opens whatever the file holds: a file it cannot use is said and left aside.
    return TakeFileOf(LastEntryPath(), framework::FileUse::LastEntry);
}

} // namespace quarvex::engines::budget
