/*
 * Registers run(arguments), which runs the command line in-process and captures its output and
 * messages in string streams.
 */
#include "python/module/CommandLine.h"

#include "cli/CalcCommand.h"
#include "python/module/EnvironmentSnapshot.h"

#include <pybind11/stl.h>

#include <sstream>
#include <tuple>

namespace py = pybind11;

namespace quarvex::python {

void AddCommandLine(py::module_& module) {
    module.def(
        "run",
        [](const std::vector<std::string>& arguments) {
            // The environment is copied while the interpreter is still held; the command then runs
            // with it released.
            const auto environment = EnvironmentSnapshot();
            py::gil_scoped_release released;
            std::ostringstream out;
            std::ostringstream err;
            const int code = cli::RunQuarvexCalc(arguments, out, err, environment);
            return std::tuple(code, out.str(), err.str());
        },
        py::arg("arguments"),
        "Runs the command line with these arguments: (exit code, output, messages).");
}

} // namespace quarvex::python
