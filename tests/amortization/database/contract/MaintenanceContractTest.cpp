#include "amortization/database/DatabaseLocation.h"
#include "amortization/database/contract/ContractTest.h"

namespace quarvex::amortization::database {
namespace {

using namespace testing;

class MaintenanceContract : public ContractTest {};

// Reindexing and packing apply to the data folder's tables; a server keeps its own indexes
// and says so. Either way every loan is there afterwards, and nothing deleted comes back.
TEST_P(MaintenanceContract, ReindexAndPackKeepEveryLoan) {
    const std::string account = NewAccount("John", "Smith");
    Save(account, "1", "n=12");
    Save(account, "2", "n=24");
    Save(account, "3", "n=6");
    Db().DeleteLoan("2");
    Reopen();
    for (const IndexingMode mode : {IndexingMode::CreateTags, IndexingMode::Pack}) {
        const std::string note = MaintainScheduleDatabase(Location(), mode, {});
        if (OnServer()) {
            EXPECT_NE(note.find("nothing to reindex or pack"), std::string::npos) << note;
        } else {
            EXPECT_EQ(note, "");
        }
        EXPECT_EQ(Db().LoadLoan("1").schedule.Count(), 13);
        EXPECT_EQ(Db().LoadLoan("3").schedule.Count(), 7);
        EXPECT_FALSE(Db().VersionOf("2").has_value());
        Reopen();
    }
}

QV_ON_EVERY_DATABASE(MaintenanceContract);

} // namespace
} // namespace quarvex::amortization::database
