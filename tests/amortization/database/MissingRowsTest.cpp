#include "AmortDbTestSupport.h"

#include "amortization/database/EAmortDB.h"
#include "amortization/database/TableIndexing.h"
#include "cli/CalcCommand.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

// A loan whose stored rows are not all there (a row marked deleted or removed by another
// program, a row stored twice) is refused with the row named: loaded as it is, the schedule
// would silently lack a payment and recalculate a wrong last one. The row numbers the rows
// are stored with show the gap, and indexing or packing the tables does not hide it.
namespace quarvex::amortization::database {
namespace {

using namespace testing;

constexpr std::string_view kLoanNo = "7";

// The file offset of a record: the header's length and the record's, from the dBASE header.
std::uint64_t RecordOffset(const std::filesystem::path& table, dbase::RecNo record) {
    std::ifstream in(table, std::ios::binary);
    unsigned char header[12] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const std::uint64_t headerLength = header[8] | (header[9] << 8);
    const std::uint64_t recordLength = header[10] | (header[11] << 8);
    return headerLength + (record - 1) * recordLength;
}

// Marks the record deleted in the file, as another dBASE program would.
void MarkDeleted(const std::filesystem::path& table, dbase::RecNo record) {
    std::fstream file(table, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(RecordOffset(table, record)));
    file.put('*');
}

class MissingRowsTest : public DatabaseTest {
protected:
    void SetUp() override {
        loan_ = Calculate("pv=1000 n=6 rate=10");
        const std::string account = NewAccount("John", "Smith");
        Db().SaveLoan(account, loan_.Record(std::string(kLoanNo)), loan_.schedule);
        rows_ = Db().RowsTable().RecordsWithKey(kLoanNoTag, kLoanNo);
        ASSERT_EQ(rows_.size(), 7u); // row 0 and the six payments
        Reopen();
    }
    std::string RefusalOfLoad() {
        try {
            Db().LoadLoan(kLoanNo);
        } catch (const EAmortDB& error) {
            EXPECT_EQ(error.Code(), kDamagedLoanRecord);
            return error.Message();
        }
        return "loaded";
    }
    CalculatedLoan loan_;
    std::vector<dbase::RecNo> rows_;
};

// The first row, one in the middle, the last but one: each gone, in a copy of the tables.
TEST_F(MissingRowsTest, ALoanWithARowGoneIsRefusedNamingTheRow) {
    const auto saved = Snapshot(folder_.Path());
    for (const int gone : {3, 0, 1, 5}) {
        Reopen();
        Restore(folder_.Path(), saved);
        MarkDeleted(folder_ / "Trans.dbf", rows_[static_cast<std::size_t>(gone)]);
        EXPECT_EQ(RefusalOfLoad(), "The stored loan 7 cannot be loaded: its row " +
                                       std::to_string(gone) + " is missing.");
    }
}

TEST_F(MissingRowsTest, IndexingOrPackingDoesNotMakeItLookWhole) {
    MarkDeleted(folder_ / "Trans.dbf", rows_[4]);
    const std::string refused = "The stored loan 7 cannot be loaded: its row 4 is missing.";
    EXPECT_EQ(RefusalOfLoad(), refused);
    for (const IndexingMode mode : {IndexingMode::CreateTags, IndexingMode::Pack}) {
        Reopen();
        IndexAmortTables(folder_.Path(), mode, {});
        EXPECT_EQ(RefusalOfLoad(), refused);
    }
    EXPECT_EQ(Db().RowsTable().RecordCount(), 6u) << "the pack removed the deleted row";
}

TEST_F(MissingRowsTest, ARowStoredTwiceIsRefused) {
    {
        dbase::Transaction change = Db().Tables().Begin();
        change.Append(Db().RowsTable(), Db().RowsTable().Read(rows_[2]));
        change.Commit();
    }
    Reopen();
    EXPECT_EQ(RefusalOfLoad(), "The stored loan 7 cannot be loaded: its row 2 is stored twice.");
}

TEST_F(MissingRowsTest, AWholeLoanStillLoads) {
    const LoadedLoan loaded = Db().LoadLoan(kLoanNo);
    ASSERT_EQ(loaded.schedule.Count(), loan_.schedule.Count());
    EXPECT_EQ(loaded.schedule[6].PrinBal, 0);
}

TEST_F(MissingRowsTest, TheCommandLineRefusesTheLoan) {
    MarkDeleted(folder_ / "Trans.dbf", rows_[3]);
    std::ostringstream out;
    std::ostringstream err;
    const std::string data = folder_.Path().string();
    const int code = cli::RunQuarvexCalc(
        {"amort", "--load", std::string(kLoanNo)}, out, err,
        [data](const std::string& name) -> std::optional<std::string> {
            return name == "QUARVEX_DATA_DIR" ? std::optional<std::string>(data) : std::nullopt;
        });
    EXPECT_EQ(code, cli::kExitCalculationError);
    EXPECT_EQ(err.str(), "The stored loan 7 cannot be loaded: its row 3 is missing.\n");
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace quarvex::amortization::database
