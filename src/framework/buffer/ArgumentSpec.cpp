/*
 * Declares command-line arguments and renders their names for the help listing. Pattern joins the
 * name parts with dots. In doing so it puts "N-M" in place of a rows part, or a key's text in
 * place of a key placeholder. Listing uses Pattern to give one line per key when a key part
 * carries its own help, and one line for the whole argument otherwise. The free functions fill in
 * ArgumentSpec and ValueRule for the common shapes.
 */
#include "framework/buffer/ArgumentSpec.h"

#include <limits>

namespace quarvex::framework {

std::string ArgumentSpec::Pattern(bool rangeOfRows, int key) const {
    std::string pattern;
    for (const NamePart& part : name) {
        // No dot goes before the first part, so the parts Row, N and FIELD become "Row.N.FIELD".
        pattern += pattern.empty() ? "" : ".";
        if (part.kind == NamePart::Kind::Rows && rangeOfRows) {
            pattern += "N-M";
        } else if (part.kind == NamePart::Kind::Key && key >= 0 &&
                   static_cast<std::size_t>(key) < part.keys.size()) {
            // A key index outside `keys`, including the default -1, keeps the placeholder text
            // instead.
            pattern += part.keys[static_cast<std::size_t>(key)];
        } else {
            pattern += part.text;
        }
    }
    return pattern;
}

std::vector<std::pair<std::string, std::string>> ArgumentSpec::Listing() const {
    // Only the first key part that has help is expanded; its rows part stays "N" because
    // rangeOfRows is false here. Example: keys Qty and Cost with help give the lines "Line.N.Qty"
    // and "Line.N.Cost".
    for (const NamePart& part : name) {
        if (part.kind != NamePart::Kind::Key || part.keyHelp.empty()) {
            continue;
        }
        std::vector<std::pair<std::string, std::string>> lines;
        for (std::size_t key = 0; key < part.keyHelp.size(); ++key) {
            lines.emplace_back(Pattern(false, static_cast<int>(key)), part.keyHelp[key]);
        }
        return lines;
    }
    return {{Pattern(), help}};
}

ArgumentSpec NamedArgument(int id, std::string_view name, ValueRule value, std::string help) {
    return {.id = id,
            .name = {{.kind = NamePart::Kind::Word, .text = name}},
            .value = std::move(value),
            .help = std::move(help)};
}

ArgumentSpec RowEditArgument(int id, std::vector<std::string_view> fields,
                             std::vector<ValueRule> values, std::string help) {
    std::string names;
    for (const std::string_view field : fields) {
        // Example: the fields Amount and Rate become "Amount, Rate" for the malformed message.
        names += (names.empty() ? "" : ", ") + std::string(field);
    }
    // `value` is left as Inherit. Each key takes its rule from keyValues, in the order of
    // `fields`, and row numbers may start at 0.
    return {.id = id,
            .name = {{.kind = NamePart::Kind::Word, .text = "Row"},
                     {.kind = NamePart::Kind::Rows,
                      .text = "N",
                      .lowest = 0,
                      .highest = std::numeric_limits<int>::max()},
                     {.kind = NamePart::Kind::Key,
                      .text = "FIELD",
                      .keys = std::move(fields),
                      .keyValues = std::move(values)}},
            .help = std::move(help),
            .malformed = "a row edit is Row.N.FIELD or Row.N-M.FIELD with FIELD one of " + names};
}

ValueRule NumberRule(double lowest, double highest, std::string what) {
    return {.kind = ValueRule::Kind::Number,
            .lowest = lowest,
            .highest = highest,
            .what = std::move(what)};
}

ValueRule SwitchRule() {
    return {.kind = ValueRule::Kind::Switch};
}

ValueRule FieldRule(const FieldSpec& field, std::string what) {
    // The rule keeps only a pointer to `field`, so that FieldSpec must outlive the rule.
    return {.kind = ValueRule::Kind::Field, .field = &field, .what = std::move(what)};
}

} // namespace quarvex::framework
