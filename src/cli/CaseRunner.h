#pragma once

#include "catalog/Catalog.h"
#include "cli/CaseContext.h"
#include "cli/CliServices.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "framework/buffer/OutputValue.h"
#include "framework/store/Environment.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The cases of a calculator, for every front end that runs many (a batch, the Python module):
// each case opens a buffer of its own as the desktop program's window opens, takes its
// requests (NAME=VALUE read by the grammar, ArgumentGrammar.h) in order, calculates, and
// gives back every field, the results beside them and, when asked, its schedule's rows, or
// the calculator's own message. A case shares nothing it could change with another: one
// runner serves any number of threads at once. Nothing here reads or writes a stream.
//
//   CaseRunner runner(*calculators::FindCalculator("amort"), {.today = day}, environment);
//   const NameTarget pv = ReadName(runner.Names(), "PV");
//   const std::vector<CaseRequest> requests = {ReadValue(pv, "100000"), ...};
//   const CaseOutcome outcome = runner.Run(requests);
namespace quarvex::cli {

struct RunOptions {
    // The day every case takes as today; none: the system's date when the runner is made.
    std::optional<dates::DayNumber> today = {};
    // Open as the desktop program would, from its settings (read only).
    bool settings = false;
    // Give each case's schedule rows (the calculator's --csv rows).
    bool rows = false;
};

struct CaseOutcome {
    bool ok = false;
    // The calculator's message when it refused the case or computed nothing, its lines
    // separated by "\n"; a request it could not take says why.
    std::string error = {};
    // Every field after the calculation, in the order of the calculator's table, as --json
    // gives them.
    std::vector<framework::FieldValue> fields = {};
    // The results beside the fields (CalcBuffer::SummaryMembers), the same names as
    // CaseRunner::ResultsShape.
    framework::OutputMembers results = {};
    // The schedule's rows as --csv prints them, without their header, each ending in "\n".
    std::string rows = {};
    // What the calculator said on the way (its message boxes) and the stored values it left
    // aside, in order.
    std::vector<std::string> notes = {};
};

class CaseServices;

class CaseRunner {
public:
    CaseRunner(const calculators::CalculatorEntry& calculator, RunOptions options,
               const framework::EnvironmentLookup& environment);

    const calculators::CalculatorEntry& Calculator() const { return calculator_; }
    const framework::CalculatorSpec& Spec() const { return calculator_.Spec(); }
    const RunOptions& Options() const { return options_; }
    // The names a case's requests are read against.
    const Vocabulary& Names() const { return shape_.names; }
    // The names of the results beside the fields, each with no value: every outcome's
    // `results` has these names in this order.
    const framework::OutputMembers& ResultsShape() const { return shape_.results; }
    // Whether the calculator has rows to give (a schedule), and the header of its --csv.
    bool HasRows() const { return !shape_.rowsHeader.empty(); }
    const std::string& RowsHeader() const { return shape_.rowsHeader; }

    // What a fresh buffer of the calculator tells of every case.
    struct Shape {
        Vocabulary names;
        framework::OutputMembers results;
        std::string rowsHeader;
    };

    // One case, with services of its own.
    CaseOutcome Run(std::span<const CaseRequest> requests) const;
    // One case with the services a thread keeps for the cases it runs one after another.
    CaseOutcome Run(std::span<const CaseRequest> requests, CaseServices& services) const;

private:
    const calculators::CalculatorEntry& calculator_;
    RunOptions options_;
    CaseSetup setup_;
    framework::EnvironmentLookup environment_;
    Shape shape_;
    friend class CaseServices;
};

// What a thread keeps for the cases it runs: its view of the settings store (read only) and
// the services a case's messages and printouts go to. A case leaves nothing in them that the
// next one could see.
class CaseServices {
public:
    explicit CaseServices(const CaseRunner& runner);

private:
    friend class CaseRunner;
    std::unique_ptr<framework::RegIni> store_;
    RecordedMessages messages_;
    NoPrinting printing_;
};

} // namespace quarvex::cli
