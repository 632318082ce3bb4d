/*
 * Checks a query's conditions against a table layout once, then tests record images against them.
 * The constructor turns each condition into a Test: it resolves the field, rejects values and
 * comparisons the field's kind lacks, and stores text values in Windows-1252 with trailing blanks
 * trimmed (in capitals when case is ignored). Matches loads the image into the one reused Record
 * and requires every Test to hold; Holds compares the field's stored value by kind.
 */
#include "platform/dbase/Query.h"

#include "framework/codec/Windows1252.h"
#include "platform/dbase/DbaseErrors.h"
#include "platform/dbase/KeyText.h"
#include "platform/dbase/Record.h"

#include <optional>
#include <string_view>

namespace quarvex::dbase {

namespace {

// StartsWith yields false here: for texts Holds tests it before calling this, and the constructor
// rejects it for every other kind.
template <typename T> bool Compare(const T& stored, Comparison comparison, const T& wanted) {
    switch (comparison) {
    case Comparison::Equal:
        return stored == wanted;
    case Comparison::NotEqual:
        return stored != wanted;
    case Comparison::Less:
        return stored < wanted;
    case Comparison::LessOrEqual:
        return stored <= wanted;
    case Comparison::Greater:
        return stored > wanted;
    case Comparison::GreaterOrEqual:
        return stored >= wanted;
    case Comparison::StartsWith:
        return false;
    }
    return false;
}

// The digits of a text that is a whole number, without the blanks around it and its leading
// zeros ("0" for zero); nothing for any other text.
std::optional<std::string_view> WholeNumber(std::string_view text) {
    // For example "  007 " gives "7", "000" gives "0", and "", "   " or "-5" give nothing.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Cuts the leading and trailing blanks; the trailing search cannot fail because a non-blank
    // was found.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // For all zeros the last digit is kept, so zero compares as "0" and not as an empty text.
    const auto significant = text.find_first_not_of('0');
    return significant == std::string_view::npos ? text.substr(text.size() - 1)
                                                 : text.substr(significant);
}

// Compares two texts as TextOrder::Numbers does: -1, 0 or 1.
int CompareTexts(std::string_view stored, std::string_view wanted, TextOrder order) {
    if (order == TextOrder::Numbers) {
        const auto left = WholeNumber(stored);
        const auto right = WholeNumber(wanted);
        if (left && right) {
            // Without leading zeros, a longer number is the greater; equal lengths compare
            // digit by digit, however many digits there are.
            if (left->size() != right->size()) {
                return left->size() < right->size() ? -1 : 1;
            }
            return left->compare(*right) < 0 ? -1 : left->compare(*right) > 0 ? 1 : 0;
        }
    }
    // Byte order, used for TextOrder::Bytes and whenever either side is not a whole number: "10" <
    // "9" here.
    return stored < wanted ? -1 : stored > wanted ? 1 : 0;
}

// Each field kind takes one alternative of Value: numeric and float fields both take double.
bool ValueFits(FieldType type, const Value& value) {
    switch (type) {
    case FieldType::Character:
        return std::holds_alternative<std::string>(value);
    case FieldType::Numeric:
    case FieldType::Float:
        return std::holds_alternative<double>(value);
    case FieldType::Date:
        return std::holds_alternative<Date>(value);
    case FieldType::Logical:
        return std::holds_alternative<bool>(value);
    }
    return false;
}

} // namespace

BoundQuery::BoundQuery(const Query& query, std::shared_ptr<const Layout> layout)
    : layout_(std::move(layout)), view_(layout_) {
    for (const Condition& condition : query.Conditions()) {
        Test test;
        test.field = layout_->IndexOf(condition.field);
        test.comparison = condition.comparison;
        const FieldSpec& spec = layout_->Field(test.field);
        const std::string where =
            " for the field " + spec.name + " of \"" + layout_->TableName() + "\".";
        // A missing value only tests emptiness, so only = and <> make sense for it.
        if (std::holds_alternative<std::monostate>(condition.value)) {
            if (condition.comparison != Comparison::Equal &&
                condition.comparison != Comparison::NotEqual) {
                throw EInvalidRequest("Only = and <> can test for an empty value" + where);
            }
        } else if (!ValueFits(spec.type, condition.value)) {
            throw EInvalidRequest("The value to compare is not of the field's kind" + where);
        }
        if (condition.comparison == Comparison::StartsWith && spec.type != FieldType::Character) {
            throw EInvalidRequest("Only texts can be tested for their beginning" + where);
        }
        if (spec.type == FieldType::Logical && condition.comparison != Comparison::Equal &&
            condition.comparison != Comparison::NotEqual) {
            throw EInvalidRequest("Logical values can only be equal or not" + where);
        }
        test.value = condition.value;
        test.order = condition.order;
        if (const auto* text = std::get_if<std::string>(&condition.value)) {
            // The wanted text is converted and trimmed like stored keys, so "Smith  " and "Smith"
            // match the same records; a text with no Windows-1252 form throws here.
            std::string bytes(TrimTrailing(codec::Utf8ToWindows1252(*text)));
            test.upper = condition.letters == LetterCase::IgnoreCase;
            if (test.upper) {
                MakeUpper(bytes);
            }
            test.value = std::move(bytes);
        }
        tests_.push_back(std::move(test));
    }
}

// Loading the image into view_ replaces the previous record's bytes, which is why view_ is mutable
// and why Matches must not run twice at once on the same BoundQuery.
bool BoundQuery::Matches(std::span<const std::uint8_t> image, std::uint32_t record) const {
    view_.Load(record, image);
    for (const Test& test : tests_) {
        if (!Holds(test, view_)) {
            return false;
        }
    }
    return true;
}

bool BoundQuery::Holds(const Test& test, const Record& view) const {
    // Equal asks for an empty field, and any other comparison left here by the constructor is
    // NotEqual.
    if (std::holds_alternative<std::monostate>(test.value)) {
        const bool empty = view.IsEmpty(test.field);
        return test.comparison == Comparison::Equal ? empty : !empty;
    }
    switch (layout_->Field(test.field).type) {
    case FieldType::Character: {
        // The stored text is trimmed and raised to capitals the same way the wanted text was in
        // the constructor.
        std::string stored(TrimTrailing(view.Raw(test.field)));
        if (test.upper) {
            MakeUpper(stored);
        }
        const auto& wanted = std::get<std::string>(test.value);
        if (test.comparison == Comparison::StartsWith) {
            return std::string_view(stored).starts_with(wanted);
        }
        // The texts' order (-1, 0 or 1) is compared with 0: for Less with "9" against "10" in
        // Numbers order, CompareTexts gives -1 and -1 < 0 holds.
        return Compare(CompareTexts(stored, wanted, test.order), test.comparison, 0);
    }
    case FieldType::Numeric:
    case FieldType::Float: {
        const auto stored = view.Number(test.field);
        // An empty number fails every comparison with a value, NotEqual included.
        return stored && Compare(*stored, test.comparison, std::get<double>(test.value));
    }
    case FieldType::Date: {
        const auto stored = view.DateValue(test.field);
        return stored && Compare(*stored, test.comparison, std::get<Date>(test.value));
    }
    case FieldType::Logical: {
        const auto stored = view.Logical(test.field);
        return stored && Compare(*stored, test.comparison, std::get<bool>(test.value));
    }
    }
    return false;
}

} // namespace quarvex::dbase
