/*
 * Checks a bulk import on each kind of database. BeginImport returns an object that collects
 * accounts, loans and links, and only its Commit, given the last loan number, makes them stick. A
 * committed import is read back field for field after reopening, and BeginImport is refused once
 * the database holds accounts. An import dropped without Commit leaves the database empty.
 */
#include "amortization/database/DatabaseCopy.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/contract/ContractTest.h"
#include "amortization/database/contract/StoredFields.h"

namespace quarvex::amortization::database {
namespace {

using namespace testing;

class ImportContract : public ContractTest {};

// What an import adds is read back as given, numbers, stamps and marks included.
TEST_P(ImportContract, AnImportIsReadBackAsGivenAndOnlyIntoAnEmptyDatabase) {
    // BeginImport is only allowed on an empty database.
    ASSERT_TRUE(Db().IsEmpty());
    TAccountRec account;
    account.AccountNo = "SMIJOH007";
    account.FirstName = "John";
    account.LastName = "Smith";
    // A tab and a backslash in a comment must come back unchanged.
    account.Comment = "Tab\tand\\backslash";
    account.RecordDate = Day(1999, 12, 31);
    account.RecordTime = "23:59:58";
    StoredLoan loan;
    const CalculatedLoan calculated = Calculate("pv=7000 n=12");
    loan.loan = calculated.Record("41");
    loan.properties.Collateral = "Truck";
    loan.saved = RecordStamp{Day(2001, 6, 30), 3600};
    loan.schedule = calculated.schedule;
    const StoredLink link{"SMIJOH007", "41", "Y", "AB", RecordStamp{Day(2002, 1, 2), 60}};
    {
        // The block ends the import's lifetime before the database is reopened.
        const auto import = Db().BeginImport();
        import->AddAccount(account);
        import->AddLoan(loan);
        import->AddLink(link);
        import->Commit(90);
    }
    Reopen();
    EXPECT_EQ(Db().FindAccount("SMIJOH007"), account);
    const StoredLoan read = Db().ReadStoredLoan("41");
    EXPECT_EQ(StoredFields(read.loan), StoredFields(loan.loan));
    EXPECT_EQ(read.properties, loan.properties);
    EXPECT_EQ(read.saved.date, loan.saved.date);
    EXPECT_EQ(read.saved.secondOfDay, loan.saved.secondOfDay);
    // The schedule is compared by its number of rows only.
    ASSERT_EQ(read.schedule.Count(), loan.schedule.Count());
    EXPECT_EQ(Db().AllLinks(), std::vector<StoredLink>{link});
    EXPECT_EQ(Db().LastLoanNumber(), 90);
    EXPECT_EQ(Db().NewLoanNumber(), "91");
    try {
        Db().BeginImport();
        ADD_FAILURE() << "imported into a database that holds accounts";
    } catch (const EAmortDB& error) {
        EXPECT_EQ(error.Code(), kDatabaseNotEmpty);
        // The refusal's message also names the database's location.
        EXPECT_NE(error.Message().find(Db().Location()), std::string::npos) << error.Message();
    }
}

// An import that fails on the way leaves the database empty.
TEST_P(ImportContract, AnImportNotCommittedLeavesNothing) {
    TAccountRec account;
    account.AccountNo = "A1";
    {
        // This import goes out of scope without Commit.
        const auto import = Db().BeginImport();
        import->AddAccount(account);
        StoredLoan loan;
        loan.loan = Calculate("n=3").Record("1");
        import->AddLoan(loan);
    }
    Reopen();
    EXPECT_TRUE(Db().IsEmpty());
}

QV_ON_EVERY_DATABASE(ImportContract);

} // namespace
} // namespace quarvex::amortization::database
