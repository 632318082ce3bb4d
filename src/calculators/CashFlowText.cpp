#include "calculators/CashFlowText.h"

#include "framework/buffer/NumberText.h"
#include "framework/dates/DateText.h"

#include <charconv>
#include <optional>

namespace quarvex::calculators {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(first);
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

std::string_view Unquoted(std::string_view field) {
    field = Trimmed(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = Trimmed(field.substr(1, field.size() - 2));
    }
    return field;
}

// The fields of a line, split at its separator.
std::vector<std::string_view> Fields(std::string_view line) {
    char separator = ',';
    for (const char candidate : {'\t', ';'}) {
        if (line.find(candidate) != std::string_view::npos) {
            separator = candidate;
            break;
        }
    }
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(Unquoted(line.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

dates::DayNumber ParseDate(std::string_view text) {
    const dates::DayNumber iso = dates::ParseIsoDate(text);
    return iso != dates::kNoDate ? iso : dates::ParseUsDate(text);
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

} // namespace

std::vector<TextFlow> ParseCashFlowText(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<TextFlow> flows;
    bool firstLine = true;
    bool dated = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() > 2) {
            throw ECashFlowText(where + Quoted(line) +
                                " is neither an amount nor a date and an amount");
        }
        const std::optional<double> amount = framework::ParseNumberText(fields.back());
        const bool header = firstLine && !amount;
        firstLine = false;
        if (header) {
            continue;
        }
        if (!amount) {
            throw ECashFlowText(where + Quoted(fields.back()) + " is not an amount");
        }
        TextFlow flow{dates::kNoDate, *amount};
        if (fields.size() == 2) {
            flow.date = ParseDate(fields.front());
            if (flow.date == dates::kNoDate) {
                throw ECashFlowText(where + Quoted(fields.front()) +
                                    " is not a date as YYYY-MM-DD or mm/dd/yyyy");
            }
        }
        const bool hasDate = flow.date != dates::kNoDate;
        if (flows.empty()) {
            dated = hasDate;
        } else if (hasDate != dated) {
            throw ECashFlowText(where + (hasDate ? "a date where the flows before have none"
                                                 : "no date where the flows before have one"));
        }
        flows.push_back(flow);
    }
    if (flows.empty()) {
        throw ECashFlowText("no flows: one flow a line, an amount or a date and an amount");
    }
    return flows;
}

std::string CashFlowText(std::span<const TextFlow> flows) {
    const bool dated = !flows.empty() && flows.front().date != dates::kNoDate;
    std::string text = dated ? "Date,Amount\n" : "Amount\n";
    for (const TextFlow& flow : flows) {
        char number[32];
        const auto written = std::to_chars(std::begin(number), std::end(number), flow.amount);
        if (dated) {
            text += dates::FormatIsoDate(flow.date) + ",";
        }
        text.append(number, written.ptr);
        text += "\n";
    }
    return text;
}

} // namespace quarvex::calculators
