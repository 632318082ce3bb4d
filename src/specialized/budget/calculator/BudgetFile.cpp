/*
 * Writes and reads the budget and prompts files laid out in BudgetFile.h. Writing puts down the
 * header, the prompts in FilePromptOrder and, when a year is given, actual then projected
 * expenses, followed by actual then projected incomes. Reading checks the header, uses the byte
 * count to tell the two kinds apart, and then reads in exactly the order of writing. Any change to
 * one order must be made to the other.
 */
#include "specialized/budget/calculator/BudgetFile.h"

#include "base/CodecErrors.h"
#include "framework/codec/FileHeader.h"

namespace quarvex::engines::budget {

namespace {

// ExpectFileHeader rejects any file whose signature or version differs from this one.
const codec::FileHeader kHeader{"Budget", 1, 0};

// The four blocks of month records, in file order.
constexpr BudgetType kBlockTypes[] = {BudgetType::Actual, BudgetType::Projected};

// Each month takes 19 bytes for the total, 1 padding byte and 31 doubles of 8 bytes each: 19 + 1 +
// 248 = 268 bytes. Twelve months make the 3216 bytes between the block offsets.
void WriteExpenses(codec::RecordWriter& writer, const MonthList<TBdgExpenseRecord>& months) {
    for (const TBdgExpenseRecord& month : months) {
        writer.WriteShortString(month.Total, kTotalCapacity);
        writer.WriteZeros(1);
        for (const double amount : month.Amounts) {
            writer.WriteDouble(amount);
        }
    }
}

// Each month takes two 19-byte totals, 2 padding bytes and 6 doubles: 38 + 2 + 48 = 88 bytes.
// Twelve months make 1056 bytes.
void WriteIncomes(codec::RecordWriter& writer, const MonthList<TBdgIncomeRecord>& months) {
    for (const TBdgIncomeRecord& month : months) {
        writer.WriteShortString(month.TotalIncome, kTotalCapacity);
        writer.WriteShortString(month.Surplus, kTotalCapacity);
        writer.WriteZeros(2);
        for (const double amount : month.Amounts) {
            writer.WriteDouble(amount);
        }
    }
}

void ReadExpenses(codec::RecordReader& reader, MonthList<TBdgExpenseRecord>& months) {
    for (TBdgExpenseRecord& month : months) {
        month.Total = reader.ReadShortString(kTotalCapacity);
        // The padding byte is passed over unread, so its content never matters.
        reader.Skip(1);
        for (double& amount : month.Amounts) {
            amount = reader.ReadDouble();
        }
    }
}

void ReadIncomes(codec::RecordReader& reader, MonthList<TBdgIncomeRecord>& months) {
    for (TBdgIncomeRecord& month : months) {
        month.TotalIncome = reader.ReadShortString(kTotalCapacity);
        month.Surplus = reader.ReadShortString(kTotalCapacity);
        reader.Skip(2);
        for (double& amount : month.Amounts) {
            amount = reader.ReadDouble();
        }
    }
}

} // namespace

std::vector<std::uint8_t> BudgetFileBytes(const BudgetPrompts& prompts, const TBudgetYear* year) {
    codec::RecordWriter writer;
    codec::WriteFileHeader(writer, kHeader);
    for (const std::size_t category : FilePromptOrder()) {
        writer.WriteShortString(prompts[category], kPromptCapacity);
    }
    // Without a year the output stops after the prompts at 1166 bytes, which is a prompts file.
    if (year != nullptr) {
        for (const BudgetType type : kBlockTypes) {
            WriteExpenses(writer, year->Expenses[TypeIndex(type)]);
        }
        for (const BudgetType type : kBlockTypes) {
            WriteIncomes(writer, year->Incomes[TypeIndex(type)]);
        }
    }
    return writer.Take();
}

TBudgetFile ReadBudgetFile(std::span<const std::uint8_t> bytes) {
    codec::RecordReader reader(bytes);
    codec::ExpectFileHeader(reader, kHeader);
    // The size is checked only after the header, so a file of the wrong version reports a version
    // mismatch even when its size is also wrong.
    if (bytes.size() != kPromptsFileSize && bytes.size() != kBudgetFileSize) {
        throw codec::EDamagedFile();
    }
    TBudgetFile file;
    for (const std::size_t category : FilePromptOrder()) {
        file.prompts[category] = reader.ReadShortString(kPromptCapacity);
    }
    // A file of prompts size leaves `year` empty, and callers must check it before use.
    if (bytes.size() == kBudgetFileSize) {
        TBudgetYear year;
        for (const BudgetType type : kBlockTypes) {
            ReadExpenses(reader, year.Expenses[TypeIndex(type)]);
        }
        for (const BudgetType type : kBlockTypes) {
            ReadIncomes(reader, year.Incomes[TypeIndex(type)]);
        }
        file.year = std::move(year);
    }
    return file;
}

} // namespace quarvex::engines::budget
