#pragma once

#include "framework/buffer/ArgumentSpec.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/buffer/GivenArgument.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The one grammar of NAME=VALUE for every front end (a run of quarvex-calc, each line of a
// batch, the Python module): NAME is a field of the calculator's table (without its type
// prefix, in any case) or one of the arguments it declares (ArgumentSpec.h); VALUE is read as
// that field or argument takes it. What the grammar refuses raises framework::EBadArgument
// with the reason, before the calculator has seen anything.
namespace quarvex::cli {

// A value for a field of the table, read and held to the field's range.
struct FieldRequest {
    std::size_t field = 0;
    framework::FieldValue value;
};

// One NAME=VALUE, read: what a calculator is given.
using CaseRequest = std::variant<FieldRequest, framework::GivenArgument>;

// Where a name goes: a field, or a declared argument with the numbers its name holds. A batch
// reads its header's names once and each line's values against them.
struct NameTarget {
    std::string name; // as given
    std::optional<std::size_t> field = {};
    const framework::FieldSpec* fieldSpec = nullptr;
    const framework::ArgumentSpec* argument = nullptr;
    std::vector<int> at = {};
    bool range = false;
    const framework::ValueRule* rule = nullptr; // the argument's, or its key's
};

// The fields and declared arguments a name is read against.
struct Vocabulary {
    const framework::CalculatorSpec& spec;
    std::span<const framework::ArgumentSpec> arguments;
};

Vocabulary VocabularyOf(const framework::CalcBuffer& buffer);

// Raises EBadArgument for a name that is no field or argument ("loan has no field 'Bogus'; its
// fields are ..."), a result of the calculation, or that an argument claims by its first word but
// cannot read ("a row edit is Row.N.FIELD or Row.N-M.FIELD with FIELD one of Deposit, Rate; not
// 'Row.x.Deposit'").
NameTarget ReadName(const Vocabulary& vocabulary, std::string_view name);

// Raises EBadArgument for a value the field or argument does not take, saying what it takes.
CaseRequest ReadValue(const NameTarget& target, std::string_view text);

// Gives the buffer what was read: a field takes its value as typed into the window and then
// left, so that its linked fields follow; an argument goes to CalcBuffer::TakeArgument.
void Apply(framework::CalcBuffer& buffer, const CaseRequest& request);

// ReadName, ReadValue and Apply in one.
void GiveArgument(framework::CalcBuffer& buffer, std::string_view name, std::string_view value);

// The names the grammar knows for a calculator, for a refusal: its fields, then its arguments.
std::string KnownNames(const Vocabulary& vocabulary);

} // namespace quarvex::cli
