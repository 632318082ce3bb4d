#pragma once

#include "cli/CaseRunner.h"

#include <pybind11/pybind11.h>

#include <cstddef>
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

    // With the interpreter held: {"fields": [(name, column)], "results": [(name, list)],
    // "status": array, "error": array, "rows_header": str, "rows": list (empty unless asked)},
    // a field's column being ("real", float64 array), ("count", (int64 array, bool array of the
    // missing)) or ("text", object array), None or NaN for a refused case.
    pybind11::dict Columns() const;

private:
    pybind11::tuple FieldColumn(std::size_t field) const;

    const cli::CaseRunner& runner_;
    std::vector<cli::CaseOutcome> outcomes_;
    // A numeric field's value for every case as Python reads it, or a list's index (NaN for a
    // refused case), by field; empty for a field of dates or texts.
    std::vector<std::vector<double>> numbers_;
};

} // namespace quarvex::python
