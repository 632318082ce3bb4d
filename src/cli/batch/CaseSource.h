#pragma once

#include "cli/arguments/ArgumentGrammar.h"
#include "cli/batch/CsvRecords.h"
#include "cli/batch/JsonLines.h"
#include "cli/batch/OutcomeLines.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The cases of a batch's input, one a line: CSV under a header of names, or JSON Lines of
// objects of names. A name is a field's or an argument's as on the command line (read by the
// grammar, ArgumentGrammar.h), or "id" (any case) for what the output calls the case by; a case
// without one is called by the number of the line it starts on. An empty cell, or a member
// whose value is null, gives nothing: the case goes on without it.
namespace quarvex::cli::batch {

// A name of the input, read once for every line that gives it.
struct InputName {
    std::optional<NameTarget> target;
    std::string fault; // why the name cannot be read; a line that gives it fails with this
};

struct InputCase {
    CaseId id;
    // The values the line gives, in its order: the name each goes to, and its text.
    std::vector<std::pair<const InputName*, std::string>> values;
    // Why the line cannot be read at all (a quote left open, a line that is no JSON object).
    std::string fault;
};

class CaseSource {
public:
    // Raises framework::EBadArgument, before any case is read, for a header holding a name the
    // calculator does not know, or a name given twice.
    CaseSource(std::FILE* input, Format format, const Vocabulary& names);

    // The next case; nothing at the end of the input.
    std::optional<InputCase> Next();

private:
    std::optional<InputCase> NextCsv();
    std::optional<InputCase> NextJson();
    const InputName* NameOf(const std::string& name);

    Format format_;
    const Vocabulary& vocabulary_;
    std::unique_ptr<CsvRecords> csv_;
    std::unique_ptr<TextLines> lines_;
    // The names read so far; a deque keeps each where it is while more are added.
    std::deque<InputName> names_;
    std::unordered_map<std::string, const InputName*> byName_;
    // CSV: the header's names by column, and the id's column.
    std::vector<const InputName*> columns_;
    std::optional<std::size_t> idColumn_;
};

} // namespace quarvex::cli::batch
