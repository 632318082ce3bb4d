/*
 * Runs the cases of one calculator. The constructor settles the day once, builds the shared setup,
 * and learns the shape (request names, result names, CSV header) from a buffer that is then thrown
 * away. Each Run makes a fresh CaseContext and buffer, opens it, applies the requests in order,
 * calculates, and copies out the fields, results, rows and notes. A thrown exception becomes the
 * outcome's error instead. CaseServices holds a thread's store view and message and print sinks;
 * Run clears the recorded messages before and after each case.
 */
#include "cli/CaseRunner.h"

#include "framework/buffer/ErrorText.h"
#include "framework/dates/SystemClock.h"

namespace quarvex::cli {

namespace {

// The output flag whose text is the schedule as CSV; a calculator has rows only if its spec lists
// this flag.
constexpr std::string_view kRowsFlag = "csv";

bool HasRowsFlag(const framework::CalculatorSpec& spec) {
    for (const framework::OutputFlagSpec& flag : spec.outputFlags) {
        if (flag.name == kRowsFlag) {
            return true;
        }
    }
    return false;
}

// Keeps every name and the nesting, recursing into nested members, and empties each leaf value.
framework::OutputMembers WithoutValues(framework::OutputMembers members) {
    for (framework::OutputMember& member : members) {
        if (auto* nested = std::get_if<framework::OutputValue::Members>(&member.value.value)) {
            *nested = WithoutValues(std::move(*nested));
        } else {
            member.value = framework::OutputValue();
        }
    }
    return members;
}

CaseRunner::Shape MakeShape(const calculators::CalculatorEntry& calculator, const CaseSetup& setup,
                            bool rows) {
    RecordedMessages messages;
    NoPrinting printing;
    const auto store = OpenCaseStore(false, {}); // names and shapes are not stored
    // Messages shown while the shape is worked out are recorded here and dropped with it.
    CaseContext context(setup, messages, printing, *store);
    const auto buffer = NewBuffer(calculator, context.Context());
    CaseRunner::Shape shape{VocabularyOf(*buffer), WithoutValues(buffer->SummaryMembers()), {}};
    // rowsHeader stays empty when rows were not asked for or the flag is missing, and HasRows then
    // answers false.
    if (rows && HasRowsFlag(calculator.Spec())) {
        const std::string csv = AsLines(buffer->OutputFlagText(kRowsFlag));
        // With no line end the whole text is the header.
        shape.rowsHeader = csv.substr(0, csv.find('\n'));
    }
    return shape;
}

// The rows of a --csv text, without its header, each ending in "\n".
std::string RowsOf(std::string csv) {
    std::string rows = AsLines(std::move(csv));
    const std::size_t header = rows.find('\n');
    // For example "a,b\n1,2" leaves "1,2", which becomes "1,2\n"; a text of one line leaves no
    // rows.
    rows.erase(0, header == std::string::npos ? rows.size() : header + 1);
    if (!rows.empty() && rows.back() != '\n') {
        rows += '\n';
    }
    return rows;
}

} // namespace

CaseRunner::CaseRunner(const calculators::CalculatorEntry& calculator, RunOptions options,
                       const framework::EnvironmentLookup& environment)
    : calculator_(calculator), options_(options),
      setup_(
          MakeCaseSetup(options.today ? options.today : std::optional(dates::SystemClock().Today()),
                        options.settings, environment)),
      environment_(environment), shape_(MakeShape(calculator, setup_, options.rows)) {}

CaseOutcome CaseRunner::Run(std::span<const CaseRequest> requests) const {
    CaseServices services(*this);
    return Run(requests, services);
}

CaseOutcome CaseRunner::Run(std::span<const CaseRequest> requests, CaseServices& services) const {
    CaseOutcome outcome;
    // Drops anything left from an earlier case so its messages cannot reach this outcome.
    services.messages_.shown.clear();
    CaseContext context(setup_, services.messages_, services.printing_, *services.store_);
    try {
        const auto buffer = NewBuffer(calculator_, context.Context());
        if (setup_.settings) {
            OpenAsTheDesktopDoes(*buffer);
            for (const framework::IgnoredStoredValue& ignored : buffer->IgnoredStoredValues()) {
                outcome.notes.push_back("ignored the stored value \"" + ignored.name +
                                        "\": " + ignored.reason);
            }
        }
        // Runs before the requests, so only texts from the opening values are cut, and a request's
        // text is kept as given.
        EndTextsAtNul(buffer->Data());
        for (const CaseRequest& request : requests) {
            Apply(*buffer, request);
        }
        // Only a calculator with rows takes the full Calculate; the others take CalculateResults.
        if (HasRows()) {
            buffer->Calculate();
        } else {
            buffer->CalculateResults();
        }
        const framework::DataRecord& data = buffer->Data();
        outcome.fields.reserve(data.Size());
        for (std::size_t i = 0; i < data.Size(); ++i) {
            outcome.fields.push_back(data.Value(i));
        }
        outcome.results = buffer->SummaryMembers();
        if (HasRows()) {
            outcome.rows = RowsOf(buffer->OutputFlagText(kRowsFlag));
        }
        outcome.ok = true;
    } catch (const std::exception& error) {
        outcome.error = AsLines(framework::ErrorText(error));
        // A message box's text may end in blank lines; a cell or a JSON member ends with its
        // last words.
        outcome.error.erase(outcome.error.find_last_not_of('\n') + 1);
    }
    // Message boxes come after the ignored-value notes, in the order shown, and are kept even when
    // the case failed.
    for (std::string& shown : services.messages_.shown) {
        outcome.notes.push_back(AsLines(std::move(shown)));
    }
    services.messages_.shown.clear();
    return outcome;
}

CaseServices::CaseServices(const CaseRunner& runner)
    : store_(OpenCaseStore(runner.setup_.settings, runner.environment_)) {}

} // namespace quarvex::cli
