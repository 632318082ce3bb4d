#include "cli/ArgumentInput.h"

#include "cli/FieldInput.h"
#include "framework/buffer/FieldRange.h"
#include "framework/store/RegKeyPath.h"

#include <optional>

namespace quarvex::cli {

namespace {

using framework::EBadArgument;
using framework::FieldSpec;
using framework::SameName; // names match in any case, as stored value names do

std::optional<std::size_t> FindField(const framework::CalculatorSpec& spec, std::string_view name) {
    for (std::size_t i = 0; i < spec.fields.size(); ++i) {
        if (SameName(spec.fields[i].Name(), name)) {
            return i;
        }
    }
    return std::nullopt;
}

EBadArgument NoSuchField(const framework::CalcBuffer& buffer, std::string_view name) {
    std::string names;
    for (const FieldSpec& field : buffer.Spec().fields) {
        names += (names.empty() ? "" : ", ") + std::string(field.Name());
    }
    for (const std::string& extra : buffer.ArgumentHelp()) {
        names += ", " + extra.substr(0, extra.find('\t'));
    }
    return EBadArgument(std::string(buffer.Spec().stem) + " has no field '" + std::string(name) +
                        "'; its fields are " + names);
}

} // namespace

void ApplyArgument(framework::CalcBuffer& buffer, const std::string& name,
                   const std::string& value) {
    if (const auto field = FindField(buffer.Spec(), name)) {
        const FieldSpec& spec = buffer.Spec().fields[*field];
        if (spec.IsResult()) {
            throw EBadArgument(std::string(spec.Name()) + " is a result of " +
                               std::string(buffer.Spec().stem) +
                               ": the calculation works it out, it cannot be given");
        }
        FieldInput input = ParseFieldInput(spec, value);
        if (auto* problem = std::get_if<std::string>(&input)) {
            throw EBadArgument(*problem);
        }
        const auto& typed = std::get<framework::FieldValue>(input);
        if (const auto outside = framework::OutsideFieldRange(spec, typed)) {
            throw EBadArgument(std::string(spec.Name()) + " is out of range, '" + value +
                               "': " + *outside);
        }
        buffer.Data().SetValue(*field, typed);
        buffer.FormFieldChanged(buffer.Data(), *field);
        buffer.FormFieldLeft(buffer.Data(), *field);
        return;
    }
    if (!buffer.TakeArgument(name, value)) {
        throw NoSuchField(buffer, name);
    }
}

} // namespace quarvex::cli
