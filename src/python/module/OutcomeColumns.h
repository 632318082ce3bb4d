#pragma once

#include "cli/CaseRunner.h"

#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The outcomes of a batch's cases a column at a time, as the module's Python half makes its
// frame of them. The numbers are worked out by the threads that run the cases, as each case
// ends; only what must become a Python object is made afterwards, with the interpreter held.
namespace quarvex::python {

class OutcomeColumns {
public:
    OutcomeColumns(const cli::CaseRunner& runner, std::size_t cases);

    // A case's outcome, from any thread (each case from one); the interpreter need not be held.
    void Take(std::size_t row, cli::CaseOutcome outcome);

    // With the interpreter held: {"fields": [(name, column)], "results": [(name, column)],
    // "status": array, "error": array, "rows_header": str, "rows": list (empty unless asked)},
    // a field's column being ("real", float64 array), ("count", (int64 array, bool array of the
    // missing)) or ("text", object array), None or NaN for a refused case; a result's column
    // ("real", float64 array) when every value it has is a number, else ("object", array).
    pybind11::dict Columns() const;

private:
    // A result of a case as Python will see it: none (also for a real that is not finite), a
    // truth value, a whole number, a real as RealValue reads it, a text.
    using ResultCell = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

    pybind11::tuple FieldColumn(std::size_t field) const;
    pybind11::tuple ResultColumn(std::size_t result) const;

    const cli::CaseRunner& runner_;
    std::vector<cli::CaseOutcome> outcomes_;
    // A numeric field's value for every case as Python reads it, a list's index or a date's
    // day (NaN for a refused case), by field; empty for a field of texts.
    std::vector<std::vector<double>> numbers_;
    // The results beside the fields, flattened as ResultsShape names them, by result.
    std::vector<std::string> resultNames_;
    std::vector<std::vector<ResultCell>> results_;
};

} // namespace quarvex::python
