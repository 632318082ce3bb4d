#pragma once

#include <pybind11/pybind11.h>

namespace quarvex::python {

// run(arguments) and run_many(cases, jobs): the command line's own run of one case, or of many
// on every core, with its exit code, output and messages.
//
// This is the seam between the module and the case runner of the batch command: until the
// runner exists, the module calls the command line's entry point as it stands and reads what it
// prints; the runner replaces these two functions.
void AddCommandSeam(pybind11::module_& module);

} // namespace quarvex::python
