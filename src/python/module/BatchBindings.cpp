/*
 * Runs a calculator once per row of a table handed over from Python and returns the outcomes a
 * column at a time. While it holds the interpreter, RunBatch finds the calculator, builds one
 * CaseRunner, copies every Python column into a Column and resolves every name. The length of
 * `refusals` sets the number of cases, and each column must have that many cells. It then releases
 * the interpreter, and RunAll spreads the rows over threads that hand each RunOne outcome to
 * OutcomeColumns by row.
 */
#include "python/module/BatchBindings.h"

#include "catalog/Catalog.h"
#include "cli/CaseRunner.h"
#include "cli/DateArgument.h"
#include "python/module/EnvironmentSnapshot.h"
#include "python/module/NumberTexts.h"
#include "python/module/OutcomeColumns.h"
#include "python/module/Refusal.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>

namespace py = pybind11;

namespace quarvex::python {

namespace {

using Cells = std::vector<std::optional<std::string>>;
// A column of cases' cells: their texts (none where the field keeps its value), or a numpy
// array of numbers, each written as Python writes it when its case runs (on the case's thread),
// a single-precision one with its own precision's digits.
using Column = std::variant<Cells, std::vector<double>, std::vector<float>,
                            std::vector<std::int64_t>, std::vector<std::uint64_t>>;

// forcecast converts another width, such as an int32 or float16 column, to Number. c_style gives
// one contiguous run, so data() to data()+size() covers the cells in order. The cells are copied,
// so no worker reads Python memory later.
template <class Number> std::vector<Number> NumbersOf(const py::array& array) {
    const auto typed =
        py::array_t<Number, py::array::c_style | py::array::forcecast>::ensure(array);
    if (!typed || typed.ndim() != 1) {
        throw Refusal{"a column of numbers is a one-dimensional array"};
    }
    return std::vector<Number>(typed.data(), typed.data() + typed.size());
}

Column ReadColumn(const py::handle& column) {
    if (!py::isinstance<py::array>(column)) {
        return column.cast<Cells>();
    }
    const auto array = py::reinterpret_borrow<py::array>(column);
    // Signed integers of any width become int64 and unsigned ones uint64. Only a 4-byte real keeps
    // single precision; any other real is read as double. Booleans, texts and objects in an array
    // are refused.
    switch (array.dtype().kind()) {
    case 'f':
        if (array.itemsize() == sizeof(float)) {
            return NumbersOf<float>(array);
        }
        return NumbersOf<double>(array);
    case 'i':
        return NumbersOf<std::int64_t>(array);
    case 'u':
        return NumbersOf<std::uint64_t>(array);
    default:
        throw Refusal{"a column of numbers holds reals or whole numbers"};
    }
}

std::size_t CellCount(const Column& column) {
    return std::visit([](const auto& cells) { return cells.size(); }, column);
}

// The text of NAME=VALUE for a case's cell, or none: a text cell as it is, a number written
// into `written`.
std::optional<std::string_view> CellText(const Column& column, std::size_t row,
                                         std::string& written) {
    return std::visit(
        [row, &written](const auto& cells) -> std::optional<std::string_view> {
            using T = std::decay_t<decltype(cells)>;
            if constexpr (std::is_same_v<T, Cells>) {
                // A None cell gives none, so the case passes no NAME=VALUE for this column.
                return cells[row] ? std::optional<std::string_view>(*cells[row]) : std::nullopt;
            } else if constexpr (std::is_floating_point_v<typename T::value_type>) {
                // The view points into `written`, so the caller must use it before the next call
                // overwrites it.
                return written = FloatText(cells[row]);
            } else {
                return written = IntegerText(cells[row]);
            }
        },
        column);
}

struct BatchInput {
    std::vector<cli::NameTarget> names;
    std::vector<Column> columns;
    std::vector<std::string> refusals; // per case: why its cells cannot be used, or nothing
};

cli::CaseOutcome RunOne(const cli::CaseRunner& runner, const BatchInput& input, std::size_t row,
                        cli::CaseServices& services) {
    // A case the caller refused is not run; its reason becomes its error outcome.
    if (!input.refusals[row].empty()) {
        return {.error = input.refusals[row]};
    }
    std::vector<cli::CaseRequest> requests;
    requests.reserve(input.columns.size());
    std::string written;
    for (std::size_t column = 0; column < input.columns.size(); ++column) {
        if (const auto text = CellText(input.columns[column], row, written)) {
            try {
                // Column i is read as the value of name i. A text that value cannot take becomes
                // this case's error rather than a failure of the whole batch.
                requests.push_back(cli::ReadValue(input.names[column], *text));
            } catch (const framework::EBadArgument& bad) {
                return {.error = bad.Message()};
            }
        }
    }
    return runner.Run(requests, services);
}

void RunAll(const cli::CaseRunner& runner, const BatchInput& input, std::size_t cases,
            unsigned jobs, OutcomeColumns& outcomes) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Each thread builds its own CaseServices, so none is shared between threads.
        cli::CaseServices services(runner);
        // next++ is one atomic fetch, so each row goes to exactly one thread; a thread stops once
        // the counter passes the last case.
        for (std::size_t row = next++; row < cases; row = next++) {
            outcomes.Take(row, RunOne(runner, input, row, services));
        }
    };
    std::vector<std::jthread> workers;
    // At least one thread and no more than there are cases. 8 jobs with 3 cases gives 3 threads:
    // two workers plus the calling thread. 0 jobs or 0 cases gives 1.
    const auto count = std::max<std::size_t>(1, std::min<std::size_t>(jobs, cases));
    for (std::size_t i = 1; i < count; ++i) {
        workers.emplace_back(work);
    }
    // The jthreads join when `workers` is destroyed at return, so every outcome is in before
    // RunAll returns.
    work();
}

std::optional<dates::DayNumber> ReadToday(const std::optional<std::string>& today) {
    if (!today) {
        return std::nullopt;
    }
    const auto read = cli::ReadDateArgument("today", *today);
    if (const auto* why = std::get_if<std::string>(&read)) {
        throw Refusal{*why};
    }
    return std::get<dates::DayNumber>(read);
}

py::dict RunBatch(const std::string& stem, const std::vector<std::string>& names,
                  const std::vector<py::object>& columns, std::vector<std::string> refusals,
                  const std::optional<std::string>& today, bool settings, bool rows,
                  std::optional<unsigned> jobs) {
    const calculators::CalculatorEntry* calculator = calculators::FindCalculator(stem);
    if (calculator == nullptr) {
        throw Refusal{"no calculator '" + stem + "'"};
    }
    const cli::CaseRunner runner(*calculator,
                                 {.today = ReadToday(today), .settings = settings, .rows = rows},
                                 EnvironmentSnapshot());
    BatchInput input{{}, {}, std::move(refusals)};
    for (const py::object& column : columns) {
        input.columns.push_back(ReadColumn(column));
    }
    for (const std::string& name : names) {
        try {
            input.names.push_back(cli::ReadName(runner.Names(), name));
        } catch (const framework::EBadArgument& bad) {
            throw Refusal{bad.Message()};
        }
    }
    const std::size_t cases = input.refusals.size();
    for (const Column& column : input.columns) {
        if (CellCount(column) != cases) {
            throw Refusal{"every column has a cell for every case"};
        }
    }
    // hardware_concurrency may report 0, hence the floor of 1.
    const unsigned threads = jobs.value_or(std::max(1u, std::thread::hardware_concurrency()));
    OutcomeColumns outcomes(runner, cases);
    {
        // The workers read only data already copied out of Python. The interpreter is taken back
        // before outcomes.Columns() builds Python objects.
        py::gil_scoped_release released;
        RunAll(runner, input, cases, threads, outcomes);
    }
    return outcomes.Columns();
}

} // namespace

void AddBatchBindings(py::module_& module) {
    module.def("run_batch", &RunBatch, py::arg("stem"), py::arg("names"), py::arg("columns"),
               py::arg("refusals"), py::arg("today") = py::none(), py::arg("settings") = false,
               py::arg("rows") = false, py::arg("jobs") = py::none(),
               "Runs one case per entry of `refusals` (a case with a refusal is not run) on "
               "`jobs` threads (every core when None): case i gives NAME=VALUE for each name "
               "whose column has a text at i (a column may be a numpy array of numbers, each "
               "written as str or repr writes it). Returns the outcomes a column at a time.");
}

} // namespace quarvex::python
