/*
 * Reads the words after "batch" into a BatchOptions and refuses with EBadArgument any it cannot
 * use. The calculator's stem must come first. Each later argument is tried in turn against the
 * options that take values, through OptionValue, which may consume the next argument, and then
 * against the flags. Values are only collected in the loop and checked after it, so a missing
 * --input or --output is reported before a bad --jobs or --format. FormatOf picks a file's format
 * by the ending of its name before any format given.
 */
#include "cli/batch/BatchOptions.h"

#include "cli/DateArgument.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/text/SameName.h"

#include <charconv>
#include <thread>

namespace quarvex::cli::batch {

namespace {

using framework::EBadArgument;

// A --jobs value above this is refused, and the default, the processor count, is cut down to it.
constexpr unsigned kMostJobs = 256;

// "--name VALUE" or "--name=VALUE": the value, or nothing when arguments[i] is not the option.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       std::string_view name) {
    const std::string& argument = arguments[i];
    // In the spaced form the next argument is taken whatever it is, even one starting with '--',
    // and i moves past it; only a missing or empty next argument is refused.
    if (argument == name) {
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            throw EBadArgument(std::string(name) + " takes a value");
        }
        return arguments[++i];
    }
    // The '=' must follow the name at once, so '--inputs' is not --input; '--input=' gives an
    // empty value, which is not refused here.
    if (argument.size() > name.size() && argument.compare(0, name.size(), name) == 0 &&
        argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    return std::nullopt;
}

// An option that takes a value may be given once; a second one is refused even with the same
// value.
void SetOnce(std::optional<std::string>& slot, std::string value, std::string_view name) {
    if (slot) {
        throw EBadArgument(std::string(name) + " is given twice");
    }
    slot = std::move(value);
}

// from_chars takes no plus sign or spaces, so '+4', ' 4' and '4x' are refused, as are 0 and 257.
unsigned Jobs(const std::string& text) {
    unsigned jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMostJobs) {
        throw EBadArgument("--jobs takes a whole number from 1 to " + std::to_string(kMostJobs) +
                           ", not '" + text + "'");
    }
    return jobs;
}

// Only these two names are taken; 'ndjson' is a file ending FormatOf knows, not a --format value.
Format FormatNamed(const std::string& text) {
    if (framework::SameName(text, "csv")) {
        return Format::Csv;
    }
    if (framework::SameName(text, "jsonl")) {
        return Format::JsonLines;
    }
    throw EBadArgument("--format takes csv or jsonl, not '" + text + "'");
}

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           framework::SameName(text.substr(text.size() - ending.size()), ending);
}

} // namespace

// The name's ending outranks the format given: 'out.csv' with --format jsonl is CSV, while '-' or
// 'out.txt' takes the given format, else CSV.
Format FormatOf(const std::string& file, std::optional<Format> given) {
    if (EndsWith(file, ".csv")) {
        return Format::Csv;
    }
    if (EndsWith(file, ".jsonl") || EndsWith(file, ".ndjson")) {
        return Format::JsonLines;
    }
    return given.value_or(Format::Csv);
}

BatchOptions ReadBatchOptions(const std::vector<std::string>& arguments) {
    BatchOptions options;
    // hardware_concurrency may report 0 when it cannot tell; the clamp makes that 1.
    options.jobs = std::clamp(std::thread::hardware_concurrency(), 1u, kMostJobs);
    // An option in first place is refused, so the stem cannot come after the options.
    if (arguments.empty() || arguments.front().rfind("--", 0) == 0) {
        throw EBadArgument("batch takes the stem of a calculator first (quarvex-calc --list)");
    }
    options.calculator = calculators::FindCalculator(arguments.front());
    if (options.calculator == nullptr) {
        throw EBadArgument("no calculator '" + arguments.front() + "' (quarvex-calc --list)");
    }
    std::optional<std::string> input;
    std::optional<std::string> output;
    std::optional<std::string> jobs;
    std::optional<std::string> format;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (auto value = OptionValue(arguments, i, "--input")) {
            SetOnce(input, std::move(*value), "--input");
        } else if (auto value = OptionValue(arguments, i, "--output")) {
            SetOnce(output, std::move(*value), "--output");
        } else if (auto value = OptionValue(arguments, i, "--rows")) {
            SetOnce(options.rows, std::move(*value), "--rows");
        } else if (auto value = OptionValue(arguments, i, "--jobs")) {
            SetOnce(jobs, std::move(*value), "--jobs");
        } else if (auto value = OptionValue(arguments, i, "--format")) {
            SetOnce(format, std::move(*value), "--format");
        } else if (argument == "--progress" || argument == "--quiet") {
            // --progress and --quiet may both be given; the later one wins.
            options.progress =
                argument == "--progress" ? BatchOptions::Shown::Always : BatchOptions::Shown::Never;
        } else if (argument == "--settings") {
            options.settings = true;
        } else if (argument.rfind("--today=", 0) == 0) {
            // --today takes only the '=' form; for a date that cannot be read, ReadDateArgument's
            // message is passed on.
            auto day = ReadDateArgument("--today", std::string_view(argument).substr(8));
            if (auto* problem = std::get_if<std::string>(&day)) {
                throw EBadArgument(std::move(*problem));
            }
            options.today = std::get<dates::DayNumber>(day);
        } else {
            throw EBadArgument("batch takes no argument '" + argument +
                               "': the cases' values come from --input");
        }
    }
    if (!input || !output) {
        throw EBadArgument("batch takes --input FILE and --output FILE (\"-\" for the standard "
                           "input and output)");
    }
    options.input = std::move(*input);
    options.output = std::move(*output);
    if (jobs) {
        options.jobs = Jobs(*jobs);
    }
    if (format) {
        options.format = FormatNamed(*format);
    }
    // Compared as given, so '-' for both the rows and the output is refused.
    if (options.rows && (*options.rows == options.output)) {
        throw EBadArgument("--rows and --output name the same file");
    }
    return options;
}

} // namespace quarvex::cli::batch
