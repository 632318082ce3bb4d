#pragma once

#include "base/Exception.h"
#include "framework/buffer/ArgumentSpec.h"
#include "framework/buffer/BufferContext.h"
#include "framework/buffer/CalculatorSpec.h"
#include "framework/buffer/DataRecord.h"
#include "framework/buffer/GivenArgument.h"
#include "framework/buffer/OptionsRecord.h"
#include "framework/buffer/OutputValue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::framework {

// A command-line argument a calculator cannot use; the message says why.
class EBadArgument : public Exception {
public:
    using Exception::Exception;
};

// A calculation that computes nothing because an input is missing ("Enter a future value."):
// the window shows the text as information, the command line fails with it.
class ECalculationDeclined : public Exception {
public:
    using Exception::Exception;
};

// A value of the settings store that was read but could not be used, and why.
struct IgnoredStoredValue {
    std::string name;   // the stored value's name: a prompt, or "Default" and a prompt
    std::string reason; // "99999 is not a whole number from -32768 to 32767"
};

// The calculation buffer every calculator is built on: it owns the data record and the options
// record, keeps them in the settings store under the calculator's key, applies the defaults
// levels, and produces the copied and printed results from the field table. A calculator adds
// its Calculate (and whatever is really its own).

class CalcBuffer {
public:
    CalcBuffer(const CalculatorSpec& spec, BufferContext& context);
    virtual ~CalcBuffer() = default;
    CalcBuffer(const CalcBuffer&) = delete;
    CalcBuffer& operator=(const CalcBuffer&) = delete;

    const CalculatorSpec& Spec() const { return spec_; }
    BufferContext& Context() const { return context_; }
    DataRecord& Data() { return data_; }
    const DataRecord& Data() const { return data_; }
    OptionsRecord& Options() { return options_; }
    const OptionsRecord& Options() const { return options_; }

    // Prompts and publisher's values; forgets the stored values ignored so far.
    virtual void InitData();
    // Initial local defaults; "Last entered calculation" and "Publisher's" selected.
    void InitOptions();
    // Computes from the data record and copies the results back; errors propagate and leave
    // the record as it was (ECalculationDeclined when an input the calculation needs is
    // missing).
    virtual void Calculate() = 0;
    // The same for a caller that then reads the fields and the summary only, never the rows of a
    // schedule (a batch of cases): a calculator may put off working out its rows until they are
    // first read. The results are Calculate's, to the last digit.
    virtual void CalculateResults() { Calculate(); }
    // A calculation failed: the results of the inputs before it no longer answer the inputs
    // now, so nothing of them may be shown, copied or printed. The result fields go back to
    // their publisher's values; a calculator clears what else it keeps of its results (a
    // schedule's rows). The inputs stay.
    virtual void ClearResults();

    // The last entered calculation under the prompts of the calculator's key. LoadLast is
    // false when a calculator keeps part of it elsewhere and that part is missing; the
    // calculator then opens on its local defaults (and still keeps its last entry on closing).
    virtual void SaveLast() const;
    virtual bool LoadLast();
    // The local defaults under "Default" + prompt, and the five flags.
    void SaveOptions() const;
    void LoadOptions();
    // Runs once the options are read as a window opens or resets (and on the command line
    // with --settings): a calculator whose options name a file of its own (a prompts file)
    // reads it here. Nothing by default.
    virtual void OptionsLoaded() {}
    virtual void UseLocalDefaults();
    virtual void UseGlobalDefaults();
    // The values a calculator opens with when no other window of it has calculated: the last
    // entered calculation, or the defaults level the options choose; the publisher's values
    // stay otherwise.
    virtual void UseOpeningValues();
    // The stored values LoadLast, LoadOptions and the defaults read but left aside (of another
    // kind, beyond the field's type, list or mask) since InitData, for the user to be told.
    const std::vector<IgnoredStoredValue>& IgnoredStoredValues() const { return ignored_; }

    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& Title() const { return title_; }

    // A field of the window's form changed: calculators whose fields are linked (a number of
    // days and two dates) bring the others in line here. Nothing by default.
    virtual void FormFieldChanged(DataRecord& form, std::size_t field) const;
    // The user left a field of the form (or the command line set it): rules that apply to a
    // finished entry only, not to the text while it is typed (a maturity date left before the
    // call date moves the call date). Nothing by default.
    virtual void FormFieldLeft(DataRecord& form, std::size_t field) const;

    // The arguments the calculator takes beyond the fields of its table (a list of cash flows,
    // a row edit), declared as data for every front end to read; none by default.
    virtual std::span<const ArgumentSpec> Arguments() const { return {}; }
    // One of them, read against its declaration. Raises EBadArgument, naming the argument, for
    // what only the calculator's present state refuses (a line beyond the lines it has).
    virtual void TakeArgument(const GivenArgument& argument);

    // The text of one of the output switches the calculator's table declares (outputFlags),
    // after a calculation ("\r\n" line ends, as copied). Empty by default.
    virtual std::string OutputFlagText(std::string_view flag) const;
    // Results beyond the fields for the command line's JSON, after a calculation: each member
    // joins the JSON object after the fields. None by default.
    virtual OutputMembers JsonMembers() const { return {}; }
    // The results beyond the fields that a run of many cases reports beside them: figures, not
    // lists of rows, with the values JsonMembers gives them. The same names in the same order
    // whether or not a calculation succeeded (no value where there is none), so that the
    // columns are known before the first case. None by default.
    virtual OutputMembers SummaryMembers() const { return {}; }

    // Calculators that save and load their inputs as files name the kind of file here.
    struct FileKind {
        std::string saveDescription; // save dialog filter: "Net Present (*.npv)"
        std::string openDescription; // open dialog: "Net Present Value (*.npv)"
        std::string extension;       // "npv"
        // The file the save dialog offers (a path); empty for none.
        std::string suggestedFile = {};
    };
    virtual std::optional<FileKind> DataFile() const { return std::nullopt; }
    // Writes the inputs to a file (atomically); raises on failure.
    virtual void WriteDataFile(const std::string& path) const;
    // Reads a file written by WriteDataFile into the record; false (after telling the user)
    // when the file is not one of the calculator's, and then nothing changes.
    virtual bool ReadDataFile(const std::string& path);

    // The value of one of the calculator's own options (see LocalDefaultSpec::IsOption).
    bool OptionIsSet(std::size_t localDefault) const;

    // The field of the data record that the last calculation solved, for the marker beside it;
    // -1 when the calculator does not solve for one of its inputs.
    virtual int SolvedField() const { return -1; }

    // Title, two line breaks, then one formatted row per output row ("\r\n" line ends).
    virtual std::string CopyText() const;
    // The results as the command line prints them: the copied text, with what a calculator's
    // copy leaves out but its window shows (a solved input) added by the calculator.
    virtual std::string CommandLineText() const { return CopyText(); }
    void CopyToClipboard() const;
    // The printed rows of the one-page result printout ('\t'-separated).
    virtual std::vector<std::string> PrintRows() const;
    // Runs the print job of the one-page result printout; false when cancelled.
    virtual bool Print() const;
    // Whether Print prints a schedule report whose first page may carry the "Prepared For:"
    // block: the window then asks for the "Account Information" first.
    virtual bool PrintsPreparedFor() const { return false; }
    // Whether the next printout carries the "Prepared For:" block of the run's account
    // details: set when the "Account Information" dialog was confirmed just before printing.
    void SetPreparedForShown(bool shown) { preparedForShown_ = shown; }
    bool PreparedForShown() const { return preparedForShown_; }
    // One of the reports the table declares (CalculatorSpec::reports): its text, and its
    // print job (false when cancelled). Raise for a name the calculator does not know.
    virtual std::string ReportText(std::string_view name) const;
    virtual bool PrintReport(std::string_view name) const;

    // Takes over the calculation another window of the calculator made last (the shared last
    // calculation): the values of its record, and whatever else a calculator keeps beside
    // them.
    virtual void TakeCalculationOf(const CalcBuffer& other);

    // The key of this calculator below the user root: "Software\...\Quarvex!\Loan Calculator".
    std::string StoreKey() const;

protected:
    // The value a row shows, as a Format argument (list text for choices, a date as text).
    virtual std::string FormatRow(const OutputRow& row, bool forPrint) const;
    // Reads one stored value of a field into `into` (left as it is when absent or unusable),
    // noting an unusable one in IgnoredStoredValues.
    void ReadStored(std::string_view name, const FieldSpec& field, FieldValue& into,
                    int firstCode = 0);
    // Notes a stored value left aside, for IgnoredStoredValues.
    void IgnoreStored(std::string_view name, std::string reason);

private:
    const CalculatorSpec& spec_;
    BufferContext& context_;
    DataRecord data_;
    OptionsRecord options_;
    std::string title_;
    std::vector<IgnoredStoredValue> ignored_;
    bool preparedForShown_ = false;
};

} // namespace quarvex::framework
