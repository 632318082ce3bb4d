#include "python/module/BatchBindings.h"

#include "catalog/Catalog.h"
#include "cli/CaseRunner.h"
#include "cli/DateArgument.h"
#include "python/module/EnvironmentSnapshot.h"
#include "python/module/FieldValues.h"
#include "python/module/Refusal.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

namespace py = pybind11;

namespace quarvex::python {

namespace {

using framework::OutputMember;
using framework::OutputMembers;
using framework::OutputValue;
using Cells = std::vector<std::optional<std::string>>;

// A field's column as a batch's output shows it, None (or NaN) for a refused case:
//   ("real", float64 array)    ("count", (int64 array, bool array of the missing))
//   ("text", list)             a list entry by its text, a date as YYYY-MM-DD (None for none)
py::tuple FieldColumn(const framework::FieldSpec& field,
                      const std::vector<cli::CaseOutcome>& outcomes, std::size_t index) {
    const auto count = static_cast<py::ssize_t>(outcomes.size());
    const auto valueOf = [&](py::ssize_t row) -> const framework::FieldValue* {
        const cli::CaseOutcome& outcome = outcomes[static_cast<std::size_t>(row)];
        return outcome.ok ? &outcome.fields.at(index) : nullptr;
    };
    switch (field.type) {
    case framework::FieldType::Double:
    case framework::FieldType::Single:
    case framework::FieldType::Extended: {
        py::array_t<double> reals(count);
        auto cells = reals.mutable_unchecked<1>();
        for (py::ssize_t row = 0; row < count; ++row) {
            const auto* value = valueOf(row);
            cells(row) = value == nullptr ? std::numeric_limits<double>::quiet_NaN()
                                          : std::visit(
                                                [](const auto& v) -> double {
                                                    using T = std::decay_t<decltype(v)>;
                                                    if constexpr (std::is_floating_point_v<T>) {
                                                        return RealValue(v);
                                                    } else {
                                                        return framework::AsDouble(v);
                                                    }
                                                },
                                                *value);
        }
        return py::make_tuple("real", reals);
    }
    case framework::FieldType::Int16:
    case framework::FieldType::Int32: {
        py::array_t<std::int64_t> counts(count);
        py::array_t<bool> missing(count);
        auto numbers = counts.mutable_unchecked<1>();
        auto none = missing.mutable_unchecked<1>();
        for (py::ssize_t row = 0; row < count; ++row) {
            const auto* value = valueOf(row);
            numbers(row) = value == nullptr ? 0 : static_cast<std::int64_t>(AsDouble(*value));
            none(row) = value == nullptr;
        }
        return py::make_tuple("count", py::make_tuple(counts, missing));
    }
    default:
        break;
    }
    // A list's entries made once, each cell the same text object.
    std::vector<py::object> entries;
    for (const std::string_view entry : field.list) {
        entries.push_back(py::str(std::string(entry)));
    }
    py::list texts(count);
    for (py::ssize_t row = 0; row < count; ++row) {
        const auto* value = valueOf(row);
        if (value == nullptr) {
            texts[row] = py::none();
        } else if (const auto* choice = std::get_if<framework::Choice>(value);
                   choice != nullptr && choice->index >= 0 &&
                   static_cast<std::size_t>(choice->index) < entries.size()) {
            texts[row] = entries[static_cast<std::size_t>(choice->index)];
        } else {
            texts[row] = PyField(field, *value);
        }
    }
    return py::make_tuple("text", texts);
}

// The results beside the fields, nested names joined with dots as the batch's header joins them.
void FlattenResults(const OutputMembers& members, const std::string& prefix,
                    std::vector<std::string>& names, std::vector<const OutputValue*>& values) {
    for (const OutputMember& member : members) {
        if (const auto* nested = std::get_if<OutputValue::Members>(&member.value.value)) {
            FlattenResults(*nested, prefix + member.name + ".", names, values);
        } else {
            names.push_back(prefix + member.name);
            values.push_back(&member.value);
        }
    }
}

struct BatchInput {
    std::vector<cli::NameTarget> names;
    std::vector<Cells> columns;        // a column's cells: the texts of NAME=VALUE, or none
    std::vector<std::string> refusals; // per case: why its cells cannot be used, or nothing
};

cli::CaseOutcome RunOne(const cli::CaseRunner& runner, const BatchInput& input, std::size_t row,
                        cli::CaseServices& services) {
    if (!input.refusals[row].empty()) {
        return {.error = input.refusals[row]};
    }
    std::vector<cli::CaseRequest> requests;
    requests.reserve(input.columns.size());
    for (std::size_t column = 0; column < input.columns.size(); ++column) {
        if (const auto& text = input.columns[column][row]) {
            try {
                requests.push_back(cli::ReadValue(input.names[column], *text));
            } catch (const framework::EBadArgument& bad) {
                return {.error = bad.Message()};
            }
        }
    }
    return runner.Run(requests, services);
}

std::vector<cli::CaseOutcome> RunAll(const cli::CaseRunner& runner, const BatchInput& input,
                                     std::size_t cases, unsigned jobs) {
    std::vector<cli::CaseOutcome> outcomes(cases);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        cli::CaseServices services(runner);
        for (std::size_t row = next++; row < cases; row = next++) {
            outcomes[row] = RunOne(runner, input, row, services);
        }
    };
    std::vector<std::jthread> workers;
    const auto count = std::max<std::size_t>(1, std::min<std::size_t>(jobs, cases));
    for (std::size_t i = 1; i < count; ++i) {
        workers.emplace_back(work);
    }
    work();
    return outcomes;
}

// The outcomes a column at a time: every field, every result, status and error, and each
// case's schedule rows when asked.
py::dict Columns(const cli::CaseRunner& runner, const std::vector<cli::CaseOutcome>& outcomes) {
    const auto& fields = runner.Spec().fields;
    std::vector<std::string> resultNames;
    std::vector<const OutputValue*> noValues; // the shape's results have none
    FlattenResults(runner.ResultsShape(), "", resultNames, noValues);

    const auto count = static_cast<py::ssize_t>(outcomes.size());
    std::vector<py::list> resultColumns;
    for (std::size_t i = 0; i < resultNames.size(); ++i) {
        resultColumns.emplace_back(count);
    }
    py::list status(count), error(count), rows(count);
    for (py::ssize_t row = 0; row < count; ++row) {
        const cli::CaseOutcome& outcome = outcomes[static_cast<std::size_t>(row)];
        status[row] = outcome.ok ? "ok" : "error";
        error[row] = outcome.error;
        rows[row] = outcome.rows;
        if (resultNames.empty()) {
            continue;
        }
        std::vector<std::string> names;
        std::vector<const OutputValue*> values;
        if (outcome.ok) {
            FlattenResults(outcome.results, "", names, values);
        }
        for (std::size_t i = 0; i < resultNames.size(); ++i) {
            resultColumns[i][row] =
                i < values.size() ? PyResult(*values[i]) : py::object(py::none());
        }
    }
    py::dict columns;
    py::list fieldColumns, results;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fieldColumns.append(
            py::make_tuple(std::string(fields[i].Name()), FieldColumn(fields[i], outcomes, i)));
    }
    for (std::size_t i = 0; i < resultNames.size(); ++i) {
        results.append(py::make_tuple(resultNames[i], resultColumns[i]));
    }
    columns["fields"] = fieldColumns;
    columns["results"] = results;
    columns["status"] = status;
    columns["error"] = error;
    columns["rows_header"] = runner.RowsHeader();
    columns["rows"] = rows;
    return columns;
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
                  std::vector<Cells> columns, std::vector<std::string> refusals,
                  const std::optional<std::string>& today, bool settings, bool rows,
                  std::optional<unsigned> jobs) {
    const calculators::CalculatorEntry* calculator = calculators::FindCalculator(stem);
    if (calculator == nullptr) {
        throw Refusal{"no calculator '" + stem + "'"};
    }
    const cli::CaseRunner runner(*calculator,
                                 {.today = ReadToday(today), .settings = settings, .rows = rows},
                                 EnvironmentSnapshot());
    BatchInput input{{}, std::move(columns), std::move(refusals)};
    for (const std::string& name : names) {
        try {
            input.names.push_back(cli::ReadName(runner.Names(), name));
        } catch (const framework::EBadArgument& bad) {
            throw Refusal{bad.Message()};
        }
    }
    const std::size_t cases = input.refusals.size();
    for (const Cells& column : input.columns) {
        if (column.size() != cases) {
            throw Refusal{"every column has a cell for every case"};
        }
    }
    const unsigned threads = jobs.value_or(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<cli::CaseOutcome> outcomes;
    {
        py::gil_scoped_release released;
        outcomes = RunAll(runner, input, cases, threads);
    }
    return Columns(runner, outcomes);
}

} // namespace

void AddBatchBindings(py::module_& module) {
    module.def("run_batch", &RunBatch, py::arg("stem"), py::arg("names"), py::arg("columns"),
               py::arg("refusals"), py::arg("today") = py::none(), py::arg("settings") = false,
               py::arg("rows") = false, py::arg("jobs") = py::none(),
               "Runs one case per entry of `refusals` (a case with a refusal is not run) on "
               "`jobs` threads (every core when None): case i gives NAME=VALUE for each name "
               "whose column has a text at i. Returns the outcomes a column at a time.");
}

} // namespace quarvex::python
