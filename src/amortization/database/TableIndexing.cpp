/*
 * Rebuilds the index tags of, or packs, the four amortization tables of a data folder, reporting
 * progress as one bar. IndexAmortTables opens all four tables exclusively before touching any,
 * then works through them in kIndexedTables order. The table layer's done/total callbacks are
 * mapped to bar values through ShownProgress and the per-table bases of PackSteps or
 * CreateTagSteps. Bar passes on only changed values, and TagSteps splits one reindex pass of a
 * table into that table's tag steps.
 */
#include "amortization/database/TableIndexing.h"

#include "amortization/database/AmortTables.h"
#include "platform/dbase/DbaseErrors.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

namespace quarvex::amortization::database {

namespace {

// Pairs a table's file name with the function giving its schema; the position in kIndexedTables
// also selects the table's PackSteps entry.
struct IndexedTable {
    std::string_view file;
    const dbase::TableSchema& (*schema)();
};

constexpr std::array<IndexedTable, 4> kIndexedTables = {{{kAccountsFile, AccountsSchema},
                                                         {kLoansFile, LoansSchema},
                                                         {kLinksFile, LinksSchema},
                                                         {kRowsFile, RowsSchema}}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Rounded-down percentage, clamped at 100; a total of 0 counts as finished. E.g. 7 of 9 gives 700
// / 9 = 77.
int Percent(std::uint64_t done, std::uint64_t total) {
    if (total == 0) {
        return 100;
    }
    return static_cast<int>(std::min<std::uint64_t>(done, total) * 100 / total);
}

// Passes the values of the bar on, each once.
class Bar {
public:
    // Keeps a reference, so the progress function must outlive the Bar.
    explicit Bar(const IndexingProgress& progress) : progress_(progress) {}
    void Show(int shown) {
        // last_ starts empty, so the first value is passed on even when it is 0.
        if (progress_ && shown != last_) {
            last_ = shown;
            progress_(shown, IndexingStatusText(shown));
        }
    }

private:
    const IndexingProgress& progress_;
    std::optional<int> last_;
};

// The tags of one table are built in one pass over its records; the pass is shown as the
// table's tag steps one after the other, each from its base to its base + 16.
class TagSteps {
public:
    TagSteps(Bar& bar, std::vector<int> bases) : bar_(bar), bases_(std::move(bases)) {}

    // E.g. the six account tags at half done: Percent 50, scaled 300, step 3. Steps 0 to 2 are
    // each shown at their base + 16 before the next starts, and the last Show gives bases_[3] + 0
    // / 6 = 28. When done equals total, step is clamped to steps - 1 and the last step ends at its
    // base + 100 / 6.
    void Report(std::uint64_t done, std::uint64_t total) {
        const int steps = static_cast<int>(bases_.size());
        const int scaled = Percent(done, total) * steps; // 0 to 100 * steps
        const int step = std::min(scaled / 100, steps - 1);
        while (current_ < step) {
            bar_.Show(ShownProgress(bases_[current_], 100));
            ++current_;
            bar_.Show(ShownProgress(bases_[current_], 0));
        }
        bar_.Show(ShownProgress(bases_[current_], scaled - 100 * step));
    }

private:
    Bar& bar_;
    std::vector<int> bases_;
    int current_ = 0;
};

std::filesystem::path FolderOrCurrent(const std::filesystem::path& folder) {
    return folder.empty() ? std::filesystem::path(".") : folder;
}

} // namespace

// Each table's tags sit together and follow kIndexedTables order, which the bases collected by
// file name in IndexAmortTables rely on.
const std::array<IndexingStep, 10>& CreateTagSteps() {
    static const std::array<IndexingStep, 10> steps = {{{kAccountsFile, kAccountNoTag, 0},
                                                        {kAccountsFile, kLastNameTag, 14},
                                                        {kAccountsFile, kFirstNameTag, 28},
                                                        {kAccountsFile, kSSNumberTag, 28},
                                                        {kAccountsFile, kCityTag, 28},
                                                        {kAccountsFile, kStateTag, 28},
                                                        {kLoansFile, kLoanNoTag, 42},
                                                        {kLinksFile, kAccountNoTag, 56},
                                                        {kLinksFile, kLoanNoTag, 70},
                                                        {kRowsFile, kLoanNoTag, 84}}};
    return steps;
}

const std::array<PackStep, 4>& PackSteps() {
    static const std::array<PackStep, 4> steps = {
        {{kAccountsFile, 28}, {kLoansFile, 42}, {kLinksFile, 70}, {kRowsFile, 84}}};
    return steps;
}

std::string IndexingStatusText(int shown) {
    char text[64];
    std::snprintf(text, sizeof text, "Program setup. Creating indicies. %d%% complete.", shown);
    return text;
}

// Stops at the first entry whose lower-cased name equals a lower-cased table file name. A folder
// that cannot be listed, or an error while iterating, ends the loop and gives false.
bool HoldsAmortTables(const std::filesystem::path& dataFolder) {
    std::error_code error;
    const std::filesystem::path folder = FolderOrCurrent(dataFolder);
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = Lower(entry->path().filename().string());
        for (const IndexedTable& table : kIndexedTables) {
            if (name == Lower(table.file)) {
                return true;
            }
        }
    }
    return false;
}

void IndexAmortTables(const std::filesystem::path& dataFolder, IndexingMode mode,
                      const IndexingProgress& progress, dbase::DatabaseOptions options) {
    dbase::Database database(FolderOrCurrent(dataFolder), std::move(options));
    // Every table is taken for exclusive use before any is touched: while another program
    // holds one of them, the work is refused with nothing changed.
    std::vector<dbase::Table*> tables;
    for (const IndexedTable& entry : kIndexedTables) {
        try {
            tables.push_back(
                &database.Open(entry.file, entry.schema(), dbase::OpenMode::Exclusive));
        } catch (const dbase::ETableInUse& inUse) {
            // The table layer's message follows a carriage return after kIndexingRefusedText, so
            // the refusal comes first and the table's name after it.
            throw dbase::ETableInUse(std::string(kIndexingRefusedText) + "\r" + inUse.Message());
        }
    }
    Bar bar(progress);
    for (std::size_t index = 0; index < tables.size(); ++index) {
        dbase::Table& table = *tables[index];
        // In pack mode each table is one step from its base. After Pack returns, the step is shown
        // at base + 16 whatever the callback last reported.
        if (mode == IndexingMode::Pack) {
            const int base = PackSteps()[index].progressBase;
            table.Pack([&](std::uint64_t done, std::uint64_t total) {
                bar.Show(ShownProgress(base, Percent(done, total)));
            });
            bar.Show(ShownProgress(base, 100));
        } else {
            // Collects this table's tag bases by file name; e.g. {56, 70} for the links table and
            // {42} for the loans table.
            std::vector<int> bases;
            for (const IndexingStep& step : CreateTagSteps()) {
                if (step.table == kIndexedTables[index].file) {
                    bases.push_back(step.progressBase);
                }
            }
            TagSteps steps(bar, std::move(bases));
            table.Reindex(
                [&](std::uint64_t done, std::uint64_t total) { steps.Report(done, total); });
            // Reporting 1 of 1 after the pass drives every remaining tag step of the table to its
            // end, even when Reindex reported nothing.
            steps.Report(1, 1);
        }
        // Each table is closed as soon as its work is done; the ones not yet reached stay open and
        // exclusive.
        database.Close(table);
    }
}

} // namespace quarvex::amortization::database
