#pragma once

#include "fieldkit/RecordFileBuffer.h"

#include <span>
#include <string>
#include <string_view>

namespace quarvex::engines {

// What the business calculators share:
//   - a data file of the calculator's own kind, which brings back the captions it was saved
//     with as well as the values;
//   - the last entry, kept either in a file of that same kind in the data folder or, for a
//     calculator without one, under the prompts in the settings store;
//   - lines of entries beside the fields (cost lines, years), which the command line fills as
//     Line.N.Qty=VALUE (Year.N=VALUE where a line has one entry) and the JSON lists.
class TcbBusiness : public calculators::TcbRecordFile {
public:
    struct Setup {
        FileKind file;
        std::string lastEntryFile;          // "Last.GRS.grs"; empty: the settings store keeps it
        std::string_view lineArgument = {}; // "Line", "Year"; empty without lines
    };

    std::optional<FileKind> DataFile() const override { return setup_.file; }

    // Without a last-entry file these are the settings store's.
    void SaveLast() const override;
    // False (opening on the local defaults) when there is no last-entry file yet, or it is not
    // a sound one (said, naming the file: framework::FileUse::LastEntry).
    bool LoadLast() override;
    // Where the last entry is kept; empty without a last-entry file.
    std::string LastEntryPath() const;

    // What each line's values are, as fields: type, mask, prompt, and the name the command
    // line knows it by. Empty without lines.
    virtual std::span<const framework::FieldSpec> LineColumns() const { return {}; }
    // The lines a calculation takes and the copy lists; all of them unless said otherwise.
    virtual std::size_t LinesInUse() const { return Data().Lines().size(); }

    // A value of a line: Line.N.COLUMN (Year.N where a line has one column), declared by
    // LineArgument; N beyond the lines the calculator has is refused here.
    void TakeArgument(const framework::GivenArgument& argument) override;
    // "lines": the lines in use, each with its caption and values.
    framework::OutputMembers JsonMembers() const override;

protected:
    TcbBusiness(const framework::CalculatorSpec& spec, framework::BufferContext& context,
                Setup setup);

    // The argument of the lines' values: `prefix`.N.COLUMN with N from 1 to `lines` and COLUMN
    // one of the columns' names, each taking what its column takes (`prefix`.N for a single
    // column); `help` says what the lines are.
    static framework::ArgumentSpec LineArgument(std::string_view prefix, std::size_t lines,
                                                std::span<const framework::FieldSpec> columns,
                                                std::string help);

    // Raises when a line of `record` holds what its column cannot: EDamagedFile for a value of
    // another type, codec::EValueOutOfRange for one beyond the column's mask.
    void RequireHoldableLines(const framework::DataRecord& record) const;

    // The values and the captions of a file read whole.
    void TakeRecord(const framework::DataRecord& record) override;

private:
    Setup setup_;
};

} // namespace quarvex::engines
