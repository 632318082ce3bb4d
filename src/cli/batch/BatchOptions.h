#pragma once

#include "catalog/Catalog.h"
#include "cli/batch/OutcomeLines.h"
#include "framework/dates/Calendar.h"

#include <optional>
#include <string>
#include <vector>

// The arguments of "quarvex-calc batch" (BatchCommand.h), read and checked.
namespace quarvex::cli::batch {

struct BatchOptions {
    const calculators::CalculatorEntry* calculator = nullptr;
    std::string input;
    std::string output;
    std::optional<std::string> rows;
    unsigned jobs = 1;
    std::optional<Format> format;
    enum class Shown { OnATerminal, Always, Never };
    Shown progress = Shown::OnATerminal;
    bool settings = false;
    std::optional<dates::DayNumber> today;
};

// The options after "batch"; raises framework::EBadArgument for one it cannot use.
BatchOptions ReadBatchOptions(const std::vector<std::string>& arguments);

// The format of a file: by its name's ending (.csv; .jsonl, .ndjson), else the one given, else
// CSV.
Format FormatOf(const std::string& file, std::optional<Format> given);

} // namespace quarvex::cli::batch
