#pragma once

#include <pybind11/pybind11.h>

namespace quarvex::python {

// run_batch(...): the cases of a DataFrame through the case runner of the batch command, on
// every core with the interpreter free meanwhile, and their outcomes a column at a time.
void AddBatchBindings(pybind11::module_& module);

} // namespace quarvex::python
