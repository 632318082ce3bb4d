#include "engines/budget/calculator/TcbBudget.h"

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

constexpr std::string_view kVersionMismatch = "Version Mismatch";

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

bool TcbBudget::TakeFile(std::span<const std::uint8_t> bytes) {
    TBudgetFile file;
    try {
        file = ReadBudgetFile(bytes);
    } catch (const Exception&) {
        return false;
    }
    if (file.year) {
        // Every amount must be one its field can show.
        for (const BudgetType type : {BudgetType::Projected, BudgetType::Actual}) {
            for (int month = 0; month < kMonthCount; ++month) {
                for (std::size_t category = 0; category < kCategoryCount; ++category) {
                    const double amount = file.year->Amount(type, month, category);
                    if (framework::OutsideFieldRange(Spec().fields[category], amount)) {
                        return false;
                    }
                }
            }
        }
    }
    for (std::size_t category = 0; category < kCategoryCount; ++category) {
        Data().SetPrompt(category, file.prompts[category]);
    }
    if (file.year) {
        year_ = std::move(*file.year);
        LoadMonth(type_, month_);
        ComputeYear();
    }
    return true;
}

bool TcbBudget::ReadDataFile(const std::string& path) {
    if (!TakeFile(codec::ReadWholeFile(path))) {
        Context().messages.Show(std::string(kVersionMismatch), MessageIcon::Information,
                                MessageButtons::Ok);
        return false;
    }
    return true;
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
    std::vector<std::uint8_t> bytes;
    try {
        bytes = codec::ReadWholeFile(LastEntryPath());
    } catch (const Exception& unreadable) {
        Context().messages.Show(unreadable.Message(), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    if (!TakeFile(bytes)) {
        Context().messages.Show(std::string(kVersionMismatch), MessageIcon::Information,
                                MessageButtons::Ok);
        return false;
    }
    return true;
}

} // namespace quarvex::engines::budget
