#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarvex::framework {

struct OutputMember;

// A result of a calculator beyond its fields (a schedule's rows, derived figures), in a form
// the command line writes as JSON: nothing, a truth value, a whole number, a real in the
// precision the calculator keeps it, a text, a list, or named members in order. Dates travel
// as "YYYY-MM-DD" texts.
struct OutputValue {
    using List = std::vector<OutputValue>;
    using Members = std::vector<OutputMember>;

    std::variant<std::monostate, bool, std::int64_t, double, long double, std::string, List,
                 Members>
        value;

    // Defined below, where OutputMember is complete: a variant that holds Members needs it.
    OutputValue();
    OutputValue(bool v);
    OutputValue(std::int64_t v);
    OutputValue(std::int32_t v);
    OutputValue(double v);
    OutputValue(float v);
    OutputValue(long double v);
    OutputValue(std::string v);
    OutputValue(const char* v);
    OutputValue(List v);
    OutputValue(Members v);
};

struct OutputMember {
    std::string name;
    OutputValue value;
};

using OutputMembers = std::vector<OutputMember>;

// A member's name and value as a list of them is written in the code.
struct NamedValue {
    std::string_view name;
    OutputValue value;
};

// The members of such a list, each name made once: a list of OutputMember itself would make
// every name twice (a list's elements are copied), and a batch lists dozens a case.
inline OutputMembers MembersOf(std::initializer_list<NamedValue> list) {
    OutputMembers members;
    members.reserve(list.size());
    for (const NamedValue& named : list) {
        members.push_back({std::string(named.name), named.value});
    }
    return members;
}

inline OutputValue::OutputValue() = default;
inline OutputValue::OutputValue(bool v) : value(v) {}
inline OutputValue::OutputValue(std::int64_t v) : value(v) {}
inline OutputValue::OutputValue(std::int32_t v) : value(static_cast<std::int64_t>(v)) {}
inline OutputValue::OutputValue(double v) : value(v) {}
inline OutputValue::OutputValue(float v) : value(static_cast<double>(v)) {}
inline OutputValue::OutputValue(long double v) : value(v) {}
inline OutputValue::OutputValue(std::string v) : value(std::move(v)) {}
inline OutputValue::OutputValue(const char* v) : value(std::string(v)) {}
inline OutputValue::OutputValue(List v) : value(std::move(v)) {}
inline OutputValue::OutputValue(Members v) : value(std::move(v)) {}

} // namespace quarvex::framework
