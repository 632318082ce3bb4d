/*
 * Runs a batch: it reads the options, opens the input and output files, then passes the cases
 * through RunOrdered in pieces. The read step fills each piece from CaseSource. One worker
 * calculates it with that worker's own CaseServices, and the write step appends its lines to the
 * output and rows files and counts done and failed cases. The output files are committed only
 * after RunOrdered returns, and the exit code tells whether any case failed. Refusals of the
 * arguments, the header or the files end with kExitBadArguments; any other exception ends with
 * kExitCalculationError.
 */
#include "cli/batch/BatchCommand.h"

#include "cli/CalcCommand.h"
#include "cli/CaseRunner.h"
#include "cli/TerminalText.h"
#include "cli/batch/BatchOptions.h"
#include "cli/batch/CaseSource.h"
#include "cli/batch/OrderedWork.h"
#include "cli/batch/Progress.h"
#include "cli/batch/StreamedFile.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/buffer/ErrorText.h"
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace quarvex::cli {

namespace {

using namespace batch;

// Cases handed to a worker at a time: enough to keep the handing-over cheap, few enough that
// the cases under way stay small (a schedule's rows are large).
constexpr std::size_t kCasesAPiece = 64;
// Fewer cases go into a piece when --rows is given, since each case then carries its whole
// schedule's rows in the piece.
constexpr std::size_t kCasesAPieceWithRows = 8;
// Pieces held at once for each worker: read ahead, worked on, or waiting for their turn.
constexpr std::size_t kPiecesAWorker = 4;

// A piece carries its cases in and their text out. The work step fills `lines` and `rows` and the
// write step writes them, so a worker touches only its own piece. `inputRead` is the input's
// offset once the piece was read, for the progress line.
struct Piece {
    std::vector<InputCase> cases;
    std::string lines;
    std::string rows;
    std::size_t failed = 0;
    std::uintmax_t inputRead = 0;
};

// The input: the standard input or a file, closed when done with.
struct Input {
    // The standard input is used but never closed; only a file opened here is owned and closed in
    // the destructor.
    std::FILE* file = nullptr;
    bool owned = false;
    // Known only for a file whose size could be read; for the standard input it stays empty, and
    // Progress is given no size.
    std::optional<std::uintmax_t> size;

    explicit Input(const std::string& name) {
        if (name == "-") {
            file = stdin;
            return;
        }
        file = std::fopen(name.c_str(), "rb");
        if (file == nullptr) {
            throw framework::EBadArgument("cannot read " + name + ": " + std::strerror(errno));
        }
        owned = true;
        std::error_code failed;
        if (const auto bytes = std::filesystem::file_size(name, failed); !failed) {
            size = bytes;
        }
    }
    ~Input() {
        if (owned) {
            std::fclose(file);
        }
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input's current offset; a stream that cannot tell it, such as a pipe, gives 0.
    std::uintmax_t Read() const {
        const long at = std::ftell(file);
        return at < 0 ? 0 : static_cast<std::uintmax_t>(at);
    }
};

// A case fails at its first problem: a line the source could not read, then a header name it could
// not read, then a value ReadValue refuses. The runner calculates only when every value reads, so
// a refused value never reaches the calculator.
CaseOutcome RunOne(const CaseRunner& runner, const InputCase& input, CaseServices& services) {
    if (!input.fault.empty()) {
        return {.error = input.fault};
    }
    std::vector<CaseRequest> requests;
    requests.reserve(input.values.size());
    for (const auto& [name, text] : input.values) {
        if (!name->fault.empty()) {
            return {.error = name->fault};
        }
        try {
            requests.push_back(ReadValue(*name->target, text));
        } catch (const framework::EBadArgument& bad) {
            return {.error = bad.Message()};
        }
    }
    return runner.Run(requests, services);
}

// --progress always shows it and --quiet never does; otherwise it is shown only when the standard
// error is a terminal.
bool ShowsProgress(BatchOptions::Shown shown) {
    return shown == BatchOptions::Shown::Always ||
           (shown == BatchOptions::Shown::OnATerminal && ::isatty(STDERR_FILENO) == 1);
}

int RunCases(const BatchOptions& options, std::ostream& out, std::ostream& err,
             std::ostream& messages, const framework::EnvironmentLookup& environment) {
    const CaseRunner runner(
        *options.calculator,
        {.today = options.today, .settings = options.settings, .rows = options.rows.has_value()},
        environment);
    // Checked before the input is opened, so a calculator without schedule rows is refused with
    // nothing read or written.
    if (options.rows && !runner.HasRows()) {
        throw framework::EBadArgument(std::string(runner.Spec().stem) +
                                      " has no schedule rows for --rows");
    }
    Input input(options.input);
    const Format inputFormat = FormatOf(options.input, options.format);
    // For CSV the source reads the header here, so a bad header is refused before any output file
    // is made.
    CaseSource source(input.file, inputFormat, runner.Names());
    // An output whose name does not say (the standard output) is written as the input is.
    const OutcomeLines lines(runner,
                             FormatOf(options.output, options.format.value_or(inputFormat)));

    // A terminal is shown the data with its control characters escaped.
    TerminalSafeStream safeOut(out);
    // A file or a pipe on the standard output gets the bytes unchanged.
    std::ostream& dataOut = ::isatty(STDOUT_FILENO) == 1 ? safeOut : out;
    std::optional<StreamedFile> output;
    std::optional<StreamedFile> rows;
    // Opening a file may fail with EFileReplace; that is reported as a bad argument, since nothing
    // has been calculated yet.
    try {
        output.emplace(options.output, dataOut);
        if (options.rows) {
            rows.emplace(*options.rows, dataOut);
        }
    } catch (const EFileReplace& cannot) {
        throw framework::EBadArgument(cannot.Message());
    }
    output->Write(lines.Header());
    if (rows) {
        rows->Write(lines.RowsHeader());
    }

    std::vector<std::unique_ptr<CaseServices>> services;
    // One CaseServices for each worker, found by the worker number the work step is given, so that
    // number must stay below options.jobs.
    for (unsigned i = 0; i < options.jobs; ++i) {
        services.push_back(std::make_unique<CaseServices>(runner));
    }
    std::optional<Progress> progress;
    if (ShowsProgress(options.progress)) {
        progress.emplace(err, input.size);
    }
    const std::size_t casesAPiece = options.rows ? kCasesAPieceWithRows : kCasesAPiece;
    // Counted only in the write step.
    std::uint64_t done = 0;
    std::uint64_t failed = 0;
    // With 64 cases a piece, 1000 cases make 15 full pieces and one of 40; the read step returns
    // false only when the input gives it no case at all.
    const OrderedSteps<Piece> steps{
        .read =
            [&](Piece& piece) {
                while (piece.cases.size() < casesAPiece) {
                    auto next = source.Next();
                    if (!next) {
                        break;
                    }
                    piece.cases.push_back(std::move(*next));
                }
                // Taken once the piece is full or the input has ended, so the progress line moves
                // by whole pieces.
                piece.inputRead = input.Read();
                return !piece.cases.empty();
            },
        .work =
            [&](Piece& piece, unsigned worker) {
                for (const InputCase& input : piece.cases) {
                    const CaseOutcome outcome = RunOne(runner, input, *services.at(worker));
                    piece.failed += outcome.ok ? 0 : 1;
                    lines.AppendLine(piece.lines, input.id, outcome);
                    if (rows) {
                        lines.AppendRows(piece.rows, input.id, outcome);
                    }
                }
            },
        .write =
            [&](Piece& piece) {
                output->Write(piece.lines);
                if (rows) {
                    rows->Write(piece.rows);
                }
                done += piece.cases.size();
                failed += piece.failed;
                if (progress) {
                    progress->Update(done, piece.inputRead);
                }
            },
    };
    // The last argument is kPiecesAWorker times the jobs: with 8 jobs, 32 pieces at once.
    RunOrdered(steps, options.jobs, kPiecesAWorker * options.jobs);
    // Reached only after RunOrdered has returned; an exception out of it skips both commits.
    output->Commit();
    if (rows) {
        rows->Commit();
    }
    if (progress) {
        progress->Finish(done);
    }
    // Failed cases still have their lines written; they change only the exit code and add this
    // summary.
    if (failed > 0) {
        messages << "quarvex-calc: " << failed << " of " << done << " cases failed\n";
        return kExitSomeCasesFailed;
    }
    return kExitSolved;
}

} // namespace

// The first argument is skipped and the rest go to ReadBatchOptions, so `arguments` must not be
// empty.
int RunBatchCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    const framework::EnvironmentLookup& environment) {
    // Messages quote what the input holds: a terminal is shown its control characters
    // escaped. (The progress line redraws itself with a carriage return, so it goes to `err`.)
    TerminalSafeStream messages(err);
    try {
        const BatchOptions options =
            ReadBatchOptions(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
        return RunCases(options, out, err, messages, environment);
    } catch (const framework::EBadArgument& bad) {
        // Refusals from reading the options, opening the files or reading the header end here.
        messages << "quarvex-calc: " << bad.Message() << '\n';
        return kExitBadArguments;
    } catch (const std::exception& error) {
        // Anything else thrown while running ends with kExitCalculationError, with its text split
        // into lines by AsLines.
        messages << "quarvex-calc: " << AsLines(framework::ErrorText(error)) << '\n';
        return kExitCalculationError;
    }
}

} // namespace quarvex::cli
