#pragma once

#include "framework/buffer/FieldSpec.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The arguments a calculator takes beyond the fields of its table, declared as data: a name
// of parts between dots ("Row.N-M.FIELD"), how the value is written ("a number from 0 to
// 99.9999", "yes or no") and a line of help for the --fields listing. The command line reads
// names and values against these declarations and gives the buffer typed values
// (GivenArgument.h); no buffer reads an argument's text.
namespace quarvex::framework {

// How an argument's value is written, and what it becomes.
struct ValueRule {
    enum class Kind : std::uint8_t {
        Inherit,     // (a key of a name part) the argument's own rule
        Number,      // a plain number from `lowest` to `highest`: double
        WholeNumber, // a whole number from `lowest` to `highest`: std::int64_t
        Switch,      // yes or no (1, yes, true, on; 0, no, false, off; any case): bool
        Word,        // one of `words` in any case, or its code (`firstCode` for the first one):
                     // the code, std::int64_t
        Text,        // a text of at most `maxLength` bytes (0: any length): std::string
        Month,       // 1 to 12, a month's name or its first three letters: std::int64_t, 1-12
        Amounts,     // amounts between commas: std::vector<double>; "@FILE": FileName
        Dates,       // dates as YYYY-MM-DD between commas: std::vector<std::int32_t>
        Field,       // what the field `field` takes (its type, list and mask's range):
                     // FieldValue
        Months,      // one of `words` (its code, std::int64_t), or N or N-M: MonthSpan
    };
    Kind kind = Kind::Inherit;
    double lowest = 0;
    double highest = 0;
    std::vector<std::string_view> words = {};
    int firstCode = 0;
    std::size_t maxLength = 0;
    const FieldSpec* field = nullptr;
    // What the value takes, as a refusal says it after "NAME takes"; empty for the kind's own
    // words ("a number from 0 to 99.9999").
    std::string what = {};
};

// One part of an argument's name between dots.
struct NamePart {
    enum class Kind : std::uint8_t {
        Word,   // the word itself, in any case: "Row", "InitialCash"
        Number, // a whole number from `lowest` to `highest`: the N of "Line.N.Qty"
        Rows,   // N, or N-M for a range of rows, each from `lowest` to `highest`
        Key,    // one of `keys` in any case (or, with `byIndex`, its index): a column, a category
        Month,  // 1 to 12, a month's name or its first three letters
    };
    Kind kind = Kind::Word;
    // The word of a Word; the placeholder the listing shows for the others ("N", "FIELD").
    std::string_view text = {};
    int lowest = 1;
    int highest = 0;
    std::vector<std::string_view> keys = {};
    // The value each key takes, in the order of `keys`, where keys differ (a row's amount and
    // its rate); empty when every key takes the argument's value.
    std::vector<ValueRule> keyValues = {};
    bool byIndex = false;
    // What a refusal of a wrong key says before the keys: "a line has" (Qty, Cost, Price).
    std::string_view keysAre = "one of";
    // A line of help for each key, in the order of `keys`, where the listing shows the keys one
    // by one ("Line.N.Qty", "Line.N.Cost"); empty: the argument's help serves them all.
    std::vector<std::string> keyHelp = {};
};

struct ArgumentSpec {
    int id = 0; // the calculator's own number for it
    std::vector<NamePart> name = {};
    ValueRule value = {};
    std::string help = {};
    // Said, with the name, of a name this argument claims (by its first part) but cannot read;
    // empty: the part that does not fit says what it takes.
    std::string malformed = {};

    // The name as the listing shows it: "Row.N.FIELD", "Row.N-M.FIELD" for rows given as a
    // range, "Line.N.Qty" with the key of that index in place of its placeholder.
    std::string Pattern(bool rangeOfRows = false, int key = -1) const;
    // The help of each name the listing shows: the pattern and its help, one per key where the
    // keys have help of their own.
    std::vector<std::pair<std::string, std::string>> Listing() const;
};

// A declaration of a one-word name ("Flows", "BalloonPeriod").
ArgumentSpec NamedArgument(int id, std::string_view name, ValueRule value, std::string help);

// The "Row.N.FIELD" and "Row.N-M.FIELD" edits of a schedule's rows after its calculation: row
// N as typed into it, rows N to M as a range copy writes them; FIELD one of `fields`, each
// taking its own value.
ArgumentSpec RowEditArgument(int id, std::vector<std::string_view> fields,
                             std::vector<ValueRule> values, std::string help);

// A plain number from `lowest` to `highest`; `what` names it in a refusal when "a number from
// ... to ..." would not say it well.
ValueRule NumberRule(double lowest, double highest, std::string what = {});
ValueRule SwitchRule();
// What a field takes; `what` as for NumberRule.
ValueRule FieldRule(const FieldSpec& field, std::string what = {});

} // namespace quarvex::framework
