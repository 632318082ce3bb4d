#pragma once

#include "cli/CaseRunner.h"

#include <string>
#include <vector>

// The lines a batch writes for its cases, one for each line of its input:
//   CSV          id, every field, the results beside them (nested names joined with dots:
//                "results.TotalInterest", "apr.DisclosedRateApr"), status, error
//   JSON Lines   {"id": ..., "status": ..., "error": ..., "fields": {...}, RESULTS...}
// The values are those `quarvex-calc STEM ... --json` gives, to the last digit; in CSV a list
// entry is its text, a date YYYY-MM-DD, and a value there is none of an empty cell. A case that
// failed has its status "error" and the calculator's message, and no values. The rows of a
// calculator with a schedule are CSV lines: the case's id, then the row as --csv writes it.
namespace quarvex::cli::batch {

enum class Format { Csv, JsonLines };

// What a case is known by: the input's id, or its line's number.
struct CaseId {
    std::string text;
    bool number = false; // written as a JSON number (a line's number, a JSON number given)
};

class OutcomeLines {
public:
    OutcomeLines(const CaseRunner& runner, Format format);

    // The first line of the output (CSV's header; nothing for JSON Lines), and of the rows.
    std::string Header() const;
    std::string RowsHeader() const;

    void AppendLine(std::string& out, const CaseId& id, const CaseOutcome& outcome) const;
    void AppendRows(std::string& out, const CaseId& id, const CaseOutcome& outcome) const;

private:
    void AppendCsv(std::string& out, const CaseId& id, const CaseOutcome& outcome) const;
    void AppendJson(std::string& out, const CaseId& id, const CaseOutcome& outcome) const;

    const CaseRunner& runner_;
    Format format_;
    std::vector<std::string> resultNames_; // flattened, for CSV
};

} // namespace quarvex::cli::batch
