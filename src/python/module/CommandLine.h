#pragma once

#include <pybind11/pybind11.h>

namespace quarvex::python {

// run(arguments): one run of the command line with these arguments, as quarvex-calc makes it,
// with its exit code, output and messages. One case's document (--json) and schedule (--csv)
// are the command line's own.
void AddCommandLine(pybind11::module_& module);

} // namespace quarvex::python
