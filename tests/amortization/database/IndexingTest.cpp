/*
 * Tests the indexing run that rebuilds the tags of the four amortization tables in a data folder
 * or packs them. It checks the progress values and texts the run reports through its listener,
 * what the tables hold afterwards, and how the run refuses when a table is held open. The fixture
 * saves loans "1", "2" and "3" with 12, 24 and 36 payments, then deletes loan 2, so packing has
 * deleted rows to remove. Shown records every progress call, and ExpectStepsInOrder checks the
 * reported sequence. Further tests cover an empty folder and how HoldsAmortTables decides a folder
 * already has tables.
 */
#include "AmortDbTestSupport.h"

#include "amortization/database/EAmortDB.h"
#include "amortization/database/TableIndexing.h"
#include "platform/dbase/DbaseErrors.h"
#include "support/HeldTable.h"

#include <fstream>
#include <iterator>

namespace quarvex::amortization::database {
namespace {

using namespace testing;

// Keeps each progress call's value and text side by side, in call order, for checks after the run.
struct Shown {
    std::vector<int> values;
    std::vector<std::string> texts;
    IndexingProgress Listener() {
        // The lambda captures this, so the Shown must outlive every call of the listener; copies
        // of the listener still write into this same object.
        return [this](int value, const std::string& text) {
            values.push_back(value);
            texts.push_back(text);
        };
    }
};

// The starts of the steps must appear in order: a bar that only goes where the steps say.
void ExpectStepsInOrder(const std::vector<int>& shown, const std::vector<int>& starts) {
    // The search for each start resumes at the previous match itself, not past it, so two equal
    // consecutive starts would match one shown value; the starts the tests pass are all distinct.
    std::size_t at = 0;
    for (const int start : starts) {
        const auto found =
            std::find(shown.begin() + static_cast<std::ptrdiff_t>(at), shown.end(), start);
        // An ASSERT in a void helper returns from the helper only: a missing step skips the range
        // check below, but the calling test carries on.
        ASSERT_NE(found, shown.end()) << "no step starting at " << start;
        at = static_cast<std::size_t>(found - shown.begin());
    }
    // Every shown value, not only the step starts, must stay within 0 to 100.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], 0);
        EXPECT_LE(shown[i], 100);
    }
}

// Schedules hold row 0 plus one row per payment, so the loans have 13, 25 and 37 rows; deleting
// loan 2 leaves its 25 rows deleted in the rows table for a pack to remove.
class IndexingTest : public DatabaseTest {
protected:
    void SetUp() override {
        const std::string account = NewAccount("John", "Smith");
        for (int loan = 1; loan <= 3; ++loan) {
            const CalculatedLoan calculated = Calculate("n=" + std::to_string(12 * loan));
            Db().SaveLoan(account, calculated.Record(std::to_string(loan)), calculated.schedule);
        }
        Db().DeleteLoan("2");
        Reopen();
    }
};

// ShownProgress adds the percentage divided by 6 with integer division to the step's base: 5/6
// adds nothing, 6/6 adds 1, 50/6 adds 8, and 100/6 adds 16, which takes the last step from 84 to
// 100.
TEST(IndexingArithmetic, ProgressIsTheBasePlusASixthOfThePercentage) {
    EXPECT_EQ(ShownProgress(84, 100), 100);
    EXPECT_EQ(ShownProgress(84, 5), 84);
    EXPECT_EQ(ShownProgress(84, 6), 85);
    EXPECT_EQ(ShownProgress(0, 50), 8);
    EXPECT_EQ(IndexingStatusText(42), "Program setup. Creating indicies. 42% complete.");
    EXPECT_EQ(kIndexingDoneText, "Done...Click on the below door to close.");
    std::vector<int> bases;
    for (const IndexingStep& step : CreateTagSteps()) {
        bases.push_back(step.progressBase);
    }
    // Ten steps with bases 14 apart; four consecutive steps share base 28, and the step at 84 is
    // the one whose full percentage reaches 100.
    EXPECT_EQ(bases, (std::vector<int>{0, 14, 28, 28, 28, 28, 42, 56, 70, 84}));
}

TEST_F(IndexingTest, CreateModeRunsThroughEveryTagStepToOneHundred) {
    Shown shown;
    IndexAmortTables(folder_.Path(), IndexingMode::CreateTags, shown.Listener());
    // The final 100 comes from the last step at 84 finishing.
    ExpectStepsInOrder(shown.values, {0, 14, 28, 42, 56, 70, 84, 100});
    EXPECT_EQ(shown.values.front(), 0);
    EXPECT_EQ(shown.values.back(), 100);
    EXPECT_EQ(shown.texts.back(), "Program setup. Creating indicies. 100% complete.");
    // The tags serve as before.
    EXPECT_EQ(Db().LoadLoan("3").schedule.Count(), 37);
    // Two links remain, for loans 1 and 3, since loan 2 was deleted with its link.
    EXPECT_EQ(Db().LinksOf("SMIJOH001").size(), 2u);
}

TEST_F(IndexingTest, PackModeStartsAt28AndRemovesDeletedRecordsForGood) {
    // Counted before the pack, so it still includes loan 2's deleted rows.
    const auto rowsBefore = Open()->RowsTable().RecordCount();
    Shown shown;
    IndexAmortTables(folder_.Path(), IndexingMode::Pack, shown.Listener());
    EXPECT_EQ(shown.values.front(), 28);
    // A pack reports no values below 28 and reaches 100 like the create mode; 56 is not among the
    // starts it must show.
    ExpectStepsInOrder(shown.values, {28, 42, 70, 84, 100});
    EXPECT_EQ(shown.values.back(), 100);
    // 25 is loan 2's row 0 plus its 24 payments.
    EXPECT_EQ(Db().RowsTable().RecordCount(), rowsBefore - 25);
    EXPECT_EQ(Db().LoadLoan("1").schedule.Count(), 13);
    EXPECT_EQ(Db().LoadLoan("3").schedule.Count(), 37);
    EXPECT_THROW(Db().LoadLoan("2"), EAmortDB);
    // Loans 1 to 3 were saved under typed numbers, the counter never moved: the first free
    // number is the one loan 2 had.
    EXPECT_EQ(Db().NewLoanNumber(), "2");
}

// Open() keeps the tables open in this process; the run throws ETableInUse before it reports any
// progress, and the same run succeeds once the handle is reset.
TEST_F(IndexingTest, ATableInUseStopsTheWorkWithTheEnginesMessage) {
    auto open = Open();
    Shown shown;
    EXPECT_THROW(IndexAmortTables(folder_.Path(), IndexingMode::Pack, shown.Listener()),
                 dbase::ETableInUse);
    EXPECT_TRUE(shown.values.empty());
    open.reset();
    EXPECT_NO_THROW(IndexAmortTables(folder_.Path(), IndexingMode::Pack, shown.Listener()));
}

// Reads a whole file as raw bytes, so before and after can be compared exactly.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another running program holds the loan table (the second of the four): both modes are
// refused before the first table is touched, and say why.
TEST_F(IndexingTest, AnotherProcessHoldingATableIsRefusedWithNothingChanged) {
    const std::filesystem::path accounts = folder_ / std::string(kAccountsFile);
    const std::filesystem::path rows = folder_ / std::string(kRowsFile);
    const std::string accountsBefore = FileBytes(accounts);
    const std::string rowsBefore = FileBytes(rows);
    for (const IndexingMode mode : {IndexingMode::Pack, IndexingMode::CreateTags}) {
        // Built inside the loop, so the hold is released at the end of each pass, before the next
        // mode and before the pack at the end.
        quarvex::testing::HeldTable held(folder_.Path(), std::string(kLoansFile));
        ASSERT_TRUE(held.Held());
        Shown shown;
        try {
            IndexAmortTables(folder_.Path(), mode, shown.Listener());
            ADD_FAILURE() << "indexed while the loans were held";
        } catch (const dbase::ETableInUse& refused) {
            // The message starts with the fixed refusal text and names the held file.
            EXPECT_TRUE(refused.Message().starts_with(kIndexingRefusedText)) << refused.Message();
            EXPECT_NE(refused.Message().find("\"Loans.DBF\" is open in another program"),
                      std::string::npos)
                << refused.Message();
        }
        EXPECT_TRUE(shown.values.empty());
        EXPECT_EQ(FileBytes(accounts), accountsBefore);
        EXPECT_EQ(FileBytes(rows), rowsBefore);
    }
    // An empty listener is accepted; with the hold gone, the pack shrinks the rows file by
    // removing loan 2's deleted rows.
    IndexAmortTables(folder_.Path(), IndexingMode::Pack, {});
    EXPECT_LT(FileBytes(rows).size(), rowsBefore.size());
}

// A folder without tables gets all four created by the create mode, which still runs to 100.
TEST(IndexingFolders, AnEmptyFolderGetsItsTablesCreatedEmpty) {
    quarvex::testing::TempDirectory folder;
    Shown shown;
    IndexAmortTables(folder.Path(), IndexingMode::CreateTags, shown.Listener());
    EXPECT_EQ(shown.values.back(), 100);
    for (const std::string_view name : {kAccountsFile, kLoansFile, kLinksFile, kRowsFile}) {
        EXPECT_TRUE(std::filesystem::exists(folder / std::string(name))) << name;
    }
}

// The start looks for tables before it shows the indexing dialog: a new folder has none, one
// copied from another machine may have them in any case.
TEST(IndexingFolders, AFolderHoldsTablesWhenAnyOfTheFourIsThereInAnyCase) {
    quarvex::testing::TempDirectory empty;
    EXPECT_FALSE(HoldsAmortTables(empty.Path()));
    // A folder that does not exist yields false rather than an error.
    EXPECT_FALSE(HoldsAmortTables(empty / "missing")) << "a folder not made yet";

    quarvex::testing::TempDirectory other;
    std::ofstream(other / "notes.txt") << "not a table";
    // A dBASE file under a name outside the four does not count.
    std::ofstream(other / "Sysinfo.dbf") << "not one of the four";
    EXPECT_FALSE(HoldsAmortTables(other.Path()));

    quarvex::testing::TempDirectory copied;
    // An upper-case name counts, and so does an empty file: the check goes by file name, not by
    // content.
    std::ofstream(copied / "LOANS.DBF") << "";
    EXPECT_TRUE(HoldsAmortTables(copied.Path()));

    quarvex::testing::TempDirectory made;
    IndexAmortTables(made.Path(), IndexingMode::CreateTags, {});
    EXPECT_TRUE(HoldsAmortTables(made.Path()));
}

} // namespace
} // namespace quarvex::amortization::database
