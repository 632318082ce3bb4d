// The files of the NPV and IRR calculators: saved files holding values out of range, cash-flow
// lists imported from and exported to text, and the IRR's modified rate with its options.
#include "calculators/CashFlowFixture.h"
#include "calculators/FileValueRange.h"
#include "calculators/IRR.h"
#include "calculators/NetPV.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "framework/settings/TbufGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace quarvex::calculators {
namespace {

using framework::Date;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

template <class Number> void Put(std::string& bytes, std::size_t offset, Number value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value); // little-endian, as the files
}

struct Damage {
    const char* name;
    std::size_t offset;
    double value;     // written as the field's own type
    bool single;      // a 4-byte single (the discount rate)
    std::string says; // the field named
};

// Files of our own kind whose values their fields cannot take: a value hand-written into a
// saved file, or one bit flipped. Each is refused naming the file, the field and the value,
// and nothing changes.
TEST_F(CashFlowTest, SavedValuesOutOfRangeAreRefusedNamingTheFileAndTheField) {
    const double huge = 1e300;
    struct Kind {
        std::string extension;
        std::vector<Damage> damages;
    };
    const std::vector<Kind> kinds = {
        {"npv",
         {{"amount", 36, huge, false, "\"Initial Amount?:\""},
          {"rate", 32, 2048, true, "\"Discount Rate? (%):\""},
          // The amount of the first flow (record at 52: its date, then its amount) with one bit
          // of its exponent flipped.
          {"flow", 56, -1.34e157, false, "\"Cash Flow\" dated 02/01/2001"}}},
        {"irr",
         {{"amount", 20, -huge, false, "\"Initial Investment?:\""},
          {"flow", 52, huge, false, "\"Cash Flow\" dated 02/01/2001"}}},
    };
    for (const Kind& kind : kinds) {
        const std::string good = Path("good." + kind.extension);
        {
            TcbNetPV netPV(fixture.context);
            TcbIRR irr(fixture.context);
            Fill(netPV, -5000, 11, 500);
            Fill(irr, -5000, 11, 500);
            kind.extension == "npv" ? netPV.WriteDataFile(good) : irr.WriteDataFile(good);
        }
        for (const Damage& damage : kind.damages) {
            std::string bytes = Bytes(good);
            if (damage.single) {
                Put(bytes, damage.offset, static_cast<float>(damage.value));
            } else {
                Put(bytes, damage.offset, damage.value);
            }
            const std::string file = Path(std::string(damage.name) + "." + kind.extension);
            std::ofstream(file, std::ios::binary) << bytes;

            TcbNetPV netPV(fixture.context);
            TcbIRR irr(fixture.context);
            framework::CalcBuffer& target =
                kind.extension == "npv" ? static_cast<framework::CalcBuffer&>(netPV) : irr;
            target.InitData();
            const auto before = target.Data();
            try {
                target.ReadDataFile(file);
                ADD_FAILURE() << file << " was taken";
            } catch (const EFileValueOutOfRange& refused) {
                EXPECT_NE(refused.Message().find("\"" + file + "\""), std::string::npos)
                    << refused.Message();
                EXPECT_NE(refused.Message().find(damage.says), std::string::npos)
                    << refused.Message();
            }
            EXPECT_EQ(target.Data(), before) << file;
        }
    }
    EXPECT_TRUE(fixture.messages.shown.empty());
}

TEST_F(CashFlowTest, AFileOfOneFlowIsRefusedByItsCount) {
    TcbIRR irr(fixture.context);
    Fill(irr, -5000, 1, 500);
    irr.WriteDataFile(Path("two.irr"));
    // The count made 1 and the file cut to match: a file of one period.
    std::string bytes = Bytes(Path("two.irr"));
    Put(bytes, 28, std::int16_t{1});
    bytes.resize(48 + 12);
    std::ofstream(Path("one.irr"), std::ios::binary) << bytes;
    TcbIRR target(fixture.context);
    target.InitData();
    try {
        target.ReadDataFile(Path("one.irr"));
        ADD_FAILURE() << "one period was taken";
    } catch (const EFileValueOutOfRange& refused) {
        EXPECT_NE(refused.Message().find("the value 1 of \"Total Periods? (#):\""),
                  std::string::npos)
            << refused.Message();
    }
}

TEST_F(CashFlowTest, ALastEntryOutOfRangeIsSaidAndLeftAside) {
    {
        TcbNetPV netPV(fixture.context);
        Fill(netPV, -800, 5, 210);
        netPV.SaveLast();
    }
    const std::string last = (fixture.folder / "data" / "Last.npv").string();
    std::string bytes = Bytes(last);
    Put(bytes, 52 + 12 * 2 + 4, 5e15); // the third flow
    std::ofstream(last, std::ios::binary) << bytes;
    TcbNetPV reopened(fixture.context);
    reopened.InitData();
    EXPECT_FALSE(reopened.LoadLast());
    ASSERT_EQ(fixture.messages.shown.size(), 1u);
    const std::string& said = fixture.messages.shown[0].text;
    EXPECT_NE(said.find(last), std::string::npos) << said;
    EXPECT_NE(said.find("the value 5e+15 of \"Cash Flow\" dated 04/01/2001"), std::string::npos)
        << said;
    for (const auto& entry : reopened.Data().Series()) {
        EXPECT_EQ(entry.amount, 0);
    }
}

TEST_F(CashFlowTest, FlowsExportedAreImportedAsTheyWere) {
    TcbIRR irr(fixture.context);
    Fill(irr, -1000, 3, 400.25);
    irr.ExportFlows(Path("flows.csv"), irr.Data());
    EXPECT_EQ(Bytes(Path("flows.csv")), "Date,Amount\n"
                                        "2001-01-01,-1000\n"
                                        "2001-02-01,400.25\n"
                                        "2001-03-01,400.25\n"
                                        "2001-04-01,400.25\n");

    TcbIRR other(fixture.context);
    other.InitData(); // 48 periods from 15 March 2021
    auto form = other.Data();
    EXPECT_TRUE(other.ImportFlows(Path("flows.csv"), form));
    EXPECT_EQ(form.Get<double>(TcbIRR::PV), -1000);
    EXPECT_EQ(form.Get<std::int16_t>(TcbIRR::NumPmts), 4);
    EXPECT_EQ(form.Get<Date>(TcbIRR::StartDate).day, kJan2001);
    EXPECT_EQ(form.Series(), irr.Data().Series());

    // Dates of their own: the amounts come in at the grid's monthly dates, and the caller is
    // told the dates differ.
    std::ofstream(Path("own.csv")) << "2001-01-01,-1000\n2001-01-20,500\n2001-03-01,600\n";
    auto dated = other.Data();
    EXPECT_FALSE(other.ImportFlows(Path("own.csv"), dated));
    ASSERT_EQ(dated.Series().size(), 3u);
    EXPECT_EQ(dated.Series()[0].amount, 500);
    EXPECT_EQ(dated.Series()[0].date, dates::DMYToDayNumber(1, 2, 2001));

    // Dates a year apart: the payment period becomes yearly.
    std::ofstream(Path("yearly.csv")) << "2001-01-01,-1000\n2002-01-01,500\n2003-01-01,600\n";
    auto yearly = other.Data();
    EXPECT_TRUE(other.ImportFlows(Path("yearly.csv"), yearly));
    EXPECT_EQ(yearly.Get<framework::Choice>(TcbIRR::PYR).index, 9); // Annually
    EXPECT_EQ(yearly.Series()[1].date, dates::DMYToDayNumber(1, 1, 2003));

    // Amounts only: the start date stays.
    std::ofstream(Path("amounts.txt")) << "-700\n350\n350\n350\n";
    auto amounts = other.Data();
    EXPECT_TRUE(other.ImportFlows(Path("amounts.txt"), amounts));
    EXPECT_EQ(amounts.Get<Date>(TcbIRR::StartDate), other.Data().Get<Date>(TcbIRR::StartDate));
    EXPECT_EQ(amounts.Get<double>(TcbIRR::PV), -700);

    std::ofstream(Path("bad.txt")) << "-700\n350x\n";
    auto unchanged = other.Data();
    try {
        other.ImportFlows(Path("bad.txt"), unchanged);
        ADD_FAILURE() << "a bad line was taken";
    } catch (const Exception& bad) {
        EXPECT_EQ(bad.Message(), Path("bad.txt") + ", line 2: '350x' is not an amount");
    }
    EXPECT_EQ(unchanged, other.Data());
}

TEST_F(CashFlowTest, TheModifiedRateAndTheOtherRatesOfReturn) {
    TcbIRR irr(fixture.context);
    irr.InitData();
    cli::GiveArgument(irr, "Flows", "-100,230,-132");
    irr.Data().Set(TcbIRR::PYR, framework::Choice{9}); // Annually
    irr.Calculate();
    EXPECT_NEAR(static_cast<double>(irr.Data().Get<long double>(TcbIRR::IRR)), 10, 1e-9);
    // At 10 % both ways, the MIRR of these flows is 10 % as well (worked outside the program).
    EXPECT_NEAR(static_cast<double>(irr.Data().Get<long double>(TcbIRR::MIRR)), 10, 1e-9);
    EXPECT_EQ(irr.Data().Get<std::string>(TcbIRR::OtherRates), "Other rate of return: 20.000 %");
    EXPECT_NE(irr.CopyText().find("\r\nOther rate of return: 20.000 %\r\n"), std::string::npos);

    // One rate only: no such line.
    cli::GiveArgument(irr, "Flows", "-100,110");
    irr.Calculate();
    EXPECT_EQ(irr.Data().Get<std::string>(TcbIRR::OtherRates), "");

    // A file keeps the IRR alone: what it loads carries no MIRR of another calculation.
    irr.WriteDataFile(Path("one.irr"));
    cli::GiveArgument(irr, "Flows", "-100,230,-132");
    irr.Calculate();
    ASSERT_TRUE(irr.ReadDataFile(Path("one.irr")));
    EXPECT_EQ(irr.Data().Get<long double>(TcbIRR::MIRR), 0);
    EXPECT_EQ(irr.Data().Get<std::string>(TcbIRR::OtherRates), "");
}

TEST_F(CashFlowTest, TheModifiedRatesStartFromTheGlobalAnnualRate) {
    const auto rateOf = [](const TcbIRR& irr, TcbIRR::LocalDefault rate) {
        return std::get<float>(irr.Options().localDefaults.at(rate));
    };
    TcbIRR publishers(fixture.context);
    publishers.LoadOptions();
    publishers.OptionsLoaded();
    EXPECT_EQ(rateOf(publishers, TcbIRR::FinanceRate), 10);
    EXPECT_EQ(rateOf(publishers, TcbIRR::ReinvestRate), 10);

    framework::TbufGlobals globals;
    globals.SetPublisherValues();
    globals.SetValue(framework::GlobalSetting::AnnualRate, 7.5f);
    globals.SaveToRegistry(fixture.store);
    TcbIRR global(fixture.context);
    global.LoadOptions();
    global.OptionsLoaded();
    EXPECT_EQ(rateOf(global, TcbIRR::FinanceRate), 7.5f);
    EXPECT_EQ(rateOf(global, TcbIRR::ReinvestRate), 7.5f);

    // A rate the user has set stays.
    global.Options().localDefaults.at(TcbIRR::ReinvestRate) = 4.0f;
    global.SaveOptions();
    TcbIRR own(fixture.context);
    own.LoadOptions();
    own.OptionsLoaded();
    EXPECT_EQ(rateOf(own, TcbIRR::FinanceRate), 7.5f);
    EXPECT_EQ(rateOf(own, TcbIRR::ReinvestRate), 4.0f);
}

} // namespace
} // namespace quarvex::calculators
