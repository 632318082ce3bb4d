/*
 * Turns the text of one argument's value into the value its ValueRule asks for, and refuses
 * anything else with an EBadArgument whose message WhatItTakes and Refuse build. ReadRuleValue
 * switches on the rule's kind and hands the text to the small readers in the unnamed namespace.
 * Numbers and whole numbers are held to the rule's inclusive bounds, words and months match by
 * SameName or by code, and lists are split at commas and read part by part. Field values go
 * through ReadFieldValue, which parses with ParseFieldInput and then holds the result to the
 * field's range. ReadMonth and ReadSwitch are exported through the header and also serve the
 * Month, Months and Switch kinds here.
 */
#include "cli/arguments/ValueReading.h"

#include "cli/DateArgument.h"
#include "cli/FieldInput.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/buffer/NumberText.h"
#include "framework/dates/DateText.h"
#include "framework/text/SameName.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quarvex::cli {

namespace {

using framework::ArgumentValue;
using framework::EBadArgument;
using framework::ValueRule;
using Kind = ValueRule::Kind;

// Index i holds month i + 1; ReadMonth also matches the first three letters of each name, so 'Sep'
// gives 9.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A bound as a refusal shows it: "0", "99.9999", "999999999.9900".
std::string Bound(double value) {
    // Zero is shown bare; any other value gets four decimals, so 5 shows as '5.0000' and 99.9999
    // as '99.9999'.
    if (value == 0) {
        return "0";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// Takes only a text that is wholly a base-ten integer: '12' gives 12, while '', '12a', ' 12',
// '+12' and a value past the range of long long give nothing.
std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Lists each word with its code, counting up from firstCode: firstCode 1 with words A and B gives
// '1 A, 2 B'.
std::string CodesAndWords(const ValueRule& rule) {
    std::string text;
    for (std::size_t i = 0; i < rule.words.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(rule.firstCode + static_cast<int>(i)) + " " +
                std::string(rule.words[i]);
    }
    return text;
}

// What a rule takes, after "NAME takes".
std::string WhatItTakes(const ValueRule& rule) {
    // A rule's own description wins over the one built from its kind, so a rule with `what` set is
    // described the same whatever its bounds.
    if (!rule.what.empty()) {
        return rule.what;
    }
    switch (rule.kind) {
    case Kind::Number:
        return "a number from " + Bound(rule.lowest) + " to " + Bound(rule.highest);
    case Kind::WholeNumber:
        return "a whole number from " + std::to_string(static_cast<long long>(rule.lowest)) +
               " to " + std::to_string(static_cast<long long>(rule.highest));
    case Kind::Switch:
        return "yes or no";
    case Kind::Word:
        return "one of " + CodesAndWords(rule);
    case Kind::Month:
        return "a month, 1 to 12, its name or its first three letters";
    case Kind::Months:
        return "current, all, a month N or months N-M";
    case Kind::Dates:
        return "dates as YYYY-MM-DD between commas";
    case Kind::Amounts:
        return "amounts between commas, or @FILE";
    case Kind::Field:
        // Reached only for a Field rule, whose field pointer must then be set.
        return framework::WhatTheFieldTakes(rule.field->type, rule.field->list);
    case Kind::Text:
    case Kind::Inherit:
        break;
    }
    // Text and Inherit rules fall out of the switch to here and are described as a text.
    return "a text";
}

// Never returns, which is why cases in ReadRuleValue may end with a call to it and not fall into
// the next case.
[[noreturn]] void Refuse(std::string_view name, const ValueRule& rule, std::string_view text) {
    throw EBadArgument(std::string(name) + " takes " + WhatItTakes(rule) + ", not '" +
                       std::string(text) + "'");
}

// Splits at every comma without trimming, so n commas give n + 1 parts: 'a,,b' gives 'a', '' and
// 'b', and an empty text gives one empty part.
std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// Words are tried first; a number is taken only inside the codes the words cover, so firstCode 0
// with three words takes 0, 1 and 2 and refuses 3.
std::optional<std::int64_t> WordCode(const ValueRule& rule, std::string_view text) {
    for (std::size_t i = 0; i < rule.words.size(); ++i) {
        if (framework::SameName(rule.words[i], text)) {
            return rule.firstCode + static_cast<std::int64_t>(i);
        }
    }
    const auto code = WholeNumber(text);
    if (code && *code >= rule.firstCode &&
        *code < rule.firstCode + static_cast<long long>(rule.words.size())) {
        return *code;
    }
    return std::nullopt;
}

ArgumentValue ReadAmounts(std::string_view name, std::string_view text) {
    // A leading '@' makes the rest of the text a file name, returned as it stands without any
    // check; '@' alone gives an empty name.
    if (!text.empty() && text.front() == '@') {
        return framework::FileName{std::string(text.substr(1))};
    }
    std::vector<double> amounts;
    // Each part must parse as a number; the first part that does not stops the reading, and the
    // refusal quotes that part, not the whole list.
    for (const std::string_view part : SplitCommas(text)) {
        const auto amount = framework::ParseNumberText(part);
        if (!amount) {
            throw EBadArgument(std::string(name) + ": '" + std::string(part) +
                               "' is not an amount");
        }
        amounts.push_back(*amount);
    }
    return amounts;
}

ArgumentValue ReadDates(std::string_view name, std::string_view text) {
    std::vector<std::int32_t> days;
    // Each part goes through ReadDateArgument, whose message for a date it cannot read is passed
    // on unchanged; the day numbers keep the input's order.
    for (const std::string_view part : SplitCommas(text)) {
        auto day = ReadDateArgument(name, part);
        if (auto* problem = std::get_if<std::string>(&day)) {
            throw EBadArgument(std::move(*problem));
        }
        days.push_back(std::get<dates::DayNumber>(day));
    }
    return days;
}

ArgumentValue ReadMonths(std::string_view name, const ValueRule& rule, std::string_view text) {
    // The rule's words are tried before any month, so a word of the rule is never read as a month.
    if (const auto code = WordCode(rule, text)) {
        return *code;
    }
    // Without a dash, substr(0, npos) is the whole text and the last month repeats the first, so
    // 'Mar' gives months 3 to 3; with a dash, '3-5' gives 3 to 5, each side read by ReadMonth.
    const auto dash = text.find('-');
    const auto first = ReadMonth(text.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : ReadMonth(text.substr(dash + 1));
    if (!first || !last) {
        Refuse(name, rule, text);
    }
    return framework::MonthSpan{*first, *last};
}

} // namespace

// Makes two checks in order: ParseFieldInput checks the form of the text, then OutsideFieldRange
// checks the value. `what` replaces only the message of the first refusal; an out-of-range value
// is reported with the range's own words.
framework::FieldValue ReadFieldValue(std::string_view name, const framework::FieldSpec& field,
                                     std::string_view text, std::string_view what) {
    FieldInput input = ParseFieldInput(field, text, name);
    if (const auto* problem = std::get_if<std::string>(&input)) {
        if (!what.empty()) {
            throw EBadArgument(std::string(name) + " takes " + std::string(what) + ", not '" +
                               std::string(text) + "'");
        }
        throw EBadArgument(*problem);
    }
    auto& value = std::get<framework::FieldValue>(input);
    if (const auto outside = framework::OutsideFieldRange(field, value)) {
        throw EBadArgument(std::string(name) + " is out of range, '" + std::string(text) +
                           "': " + *outside);
    }
    return std::move(value);
}

std::optional<int> ReadMonth(std::string_view text) {
    // Numbers are tried before names, and only 1 to 12 count: '13' falls through to the names and
    // matches none.
    if (const auto number = WholeNumber(text); number && *number >= 1 && *number <= 12) {
        return static_cast<int>(*number);
    }
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        if (framework::SameName(text, kMonthNames[i]) ||
            framework::SameName(text, kMonthNames[i].substr(0, 3))) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

// The words for yes are tried before those for no; a text matching neither, such as '2', gives
// nothing.
std::optional<bool> ReadSwitch(std::string_view text) {
    for (const std::string_view on : {"1", "yes", "true", "on"}) {
        if (framework::SameName(text, on)) {
            return true;
        }
    }
    for (const std::string_view off : {"0", "no", "false", "off"}) {
        if (framework::SameName(text, off)) {
            return false;
        }
    }
    return std::nullopt;
}

// Every refusing case calls Refuse, which throws, so no case falls into the next. Inherit, and any
// kind missing from the switch, reaches the throw after the switch.
ArgumentValue ReadRuleValue(std::string_view name, const ValueRule& rule, std::string_view text) {
    switch (rule.kind) {
    case Kind::Number: {
        const auto number = framework::ParseNumberText(text);
        // Bounds are inclusive: with lowest 0 and highest 100, '100' is taken and '100.01'
        // refused.
        if (!number || *number < rule.lowest || *number > rule.highest) {
            Refuse(name, rule, text);
        }
        return *number;
    }
    case Kind::WholeNumber: {
        const auto number = WholeNumber(text);
        // The long long is compared with the rule's double bounds, so a rule from 0 to 65535
        // refuses '-1' and takes '65535'.
        if (!number || *number < rule.lowest || *number > rule.highest) {
            Refuse(name, rule, text);
        }
        return std::int64_t{*number};
    }
    case Kind::Switch:
        if (const auto on = ReadSwitch(text)) {
            return *on;
        }
        Refuse(name, rule, text);
    case Kind::Word:
        if (const auto code = WordCode(rule, text)) {
            return *code;
        }
        Refuse(name, rule, text);
    case Kind::Text:
        // A maxLength of 0 means no limit; the length is counted in bytes of the text as given.
        if (rule.maxLength != 0 && text.size() > rule.maxLength) {
            throw EBadArgument(std::string(name) + " takes at most " +
                               std::to_string(rule.maxLength) + " characters");
        }
        return std::string(text);
    case Kind::Month:
        if (const auto month = ReadMonth(text)) {
            return std::int64_t{*month};
        }
        Refuse(name, rule, text);
    case Kind::Amounts:
        return ReadAmounts(name, text);
    case Kind::Dates:
        return ReadDates(name, text);
    case Kind::Field:
        return ReadFieldValue(name, *rule.field, text, rule.what);
    case Kind::Months:
        return ReadMonths(name, rule, text);
    case Kind::Inherit:
        break;
    }
    throw EBadArgument(std::string(name) + " takes no value");
}

} // namespace quarvex::cli
