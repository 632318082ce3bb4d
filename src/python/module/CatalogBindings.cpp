#include "python/module/CatalogBindings.h"

#include "catalog/Catalog.h"
#include "cli/FieldInput.h"
#include "framework/dates/DateText.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace quarvex::python {

namespace {

using framework::FieldSpec;
using framework::FieldValue;

// A field's publisher's value as a value the calculator takes back: a number, a list entry's
// text, a date as YYYY-MM-DD (None for none) or a text.
py::object DefaultValue(const FieldSpec& field) {
    return std::visit(
        [&field](const auto& v) -> py::object {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, framework::Choice>) {
                return py::str(cli::DescribeValue(field, v));
            } else if constexpr (std::is_same_v<T, framework::Date>) {
                return v.day == dates::kNoDate ? py::object(py::none())
                                               : py::str(dates::FormatIsoDate(v.day));
            } else if constexpr (std::is_same_v<T, std::string>) {
                return py::str(v);
            } else if constexpr (std::is_integral_v<T>) {
                return py::int_(v);
            } else {
                return py::float_(static_cast<double>(v));
            }
        },
        field.publisherValue);
}

py::dict FieldEntry(const FieldSpec& field) {
    py::list choices;
    for (const std::string_view entry : field.list) {
        choices.append(py::str(std::string(entry)));
    }
    py::dict entry;
    entry["name"] = std::string(field.Name());
    entry["prompt"] = framework::ShownCaption(field.prompt);
    entry["type"] = std::string(cli::TypeName(field.type));
    entry["result"] = field.IsResult();
    entry["default"] = DefaultValue(field);
    entry["choices"] = choices;
    return entry;
}

} // namespace

void AddCatalogBindings(py::module_& module) {
    module.def(
        "calculators",
        [] {
            std::vector<std::pair<std::string, std::string>> list;
            for (const calculators::CalculatorEntry& entry : calculators::Calculators()) {
                list.emplace_back(entry.Spec().stem, entry.Spec().name);
            }
            return list;
        },
        "Every calculator as (stem, name), in the command line's order.");
    module.def(
        "fields",
        [](const std::string& stem) -> py::object {
            const calculators::CalculatorEntry* entry = calculators::FindCalculator(stem);
            if (entry == nullptr) {
                return py::none();
            }
            py::list fields;
            for (const FieldSpec& field : entry->Spec().fields) {
                fields.append(FieldEntry(field));
            }
            return fields;
        },
        py::arg("stem"),
        "The fields of a calculator's table, in its window's order; None for no such stem.");
    module.def(
        "switches",
        [](const std::string& stem) {
            std::vector<std::string> names;
            if (const auto* entry = calculators::FindCalculator(stem)) {
                for (const framework::OutputFlagSpec& flag : entry->Spec().outputFlags) {
                    names.emplace_back(flag.name);
                }
            }
            return names;
        },
        py::arg("stem"), "The command line's output switches of a calculator (csv, apr, ...).");
}

} // namespace quarvex::python
