/*
 * Runs the command line in-process for Python, one case or many, and captures each run's exit
 * code, output and messages. Both functions take an environment snapshot while holding the
 * interpreter, then release it for the runs. run_many spreads the cases over threads that pull
 * indices from a shared counter and write each outcome into its own slot, so the result keeps the
 * cases' order.
 */
#include "python/module/CommandSeam.h"

#include "cli/CalcCommand.h"

#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace py = pybind11;

namespace quarvex::python {

namespace {

using Arguments = std::vector<std::string>;
using Outcome = std::tuple<int, std::string, std::string>; // exit code, output, messages

// The environment as it is when the call starts, for cases that run while Python goes on (and
// may change its own).
framework::EnvironmentLookup EnvironmentSnapshot() {
    auto values = std::make_shared<std::map<std::string, std::string>>();
    // Each NAME=VALUE entry is split at its first '=', so "A=b=c" maps A to "b=c". An entry
    // without '=' is skipped, and a repeated name keeps its first value.
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string text(*entry);
        if (const auto equals = text.find('='); equals != std::string::npos) {
            values->emplace(text.substr(0, equals), text.substr(equals + 1));
        }
    }
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto found = values->find(name);
        return found == values->end() ? std::nullopt : std::optional(found->second);
    };
}

Outcome RunOne(const Arguments& arguments, const framework::EnvironmentLookup& environment) {
    std::ostringstream out;
    std::ostringstream err;
    try {
        const int code = cli::RunQuarvexCalc(arguments, out, err, environment);
        return {code, out.str(), err.str()};
    } catch (...) {
        // The command line reports what it knows; anything else is a failure of this case.
        return {cli::kExitCalculationError, std::string(), "the calculation failed"};
    }
}

std::vector<Outcome> RunMany(const std::vector<Arguments>& cases, unsigned jobs,
                             const framework::EnvironmentLookup& environment) {
    // The vector is sized up front, so each thread writes only outcomes[i] for the indices it
    // took, with no locking.
    std::vector<Outcome> outcomes(cases.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < cases.size(); i = next++) {
            outcomes[i] = RunOne(cases[i], environment);
        }
    };
    std::vector<std::thread> workers;
    // 0 jobs or no cases still gives one thread, the caller's own, which finds nothing to do when
    // there are no cases.
    const unsigned count = std::max(1u, std::min<unsigned>(jobs, cases.size()));
    for (unsigned i = 1; i < count; ++i) {
        workers.emplace_back(work);
    }
    work();
    // Every worker is joined before return, so every slot is filled when outcomes is read.
    for (std::thread& worker : workers) {
        worker.join();
    }
    return outcomes;
}

} // namespace

void AddCommandSeam(py::module_& module) {
    module.def(
        "run",
        [](const Arguments& arguments) {
            const auto environment = EnvironmentSnapshot();
            py::gil_scoped_release released;
            return RunOne(arguments, environment);
        },
        py::arg("arguments"),
        "Runs the command line with these arguments: (exit code, output, messages).");
    module.def(
        "run_many",
        [](const std::vector<Arguments>& cases, std::optional<unsigned> jobs) {
            const auto environment = EnvironmentSnapshot();
            const unsigned threads =
                jobs.value_or(std::max(1u, std::thread::hardware_concurrency()));
            py::gil_scoped_release released;
            return RunMany(cases, threads, environment);
        },
        py::arg("cases"), py::arg("jobs") = py::none(),
        "Runs the command line once per case on `jobs` threads (every core when None): the "
        "outcomes in the cases' order.");
}

} // namespace quarvex::python
