#include "amortization/database/EAmortDB.h"
#include "amortization/database/contract/ContractTest.h"
#include "amortization/database/contract/StoredFields.h"
#include "amortization/schedule/RunningTotals.h"
#include "base/CodecErrors.h"

#include <functional>
#include <limits>

namespace quarvex::amortization::database {
namespace {

using namespace testing;

class SaveLoadContract : public ContractTest {
protected:
    void SetUp() override {
        ContractTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            account_ = NewAccount("John", "Smith");
        }
    }
    void ExpectSame(const LoadedLoan& loaded, const TLoanRec& loan, const TAmortSchedule& rows) {
        EXPECT_EQ(StoredFields(loaded.loan), StoredFields(loan));
        ASSERT_EQ(loaded.schedule.Count(), rows.Count());
        for (int i = 0; i < rows.Count(); ++i) {
            EXPECT_EQ(StoredFields(loaded.schedule[i]), StoredFields(rows[i])) << "row " << i;
        }
    }
    std::string account_;
};

// A loan with every setting away from its default and rows carrying what only editing sets:
// it loads back as it was saved, after the database is opened afresh.
TEST_P(SaveLoadContract, ALoanLoadsBackAsSaved) {
    CalculatedLoan calculated = Calculate(
        "pv=150000 n=360 rate=6.375 points=1.25 pointspaid=3 org=3/17/2024 first=5/1/2024 "
        "basis=4 oddpaid=2 oddcalc=5 shortpaid=2 adjust=2 weekend=2 eom=0 io=6 balloon=84 "
        "force=1 afterzero=1 optimize=0",
        495.5);
    TTransRec& edited = calculated.schedule[7];
    edited.ExtraPmt = 2500;
    edited.Comment = "Paid at the counter";
    edited.UserID = "AB";
    edited.ClientRef = "R-17";
    edited.LatePenal = 35.5;
    edited.Escrow = 210.25;
    edited.DaysLate = 4;
    edited.Actual = true;
    edited.RateChng = true;
    edited.Rate = 6.875L;
    RebuildRunningTotals(calculated.schedule.Records());
    TLoanRec saved = calculated.Record("1");
    saved.USRule = true; // kept as given, whatever the calculation made of it
    saved.TwiceMonthly = 7;
    Db().SaveLoan(account_, saved, calculated.schedule);
    Reopen();
    ExpectSame(Db().LoadLoan("1"), saved, calculated.schedule);
    EXPECT_EQ(Db().LoadLoan(" 1 ").loan.LoanNo, "1") << "numbers are taken without blanks";
}

TEST_P(SaveLoadContract, SavingAgainReplacesTheRowsAndKeepsThePropertiesAndTheLink) {
    const CalculatedLoan longer = Calculate("n=24");
    const CalculatedLoan shorter = Calculate("n=6 pv=3000");
    const LoanVersion first = Db().SaveLoan(account_, longer.Record("1"), longer.schedule);
    TLoanProperties properties;
    properties.Collateral = "1998 Ford Taurus";
    properties.PropCity = "Springfield";
    properties.OtherCollateral = "Boat trailer, 12 ft";
    Db().UpdateLoanProperties("1", properties);

    const LoanVersion second = Db().SaveLoan(account_, shorter.Record("1"), shorter.schedule);
    EXPECT_FALSE(second == first) << "every save makes a new version";
    const LoadedLoan loaded = Db().LoadLoan("1");
    ExpectSame(loaded, shorter.Record("1"), shorter.schedule);
    EXPECT_EQ(loaded.version, second);
    EXPECT_EQ(Db().VersionOf("1"), second);
    EXPECT_EQ(Db().LoanProperties("1"), properties);
    EXPECT_EQ(Db().LinksOf(account_).size(), 1u) << "saving again makes no second link";
}

// Nothing is written unless everything can be: each refused save leaves the loan as it was.
TEST_P(SaveLoadContract, ARefusedSaveWritesNothing) {
    const CalculatedLoan stored = Calculate("n=12 pv=8000");
    Db().SaveLoan(account_, stored.Record("1"), stored.schedule);
    struct Case {
        std::string what;
        std::function<void(std::string& account, TLoanRec&, TAmortSchedule&)> change;
        int code; // 0: codec::ENotStorable
    };
    const std::vector<Case> cases = {
        {"no account number", [](std::string& a, TLoanRec&, TAmortSchedule&) { a = " "; },
         kAccountNoRequired},
        {"no loan number", [](std::string&, TLoanRec& l, TAmortSchedule&) { l.LoanNo = ""; },
         kLoanNoRequired},
        {"an account that does not exist",
         [](std::string& a, TLoanRec&, TAmortSchedule&) { a = "NOSUCH001"; }, kAccountNotFound},
        {"a row without a due date",
         [](std::string&, TLoanRec&, TAmortSchedule& s) { s[5].DueDate = dates::kNoDate; },
         kInvalidDueDate},
        {"a row without a penalty date",
         [](std::string&, TLoanRec&, TAmortSchedule& s) { s[9].PenaltyDt = -5; },
         kInvalidPenaltyDate},
        {"a row without a date",
         [](std::string&, TLoanRec&, TAmortSchedule& s) { s[12].TransDate = dates::kNoDate; },
         kInvalidTransDate},
        {"no origination date",
         [](std::string&, TLoanRec& l, TAmortSchedule&) { l.OrgDate = dates::kNoDate; },
         kInvalidOrgDate},
        {"a comment too long for its field",
         [](std::string&, TLoanRec&, TAmortSchedule& s) { s[3].Comment = std::string(25, 'x'); },
         0},
        {"an amount that is not a number",
         [](std::string&, TLoanRec&, TAmortSchedule& s) {
             s[4].Interest = std::numeric_limits<double>::quiet_NaN();
         },
         0},
        {"a line break in the loan number",
         [](std::string&, TLoanRec& l, TAmortSchedule&) { l.LoanNo = "1\n2"; },
         kControlCharacterInNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalculatedLoan changed = Calculate("n=24 pv=9000");
        TLoanRec loan = changed.Record("1");
        std::string account = account_;
        c.change(account, loan, changed.schedule);
        try {
            Db().SaveLoan(account, loan, changed.schedule);
            ADD_FAILURE() << "saved";
        } catch (const EAmortDB& error) {
            EXPECT_EQ(error.Code(), c.code) << error.Message();
        } catch (const codec::ENotStorable& error) {
            EXPECT_EQ(c.code, 0) << error.Message();
        }
        ExpectSame(Db().LoadLoan("1"), stored.Record("1"), stored.schedule);
    }
}

TEST_P(SaveLoadContract, ANewLoanRecordHoldsAmountPaymentsAndPointsAndIsLinked) {
    const CalculatedLoan calculated = Calculate("pv=25000 n=48 points=1.5");
    const std::string number = Db().CreateLoan(account_, calculated.Record());
    const auto links = Db().LinksOf(account_);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].LoanNo, number);
    EXPECT_TRUE(links[0].LoanFound);
    EXPECT_EQ(links[0].Principal, 25000);
    EXPECT_EQ(links[0].NumPmts, 48);
    const LoadedLoan loaded = Db().LoadLoan(number);
    EXPECT_EQ(loaded.loan.Points, 1.5f);
    EXPECT_EQ(loaded.loan.OrgDate, dates::kNoDate) << "no calculation yet";
    EXPECT_TRUE(loaded.schedule.Records().empty());
}

TEST_P(SaveLoadContract, LoadAndDeleteNameWhatIsMissing) {
    const CalculatedLoan calculated = Calculate("n=12");
    Db().SaveLoan(account_, calculated.Record("1"), calculated.schedule);
    Db().DeleteLoan("1");
    const std::vector<std::pair<std::string, int>> cases = {
        {"1", kLoanNotFound}, {"", kNoLoanSelected}, {"10", kLoanNotFound}};
    for (const auto& [number, code] : cases) {
        try {
            Db().LoadLoan(number);
            ADD_FAILURE() << "loaded '" << number << "'";
        } catch (const EAmortDB& error) {
            EXPECT_EQ(error.Code(), code) << number;
        }
    }
    EXPECT_TRUE(Db().LinksOf(account_).empty());
    EXPECT_EQ(Db().VersionOf("1"), std::nullopt);
    EXPECT_EQ(Db().LoanProperties("1"), std::nullopt);
    EXPECT_THROW(Db().UpdateLoanProperties("1", TLoanProperties{}), EAmortDB);
}

TEST_P(SaveLoadContract, SaveNewLoanNumbersSavesAndLinksInOneStep) {
    const CalculatedLoan loan = Calculate("n=12");
    EXPECT_EQ(Db().SaveNewLoan(account_, loan.Record(), loan.schedule), "1");
    EXPECT_EQ(Db().SaveNewLoan(account_, loan.Record("77"), loan.schedule), "2")
        << "the number given is not used";
    EXPECT_EQ(Db().LoadLoan("2").schedule.Count(), 13);
    EXPECT_EQ(Db().LinksOf(account_).size(), 2u);
    EXPECT_THROW(Db().SaveNewLoan("NOSUCH001", loan.Record(), loan.schedule), EAmortDB);
    EXPECT_EQ(Db().LastLoanNumber(), 2);
}

// A loan saved for an account number no account has yet opens that account with it, as one
// change: a save refused leaves neither; a number in use (in any case) gets the loan only.
TEST_P(SaveLoadContract, ANewAccountAndItsLoanAreSavedAsOne) {
    const CalculatedLoan loan = Calculate("n=12");
    TAccountRec opening;
    opening.AccountNo = " WALK001 ";
    opening.LastName = "Walker";
    EXPECT_EQ(Db().SaveNewLoanOpeningAccount(opening, loan.Record(), loan.schedule), "1");
    const auto opened = Db().FindAccount("WALK001");
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->LastName, "Walker");
    EXPECT_EQ(Db().LinksOf("WALK001").size(), 1u);

    TAccountRec again = opening;
    again.AccountNo = "walk001";
    again.LastName = "Someone else";
    EXPECT_EQ(Db().SaveNewLoanOpeningAccount(again, loan.Record(), loan.schedule), "2");
    EXPECT_EQ(Db().FindAccount("WALK001")->LastName, "Walker") << "the account stays as it was";
    EXPECT_EQ(Db().LinksOf("WALK001").size(), 2u);
    EXPECT_EQ(Db().AllAccounts().size(), 2u);

    CalculatedLoan refused = Calculate("n=12");
    refused.schedule[3].DueDate = dates::kNoDate;
    opening.AccountNo = "NEW001";
    EXPECT_THROW(Db().SaveNewLoanOpeningAccount(opening, refused.Record(), refused.schedule),
                 EAmortDB);
    Reopen();
    EXPECT_EQ(Db().FindAccount("NEW001"), std::nullopt);
    EXPECT_EQ(Db().AllAccounts().size(), 2u);
    EXPECT_EQ(Db().LastLoanNumber(), 2) << "no number was used up";
}

QV_ON_EVERY_DATABASE(SaveLoadContract);

} // namespace
} // namespace quarvex::amortization::database
