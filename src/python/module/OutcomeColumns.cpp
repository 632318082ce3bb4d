#include "python/module/OutcomeColumns.h"

#include "cli/FlatResults.h"
#include "python/module/FieldValues.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <limits>
#include <unordered_map>

namespace py = pybind11;

namespace quarvex::python {

namespace {

using framework::OutputValue;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

bool IsNumeric(framework::FieldType type) {
    switch (type) {
    case framework::FieldType::Double:
    case framework::FieldType::Single:
    case framework::FieldType::Extended:
    case framework::FieldType::Int16:
    case framework::FieldType::Int32:
        return true;
    default:
        return false;
    }
}

// Fields whose values the threads keep as numbers: the numeric ones, lists by their index and
// dates by their day number.
bool KeptAsNumber(framework::FieldType type) {
    return type == framework::FieldType::Choice || type == framework::FieldType::Date ||
           IsNumeric(type);
}

// A real as the JSON document writes it, a count, a list's index or a day number as it is.
double NumberOf(const framework::FieldValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_floating_point_v<T>) {
                return RealValue(v);
            } else {
                return framework::AsDouble(v);
            }
        },
        value);
}

// A numpy array of objects filled cell by cell: pandas takes it as a column as it is, where a
// list would be copied into such an array first.
class ObjectColumn {
public:
    explicit ObjectColumn(py::ssize_t count)
        : array_(py::dtype("object"), {count}, {}),
          cells_(static_cast<PyObject**>(array_.mutable_data())) {
        for (py::ssize_t row = 0; row < count; ++row) {
            Set(row, py::none());
        }
    }
    void Set(py::ssize_t row, const py::handle& value) {
        PyObject* old = cells_[row];
        cells_[row] = value.inc_ref().ptr();
        Py_XDECREF(old);
    }
    const py::array& Array() const { return array_; }

private:
    py::array array_;
    PyObject** cells_;
};

} // namespace

OutcomeColumns::OutcomeColumns(const cli::CaseRunner& runner, std::size_t cases)
    : runner_(runner), outcomes_(cases) {
    for (const framework::FieldSpec& field : runner.Spec().fields) {
        numbers_.emplace_back(KeptAsNumber(field.type) ? cases : 0, kNone);
    }
    resultNames_ = cli::FlatResultNames(runner.ResultsShape());
    results_.assign(resultNames_.size(), std::vector<ResultCell>(cases));
}

void OutcomeColumns::Take(std::size_t row, cli::CaseOutcome outcome) {
    if (outcome.ok) {
        bool allNumbers = true;
        for (std::size_t field = 0; field < numbers_.size(); ++field) {
            if (numbers_[field].empty()) {
                allNumbers = false;
            } else {
                numbers_[field][row] = NumberOf(outcome.fields.at(field));
            }
        }
        // What the columns will not read again is let go now: a batch keeps every case.
        if (allNumbers) {
            outcome.fields = {};
        }
        std::size_t result = 0;
        cli::ForEachResult(outcome.results, [&](const OutputValue& value) {
            if (result < results_.size()) {
                results_[result++][row] = std::visit(
                    [](const auto& v) -> ResultCell {
                        using T = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, long double>) {
                            const double read = RealValue(v);
                            return std::isnan(read) ? ResultCell{} : ResultCell{read};
                        } else if constexpr (std::is_same_v<T, bool> ||
                                             std::is_same_v<T, std::int64_t> ||
                                             std::is_same_v<T, std::string>) {
                            return v;
                        } else {
                            return {};
                        }
                    },
                    value.value);
            }
        });
        outcome.results = {};
    }
    outcome.notes = {};
    outcomes_[row] = std::move(outcome);
}

py::tuple OutcomeColumns::FieldColumn(std::size_t index) const {
    const framework::FieldSpec& field = runner_.Spec().fields[index];
    const std::vector<double>& numbers = numbers_[index];
    const auto count = static_cast<py::ssize_t>(outcomes_.size());
    switch (field.type) {
    case framework::FieldType::Double:
    case framework::FieldType::Single:
    case framework::FieldType::Extended:
        return py::make_tuple("real", py::array_t<double>(count, numbers.data()));
    case framework::FieldType::Int16:
    case framework::FieldType::Int32: {
        py::array_t<std::int64_t> counts(count);
        py::array_t<bool> missing(count);
        auto whole = counts.mutable_unchecked<1>();
        auto none = missing.mutable_unchecked<1>();
        for (py::ssize_t row = 0; row < count; ++row) {
            const bool refused = !outcomes_[static_cast<std::size_t>(row)].ok;
            whole(row) =
                refused ? 0 : static_cast<std::int64_t>(numbers[static_cast<std::size_t>(row)]);
            none(row) = refused;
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
    std::unordered_map<std::int32_t, py::object> days;
    ObjectColumn texts(count);
    for (py::ssize_t row = 0; row < count; ++row) {
        const cli::CaseOutcome& outcome = outcomes_[static_cast<std::size_t>(row)];
        if (!outcome.ok) {
            continue; // None
        }
        if (numbers.empty()) {
            texts.Set(row, PyField(field, outcome.fields.at(index)));
            continue;
        }
        // A list's entry from its index, or a date from its day, read where the threads left
        // them; a date's text made once for the cases that share it.
        const auto number = static_cast<std::int32_t>(numbers[static_cast<std::size_t>(row)]);
        if (field.type == framework::FieldType::Date) {
            auto [day, made] = days.try_emplace(number);
            if (made) {
                day->second = PyField(field, framework::Date{number});
            }
            texts.Set(row, day->second);
        } else if (number >= 0 && static_cast<std::size_t>(number) < entries.size()) {
            texts.Set(row, entries[static_cast<std::size_t>(number)]);
        } else {
            texts.Set(row, PyField(field, framework::Choice{number}));
        }
    }
    return py::make_tuple("text", texts.Array());
}

py::tuple OutcomeColumns::ResultColumn(std::size_t result) const {
    const std::vector<ResultCell>& cells = results_[result];
    const auto count = static_cast<py::ssize_t>(cells.size());
    bool anyNumber = false;
    bool onlyNumbers = true;
    for (const ResultCell& cell : cells) {
        const bool number =
            std::holds_alternative<std::int64_t>(cell) || std::holds_alternative<double>(cell);
        anyNumber = anyNumber || number;
        onlyNumbers = onlyNumbers && (number || std::holds_alternative<std::monostate>(cell));
    }
    if (anyNumber && onlyNumbers) {
        py::array_t<double> reals(count);
        auto out = reals.mutable_unchecked<1>();
        for (py::ssize_t row = 0; row < count; ++row) {
            const ResultCell& cell = cells[static_cast<std::size_t>(row)];
            const auto* whole = std::get_if<std::int64_t>(&cell);
            const auto* real = std::get_if<double>(&cell);
            out(row) = whole != nullptr  ? static_cast<double>(*whole)
                       : real != nullptr ? *real
                                         : kNone;
        }
        return py::make_tuple("real", reals);
    }
    ObjectColumn objects(count);
    for (py::ssize_t row = 0; row < count; ++row) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    objects.Set(row, py::bool_(v));
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    objects.Set(row, py::int_(v));
                } else if constexpr (std::is_same_v<T, double>) {
                    objects.Set(row, py::float_(v));
                } else if constexpr (std::is_same_v<T, std::string>) {
                    objects.Set(row, py::str(v));
                }
            },
            cells[static_cast<std::size_t>(row)]);
    }
    return py::make_tuple("object", objects.Array());
}

py::dict OutcomeColumns::Columns() const {
    const auto& fields = runner_.Spec().fields;
    const auto count = static_cast<py::ssize_t>(outcomes_.size());
    const bool rowsAsked = runner_.Options().rows;
    // The texts most cells share, made once.
    const py::str ok("ok"), error("error"), nothing("");
    ObjectColumn status(count), errors(count);
    py::list rows(rowsAsked ? count : 0);
    for (py::ssize_t row = 0; row < count; ++row) {
        const cli::CaseOutcome& outcome = outcomes_[static_cast<std::size_t>(row)];
        status.Set(row, outcome.ok ? ok : error);
        errors.Set(row, outcome.error.empty() ? nothing : py::str(outcome.error));
        if (rowsAsked) {
            rows[row] = py::str(outcome.rows);
        }
    }
    py::dict columns;
    py::list fieldColumns, results;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fieldColumns.append(py::make_tuple(std::string(fields[i].Name()), FieldColumn(i)));
    }
    for (std::size_t i = 0; i < resultNames_.size(); ++i) {
        results.append(py::make_tuple(resultNames_[i], ResultColumn(i)));
    }
    columns["fields"] = fieldColumns;
    columns["results"] = results;
    columns["status"] = status.Array();
    columns["error"] = errors.Array();
    columns["rows_header"] = runner_.RowsHeader();
    columns["rows"] = rows;
    return columns;
}

} // namespace quarvex::python
