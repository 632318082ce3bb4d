#include "cli/CalcCommand.h"

#include "catalog/Catalog.h"
#include "cli/AmortEditing.h"
#include "cli/CaseContext.h"
#include "cli/CliServices.h"
#include "cli/DatabaseCommand.h"
#include "cli/DateArgument.h"
#include "cli/FieldInput.h"
#include "cli/FileOptions.h"
#include "cli/JsonFields.h"
#include "cli/TerminalText.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "cli/batch/BatchCommand.h"
#include "framework/buffer/ErrorText.h"
#include "framework/dates/DateText.h"
#include "framework/text/SameName.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace quarvex::cli {

namespace {

using calculators::CalculatorEntry;
using framework::FieldSpec;

struct Request {
    const CalculatorEntry* calculator = nullptr;
    bool listFields = false;
    bool json = false;
    bool settings = false;
    std::optional<std::int32_t> today;
    // Output switches of the calculator's own (--apr), in the order given.
    std::vector<const framework::OutputFlagSpec*> flags;
    // --report NAME: one of the calculator's reports, printed in place of the copied text
    // and written by --pdf in place of its printout.
    const framework::ReportSpec* report = nullptr;
    // NAME=VALUE arguments in the order given; applied to the calculator once it exists.
    std::vector<std::pair<std::string, std::string>> assignments;
    FileOptions files;
};

// Arguments that cannot be used: the message, and exit code 2.
struct BadArguments {
    std::string message;
};

using framework::SameName; // names match in any case, as stored value names do

// Gives the calculator one NAME=VALUE argument, read by the command line's grammar: a field of
// its table, or an argument of its own (a list of cash flows).
void Apply(framework::CalcBuffer& buffer, const std::string& name, const std::string& value) {
    try {
        cli::Apply(buffer, ReadValue(ReadName(VocabularyOf(buffer), name), value));
    } catch (const framework::EBadArgument& bad) {
        throw BadArguments{bad.Message()};
    }
}

const framework::OutputFlagSpec* FindFlag(const framework::CalculatorSpec& spec,
                                          std::string_view argument) {
    if (argument.rfind("--", 0) != 0) {
        return nullptr;
    }
    const std::string_view name = argument.substr(2);
    for (const framework::OutputFlagSpec& flag : spec.outputFlags) {
        if (flag.name == name) {
            return &flag;
        }
    }
    return nullptr;
}

const framework::ReportSpec* FindReport(const framework::CalculatorSpec& spec,
                                        std::string_view name) {
    for (const framework::ReportSpec& report : spec.reports) {
        if (SameName(report.name, name)) {
            return &report;
        }
    }
    std::string names;
    for (const framework::ReportSpec& report : spec.reports) {
        names += (names.empty() ? "" : ", ") + std::string(report.name);
    }
    throw BadArguments{std::string(spec.stem) + " has no report '" + std::string(name) + "'" +
                       (names.empty() ? std::string() : "; its reports are " + names)};
}

// --report NAME or --report=NAME; false when arguments[i] is neither.
bool TakeReport(const std::vector<std::string>& arguments, std::size_t& i, Request& request) {
    const std::string& argument = arguments[i];
    std::string name;
    if (argument == "--report") {
        if (i + 1 >= arguments.size()) {
            throw BadArguments{"--report takes the name of a report"};
        }
        name = arguments[++i];
    } else if (argument.rfind("--report=", 0) == 0) {
        name = argument.substr(9);
    } else {
        return false;
    }
    if (request.report != nullptr) {
        throw BadArguments{"--report is given twice"};
    }
    request.report = FindReport(request.calculator->Spec(), name);
    return true;
}

// At most one output replaces the copied text (--json or a switch such as --csv); switches
// that add to the copied text go with neither of those (JSON carries their figures anyway).
void CheckOutputs(const Request& request) {
    const framework::OutputFlagSpec* replacing = nullptr;
    const framework::OutputFlagSpec* adding = nullptr;
    for (const framework::OutputFlagSpec* flag : request.flags) {
        const framework::OutputFlagSpec*& slot = flag->replacesText ? replacing : adding;
        if (flag->replacesText && replacing != nullptr && replacing != flag) {
            throw BadArguments{"--" + std::string(replacing->name) + " and --" +
                               std::string(flag->name) + " cannot be combined"};
        }
        slot = flag;
    }
    if (request.report != nullptr && (request.json || replacing != nullptr)) {
        throw BadArguments{"--report and --" +
                           std::string(request.json ? "json" : replacing->name) +
                           " cannot be combined"};
    }
    if (replacing != nullptr && request.json) {
        throw BadArguments{"--json and --" + std::string(replacing->name) + " cannot be combined"};
    }
    if (replacing != nullptr && adding != nullptr) {
        throw BadArguments{"--" + std::string(adding->name) + " and --" +
                           std::string(replacing->name) + " cannot be combined"};
    }
}

constexpr std::string_view kUsage =
    "usage: quarvex-calc --list | STEM --fields | STEM [NAME=VALUE ...] [--json] [--settings] "
    "[--today=YYYY-MM-DD] [--load FILE] [--save FILE] [--pdf FILE] [--report NAME] | batch STEM "
    "--input FILE --output FILE [...]";

constexpr std::string_view kHelp =
    "  --list            the calculators: stem, tab, name\n"
    "  STEM --fields     a calculator's fields, arguments and switches\n"
    "  NAME=VALUE        a field's value: a number within the field's mask, a list entry by\n"
    "                    its text or index, a date as YYYY-MM-DD; given in order, linked\n"
    "                    fields follow as in the window\n"
    "  --json            every field at full precision, as JSON\n"
    "  --settings        start from what the desktop program opens with (read only)\n"
    "  --today=DATE      the date taken as today\n"
    "  --load FILE       start from a calculator data file (.npv, .irr, ...)\n"
    "  --save FILE       after the calculation, write the calculator's data file\n"
    "  --pdf FILE        after the calculation, write its printout as a PDF\n"
    "  --report NAME     one of the calculator's reports (see STEM --fields): its text,\n"
    "                    or with --pdf FILE its printout\n"
    "  db accounts | db loans ACCOUNTNO | db search accounts COLUMN=PREFIX |\n"
    "  db search loans FIELD(=|>|<)TEXT [--continue N] | db link LOANNO ACCOUNTNO |\n"
    "  db unlink LOANNO ACCOUNTNO | db delete-loan LOANNO | db delete-account ACCOUNTNO |\n"
    "  db reindex | db pack\n"
    "                    the schedule database; amort takes --save ACCOUNTNO and\n"
    "                    --load LOANNO for it\n"
    "  amort ... Row.N.FIELD=VALUE | Row.N-M.FIELD=VALUE\n"
    "                    after the calculation, edit rows (Pmt, ExtraPmt, Rate, AccrualRt,\n"
    "                    CalcPmt, Advance) and recalculate\n"
    "  amort ... --summary PERIOD|YYYY-MM-DD [DiscountRate=R] [TaxBracket=T]\n"
    "                    the loan's summary through a payment or a date\n"
    "  fvschd|pvseries|annuity ... Row.N.FIELD=VALUE | Row.N-M.FIELD=VALUE\n"
    "                    after the calculation, edit rows (Deposit, Rate | Amount |\n"
    "                    Withdrawal, Rate) and calculate them again\n"
    "  batch STEM --input FILE --output FILE [--rows FILE] [--jobs N] [--format csv|jsonl]\n"
    "        [--progress|--quiet] [--settings] [--today=DATE]\n"
    "                    every case of FILE (CSV under a header of NAMEs, or JSON Lines; an\n"
    "                    id column names them) calculated on every core, a line a case in\n"
    "                    order: id, the fields, the results, status and error; --rows the\n"
    "                    rows of their schedules; - is the standard input or output\n"
    "Exit codes: 0 solved, 1 the calculator refused or computed nothing, 2 bad arguments,\n"
    "3 a batch in which some cases failed.\n";

bool TakeFile(const std::vector<std::string>& arguments, std::size_t& i, FileOptions& files) {
    try {
        return TakeFileOption(arguments, i, files);
    } catch (const framework::EBadArgument& bad) {
        throw BadArguments{bad.Message()};
    }
}

Request ReadRequest(const std::vector<std::string>& arguments) {
    Request request;
    if (arguments.empty()) {
        throw BadArguments{std::string(kUsage)};
    }
    request.calculator = calculators::FindCalculator(arguments.front());
    if (request.calculator == nullptr) {
        throw BadArguments{"no calculator '" + arguments.front() + "' (quarvex-calc --list)"};
    }
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--fields") {
            request.listFields = true;
        } else if (argument == "--json") {
            request.json = true;
        } else if (argument == "--settings") {
            request.settings = true;
        } else if (TakeFile(arguments, i, request.files)) {
            continue;
        } else if (TakeReport(arguments, i, request)) {
            continue;
        } else if (argument.rfind("--today=", 0) == 0) {
            const auto day = ReadDateArgument("--today", std::string_view(argument).substr(8));
            if (const auto* problem = std::get_if<std::string>(&day)) {
                throw BadArguments{*problem};
            }
            request.today = std::get<dates::DayNumber>(day);
        } else if (const auto equals = argument.find('=');
                   equals != std::string::npos && equals > 0 && argument.rfind("--", 0) != 0) {
            request.assignments.emplace_back(argument.substr(0, equals),
                                             argument.substr(equals + 1));
        } else if (const auto* flag = FindFlag(request.calculator->Spec(), argument)) {
            if (std::find(request.flags.begin(), request.flags.end(), flag) ==
                request.flags.end()) {
                request.flags.push_back(flag);
            }
        } else {
            throw BadArguments{"unknown argument '" + argument + "'"};
        }
    }
    CheckOutputs(request);
    return request;
}

void ListCalculators(std::ostream& out) {
    for (const CalculatorEntry& entry : calculators::Calculators()) {
        out << entry.Spec().stem << '\t' << entry.Spec().name << '\n';
    }
}

void ListFields(const framework::CalcBuffer& buffer, std::ostream& out) {
    const framework::CalculatorSpec& spec = buffer.Spec();
    for (const FieldSpec& field : spec.fields) {
        out << field.Name() << '\t' << field.prompt << '\t' << TypeName(field.type)
            << (field.IsResult() ? " result" : "") << '\t'
            << DescribeValue(field, field.publisherValue) << '\t';
        for (std::size_t i = 0; i < field.list.size(); ++i) {
            out << (i == 0 ? "" : "|") << field.list[i];
        }
        out << '\n';
    }
    for (const framework::ArgumentSpec& argument : buffer.Arguments()) {
        for (const auto& [pattern, help] : argument.Listing()) {
            out << pattern << '\t' << help << '\n';
        }
    }
    for (const framework::OutputFlagSpec& flag : spec.outputFlags) {
        out << "--" << flag.name << '\t' << flag.help << '\n';
    }
    for (const framework::ReportSpec& report : spec.reports) {
        out << "--report " << report.name << '\t' << report.help << '\n';
    }
}

// What the run prints: the copied text with the texts of the adding switches after it, the
// text of a replacing switch, or the JSON.
std::string OutputText(const Request& request, const framework::CalcBuffer& buffer) {
    if (request.json) {
        return JsonFields(buffer);
    }
    if (request.report != nullptr) {
        return AsLines(buffer.ReportText(request.report->name));
    }
    for (const framework::OutputFlagSpec* flag : request.flags) {
        if (flag->replacesText) {
            return AsLines(buffer.OutputFlagText(flag->name));
        }
    }
    std::string text = buffer.CommandLineText();
    for (const framework::OutputFlagSpec* flag : request.flags) {
        text += buffer.OutputFlagText(flag->name);
    }
    return AsLines(text);
}

std::unique_ptr<Printing> OpenPdfPrinting(const Request& request, const PdfPrintingFactory& pdf) {
    if (!request.files.pdf) {
        return nullptr;
    }
    if (!pdf) {
        throw BadArguments{"this program cannot write PDF files"};
    }
    return pdf(*request.files.pdf);
}

// Tells which stored values the calculator could not use: the run goes on without them.
void ReportIgnoredStoredValues(const framework::CalcBuffer& buffer, std::ostream& err) {
    for (const framework::IgnoredStoredValue& ignored : buffer.IgnoredStoredValues()) {
        err << "quarvex-calc: ignored the stored value \"" << ignored.name << "\" of "
            << buffer.Spec().name << ": " << ignored.reason << '\n';
    }
}

// After the calculation: the data file the window's Save writes, the printout its Print
// prints (through the PDF service the context was given).
void WriteFiles(const Request& request, const framework::CalcBuffer& buffer) {
    const FileOptions& files = request.files;
    if (files.save) {
        buffer.WriteDataFile(files.save->string());
    }
    if (files.pdf) {
        if (request.report != nullptr) {
            buffer.PrintReport(request.report->name);
        } else {
            buffer.Print();
        }
    }
}

void CheckFiles(const framework::CalcBuffer& buffer, const FileOptions& files) {
    try {
        CheckFileOptions(buffer, files);
    } catch (const framework::EBadArgument& bad) {
        throw BadArguments{bad.Message()};
    }
}

int Calculate(const Request& request, std::ostream& out, std::ostream& err,
              const framework::EnvironmentLookup& environment, const PdfPrintingFactory& pdf,
              CalculationExtension* extension) {
    const CaseSetup setup = MakeCaseSetup(request.today, request.settings, environment);
    const auto store = OpenCaseStore(request.settings, environment);
    StreamMessages messages(err);
    NoPrinting noPrinting;
    const auto pdfPrinting = OpenPdfPrinting(request, pdf);
    CaseContext context(setup, messages, pdfPrinting ? *pdfPrinting : noPrinting, *store);
    if (const auto notice = store->TakeRecoveryNotice()) {
        err << AsLines(*notice) << '\n';
    }
    // The lines of entries the listing counts are made as the buffer opens.
    const auto buffer = NewBuffer(*request.calculator, context.Context());
    if (request.listFields) {
        ListFields(*buffer, out);
        return kExitSolved;
    }
    CheckFiles(*buffer, request.files);
    if (request.settings) {
        OpenAsTheDesktopDoes(*buffer);
        ReportIgnoredStoredValues(*buffer, err);
    }
    if (request.files.load && !LoadDataFile(*buffer, *request.files.load, err)) {
        return kExitCalculationError;
    }
    EndTextsAtNul(buffer->Data());
    for (const auto& [name, value] : request.assignments) {
        Apply(*buffer, name, value);
    }
    if (extension == nullptr || !extension->Calculate(*buffer)) {
        buffer->Calculate();
    }
    WriteFiles(request, *buffer);
    if (extension != nullptr && extension->Print(*buffer, out)) {
        return kExitSolved;
    }
    std::string text = OutputText(request, *buffer);
    if (!text.empty() && text.back() != '\n') {
        text += '\n'; // a copied text may end inside its last line; a terminal's should not
    }
    out << text;
    return kExitSolved;
}

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
        const framework::EnvironmentLookup& environment, const PdfPrintingFactory& pdf) {
    try {
        if (arguments.size() == 1 && arguments.front() == "--help") {
            out << kUsage << '\n' << kHelp;
            return kExitSolved;
        }
        if (arguments.size() == 1 && arguments.front() == "--list") {
            ListCalculators(out);
            return kExitSolved;
        }
        if (const auto code = RunDatabaseCommand(arguments, out, err, environment)) {
            return *code;
        }
        std::vector<std::string> rest = arguments;
        const auto extension = TakeAmortArguments(rest, environment);
        const Request request = ReadRequest(rest);
        return Calculate(request, out, err, environment, pdf, extension.get());
    } catch (const BadArguments& bad) {
        err << "quarvex-calc: " << bad.message << '\n';
        return kExitBadArguments;
    } catch (const EDatabaseArguments& bad) {
        err << "quarvex-calc: " << bad.Message() << '\n';
        return kExitBadArguments;
    } catch (const EAmortArguments& bad) {
        err << "quarvex-calc: " << bad.Message() << '\n';
        return kExitBadArguments;
    } catch (const std::exception& error) {
        err << AsLines(framework::ErrorText(error)) << '\n';
        return kExitCalculationError;
    }
}

} // namespace

int RunQuarvexCalc(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const framework::EnvironmentLookup& environment, const PdfPrintingFactory& pdf) {
    if (!arguments.empty() && arguments.front() == "batch") {
        // Its output is data, for a file or a program; it keeps a terminal safe on its own.
        return RunBatchCommand(arguments, out, err, environment);
    }
    // Results, messages and the arguments they quote reach the terminal with their control
    // characters shown escaped.
    TerminalSafeStream safeOut(out);
    TerminalSafeStream safeErr(err);
    return Run(arguments, safeOut, safeErr, environment, pdf);
}

} // namespace quarvex::cli
