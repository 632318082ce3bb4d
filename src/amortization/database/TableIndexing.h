#pragma once

#include "platform/dbase/Database.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The indexing of the schedule database at start-up: the index tags of the accounts, loans,
// links and rows tables created afresh, or those tables packed (deleted records removed for
// good, tags rebuilt), with the progress shown as one bar over all four tables.
namespace quarvex::amortization::database {

enum class IndexingMode {
    CreateTags, // the first start of the program
    Pack,       // "Reindex Database..." was left checked
};

// One step of the create mode: a tag and the whole percentage at which it starts.
struct IndexingStep {
    std::string_view table;
    std::string_view tag;
    int progressBase;
};

// ACCOUNTNO 0, LASTNAME 14, FIRSTNAME, SSNUMBER, CITY and STATE 28 (Accnts.dbf), LOANNO 42
// (Loans.DBF), ACCOUNTNO 56 and LOANNO 70 (Xref.dbf), LOANNO 84 (Trans.dbf).
const std::array<IndexingStep, 10>& CreateTagSteps();

// The base of each table's step in pack mode: Accnts.dbf 28, Loans.DBF 42, Xref.dbf 70,
// Trans.dbf 84.
struct PackStep {
    std::string_view table;
    int progressBase;
};
const std::array<PackStep, 4>& PackSteps();

// The value shown for p percent (0-100) of a step: base + p div 6, so the last step ends at 100.
constexpr int ShownProgress(int progressBase, int percent) {
    return progressBase + percent / 6;
}

// "Program setup. Creating indicies. 42% complete."
std::string IndexingStatusText(int shown);
inline constexpr std::string_view kIndexingDoneText = "Done...Click on the below door to close.";

// The first line of the refusal while another program holds a table; the table engine's
// message naming the table follows it.
inline constexpr std::string_view kIndexingRefusedText =
    "The amortization database cannot be indexed while another program has its tables open. "
    "Nothing was changed; close the database there and try again.";

// Hears each new value of the bar with its status text.
using IndexingProgress = std::function<void(int shown, const std::string& status)>;

// Whether the folder (the current folder when empty) holds any of the four tables, whatever
// the case of its name: a folder without them has nothing to index, its tables are made new.
bool HoldsAmortTables(const std::filesystem::path& dataFolder);

// Indexes or packs the four tables of the folder (the current folder when empty), in the order
// accounts, loans, links, rows; a missing table is created empty. All four are opened for
// exclusive use first: while another program has one of them open, ETableInUse (its text
// kIndexingRefusedText, then the table's name) is raised and no table is changed. An error of
// the table layer during the work ends it at that table and is raised as it is: EDamagedTable,
// ETableMismatch, codec::EFileAccess for a file that cannot be written. A pack replaces a
// table whole or not at all.
void IndexAmortTables(const std::filesystem::path& dataFolder, IndexingMode mode,
                      const IndexingProgress& progress, dbase::DatabaseOptions options = {});

} // namespace quarvex::amortization::database
