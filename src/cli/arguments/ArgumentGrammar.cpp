#include "cli/arguments/ArgumentGrammar.h"

#include "cli/arguments/ValueReading.h"
#include "framework/text/SameName.h"

#include <charconv>

namespace quarvex::cli {

namespace {

using framework::ArgumentSpec;
using framework::EBadArgument;
using framework::NamePart;
using framework::SameName;

std::vector<std::string_view> SplitDots(std::string_view name) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = name.find('.', start);
        parts.push_back(name.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

std::optional<int> NumberIn(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> KeyIndex(const NamePart& part, std::string_view text) {
    for (std::size_t i = 0; i < part.keys.size(); ++i) {
        if (SameName(part.keys[i], text)) {
            return static_cast<int>(i);
        }
    }
    if (part.byIndex) {
        return NumberIn(text, 0, static_cast<int>(part.keys.size()) - 1);
    }
    return std::nullopt;
}

std::string Joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (const std::string_view word : words) {
        text += (text.empty() ? "" : ", ") + std::string(word);
    }
    return text;
}

// An argument claims the names whose first part is its first word; one whose name starts with
// a key (the budget's TYPE.MONTH.CATEGORY) claims those of its length that start with one.
bool Claims(const ArgumentSpec& argument, const std::vector<std::string_view>& parts) {
    const NamePart& first = argument.name.front();
    if (first.kind == NamePart::Kind::Word) {
        return SameName(first.text, parts.front());
    }
    return first.kind == NamePart::Kind::Key && parts.size() == argument.name.size() &&
           KeyIndex(first, parts.front());
}

[[noreturn]] void Malformed(const ArgumentSpec& argument, std::string_view name,
                            const std::string& reason) {
    if (!argument.malformed.empty()) {
        throw EBadArgument(argument.malformed + "; not '" + std::string(name) + "'");
    }
    throw EBadArgument(std::string(name) + ": " + reason);
}

// The rows of "Row.N" or "Row.N-M".
bool ReadRows(const NamePart& part, std::string_view text, NameTarget& target) {
    const auto dash = text.find('-');
    const auto first = NumberIn(text.substr(0, dash), part.lowest, part.highest);
    const auto last = dash == std::string_view::npos
                          ? first
                          : NumberIn(text.substr(dash + 1), part.lowest, part.highest);
    if (!first || !last) {
        return false;
    }
    target.at.push_back(*first);
    target.at.push_back(*last);
    target.range = dash != std::string_view::npos;
    return true;
}

NameTarget ReadParts(const ArgumentSpec& argument, const std::vector<std::string_view>& parts,
                     std::string_view name) {
    NameTarget target{.name = std::string(name), .argument = &argument, .rule = &argument.value};
    std::string_view word;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const NamePart& part = argument.name[i];
        const std::string_view text = parts[i];
        switch (part.kind) {
        case NamePart::Kind::Word:
            if (!SameName(part.text, text)) {
                Malformed(argument, name, "write it as " + argument.Pattern());
            }
            word = part.text;
            break;
        case NamePart::Kind::Number:
            if (const auto number = NumberIn(text, part.lowest, part.highest)) {
                target.at.push_back(*number);
                break;
            }
            Malformed(argument, name,
                      std::string(word) + " takes a number from " + std::to_string(part.lowest) +
                          " to " + std::to_string(part.highest));
        case NamePart::Kind::Rows:
            if (!ReadRows(part, text, target)) {
                Malformed(argument, name, "rows are written N or N-M");
            }
            break;
        case NamePart::Kind::Key:
            if (const auto key = KeyIndex(part, text)) {
                target.at.push_back(*key);
                const auto index = static_cast<std::size_t>(*key);
                if (index < part.keyValues.size() &&
                    part.keyValues[index].kind != framework::ValueRule::Kind::Inherit) {
                    target.rule = &part.keyValues[index];
                }
                break;
            }
            Malformed(argument, name, std::string(part.keysAre) + " " + Joined(part.keys));
        case NamePart::Kind::Month:
            if (const auto month = ReadMonth(text)) {
                target.at.push_back(*month);
                break;
            }
            Malformed(argument, name,
                      "'" + std::string(text) +
                          "' is not a month: give 1 to 12, a month's name or its first three "
                          "letters");
        }
    }
    return target;
}

} // namespace

Vocabulary VocabularyOf(const framework::CalcBuffer& buffer) {
    return {buffer.Spec(), buffer.Arguments()};
}

std::string KnownNames(const Vocabulary& vocabulary) {
    std::string names;
    for (const framework::FieldSpec& field : vocabulary.spec.fields) {
        names += (names.empty() ? "" : ", ") + std::string(field.Name());
    }
    for (const ArgumentSpec& argument : vocabulary.arguments) {
        names += (names.empty() ? "" : ", ") + argument.Pattern();
    }
    return names;
}

NameTarget ReadName(const Vocabulary& vocabulary, std::string_view name) {
    const auto& fields = vocabulary.spec.fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!SameName(fields[i].Name(), name)) {
            continue;
        }
        if (fields[i].IsResult()) {
            throw EBadArgument(std::string(fields[i].Name()) + " is a result of " +
                               std::string(vocabulary.spec.stem) +
                               ": the calculation works it out, it cannot be given");
        }
        return NameTarget{.name = std::string(name), .field = i, .fieldSpec = &fields[i]};
    }
    const std::vector<std::string_view> parts = SplitDots(name);
    const ArgumentSpec* claimer = nullptr;
    for (const ArgumentSpec& argument : vocabulary.arguments) {
        if (!Claims(argument, parts)) {
            continue;
        }
        if (argument.name.size() == parts.size()) {
            return ReadParts(argument, parts, name);
        }
        claimer = claimer != nullptr ? claimer : &argument;
    }
    if (claimer != nullptr) {
        Malformed(*claimer, name, "write it as " + claimer->Pattern());
    }
    throw EBadArgument(std::string(vocabulary.spec.stem) + " has no field '" + std::string(name) +
                       "'; its fields are " + KnownNames(vocabulary));
}

CaseRequest ReadValue(const NameTarget& target, std::string_view text) {
    if (target.field) {
        // A field of the table takes what its window's mask takes; refusals name it as the
        // table does.
        return FieldRequest{*target.field,
                            ReadFieldValue(target.fieldSpec->Name(), *target.fieldSpec, text)};
    }
    return framework::GivenArgument{.id = target.argument->id,
                                    .name = target.name,
                                    .at = target.at,
                                    .range = target.range,
                                    .value = ReadRuleValue(target.name, *target.rule, text)};
}

void Apply(framework::CalcBuffer& buffer, const CaseRequest& request) {
    if (const auto* field = std::get_if<FieldRequest>(&request)) {
        // As typed into the window and then left: linked fields follow.
        buffer.Data().SetValue(field->field, field->value);
        buffer.FormFieldChanged(buffer.Data(), field->field);
        buffer.FormFieldLeft(buffer.Data(), field->field);
        return;
    }
    buffer.TakeArgument(std::get<framework::GivenArgument>(request));
}

void GiveArgument(framework::CalcBuffer& buffer, std::string_view name, std::string_view value) {
    Apply(buffer, ReadValue(ReadName(VocabularyOf(buffer), name), value));
}

} // namespace quarvex::cli
