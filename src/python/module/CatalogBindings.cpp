/*
 * Exposes the catalog to Python without running a calculation: the list of calculators, each
 * calculator's fields as dicts, and its output switch names. Each function looks up a calculator
 * by stem through FindCalculator. fields answers None for an unknown stem, while switches answers
 * an empty list.
 */
#include "python/module/CatalogBindings.h"

#include "catalog/Catalog.h"
#include "cli/FieldInput.h"
#include "python/module/FieldValues.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace quarvex::python {

namespace {

using framework::FieldSpec;

// Builds one field as a dict. choices holds the field's list entries as texts, empty where it has
// none. default passes the publisher's value through PyField, so it has the same form PyField
// gives any value of this field.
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
    // The publisher's value, as a value the calculator takes back.
    entry["default"] = PyField(field, field.publisherValue);
    entry["choices"] = choices;
    return entry;
}

} // namespace

void AddCatalogBindings(py::module_& module) {
    module.def(
        "calculators",
        [] {
            // pybind11's stl conversion turns the pairs into Python tuples.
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
