/*
 * Defines the net-worth calculator: 35 money items, each with its published name and help topic,
 * followed by 9 money results, which PutTotals fills from coNetWor. When promptFiles_ is set, Save
 * and Load read and write the items' names in a prompts file instead of a net-worth file. After
 * the options load, the names are taken from the prompts file the options point to. The static
 * tables kTotals and kReportTotals map each group's enum value to its total field and its report
 * caption.
 */
#include "engines/business/calculator/TcbNetWorth.h"

#include "calculators/FieldKit.h"
#include "engines/business/calculator/BusinessHelp.h"
#include "framework/codec/CodecErrors.h"
#include "framework/codec/WholeFile.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/settings/FileDialogRules.h"
#include "platform/Messages.h"

#include <filesystem>

namespace quarvex::engines {

namespace {

using framework::DataRecord;
using framework::FieldRole;
using N = TcbNetWorth;

// An item's field name and its published prompt, in which '&' marks the accelerator key and '&&'
// gives a literal '&'.
struct Item {
    std::string_view control;
    std::string_view prompt;
};

// The items as published, group after group.
constexpr std::array<Item, kNetWorthItems> kItems = {{
    {"oedCashOnHand", "C&ash On Hand?:"},
    {"oedChecking", "Chec&king Balance?:"},
    {"oedSavings", "Savings Account?"},
    {"oedShortTermDeposits", "Short Term &Deposits?:"},
    {"oedLifeInsurance", "Cash Value of Life Ins.?:"},
    {"oedOtherLiquid", "Other Li&quid Assets?:"},
    {"oedIRAs", "&IRAs"},
    {"oedKeogh", "Keogh Accounts?:"},
    {"oedPensions", "Employer Pensions?:"},
    {"oedProfitSharing", "Profit Sharing Plans?:"},
    {"oedOtherRetirement", "O&ther Retirement Assets?:"},
    {"oedSavingsBonds", "US Sa&vings Bonds?:"},
    {"oedTermDeposits", "Term Deposits?:"},
    {"oedStocksBonds", "Stocks && Bonds?:"},
    {"oedMutualFunds", "Mutual Funds?:"},
    {"oedRealEstate", "Real Estate?:"},
    {"oedLoansReceivable", "Loa&ns Receivable?:"},
    {"oedMortgagesReceivable", "Mortgages Receivable?:"},
    {"oedBusinessInterests", "Business Interests?:"},
    {"oedOtherInvestment", "Other Invest&ment Assets?:"},
    {"oedResidence", "P&rincipal Residence?:"},
    {"oedVacationProperty", "Vacation Property?:"},
    {"oedFurnishings", "Furnishin&gs?:"},
    {"oedArt", "Art && Collectables?:"},
    {"oedAutomobiles", "Automobiles?:"},
    {"oedOtherPersonal", "Other Personal Property?:"},
    {"oedCreditCards", "C&redit Cards Due?:"},
    {"oedOtherCharges", "Other Charges &Due?:"},
    {"oedShortTermLoans", "Short Term Loans?:"},
    {"oedTaxesPayable", "&Taxes Payable?:"},
    {"oedOtherShortTerm", "Other Short Term Obli&gations?:"},
    {"oedMortgages", "Residential &Mortgages?:"},
    {"oedInvestmentLoans", "&Investments Loans?:"},
    {"oedPersonalAssetLoans", "Personal Asset Loa&ns?:"},
    {"oedOtherLongTerm", "Other Long Term O&bligations?:"},
}};

// The field of each group's total, indexed by group. These fields are not contiguous, because
// TotalAssets lies between PersonalTotal and ShortTermTotal, so the group index cannot simply be
// added to LiquidTotal.
constexpr std::array<std::size_t, kNetWorthGroups> kTotals = {
    N::LiquidTotal,   N::RetirementTotal, N::InvestmentTotal,
    N::PersonalTotal, N::ShortTermTotal,  N::LongTermTotal};

constexpr std::array<std::string_view, kNetWorthGroups> kReportTotals = {
    "TOTAL LIQUID ASSETS",   "TOTAL RETIREMENT ASSETS",      "TOTAL INVESTMENT ASSETS",
    "TOTAL PERSONAL ASSETS", "TOTAL SHORT TERM LIABILITIES", "TOTAL LONG TERM LIABILITIES"};

// CreditCards is the first liability, so every item before it gets the assets help topic and the
// rest get the liabilities topic.
int HelpOf(std::size_t item) {
    return item < N::CreditCards ? help::kNetWorthAssets : help::kNetWorthLiabilities;
}

// The array has NetWorth + 1 = 44 fields: 35 items, then 9 results. The results list must follow
// the enum order from LiquidTotal (35) to NetWorth (35 + 8 = 43).
std::array<framework::FieldSpec, N::NetWorth + 1> MakeFields() {
    using calculators::kit::Money;
    std::array<framework::FieldSpec, N::NetWorth + 1> fields;
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        fields[i] = Money(kItems[i].control, kItems[i].prompt, HelpOf(i));
    }
    const std::pair<std::string_view, std::string_view> results[] = {
        {"oedLiquidTotal", "Total Liquid Assets:"},
        {"oedRetirementTotal", "Total Retirement Assets:"},
        {"oedInvestmentTotal", "Total Investment Assets:"},
        {"oedPersonalTotal", "Total Personal Assets:"},
        {"oedTotalAssets", "Total Assets:"},
        {"oedShortTermTotal", "Total Short Term Liabilities:"},
        {"oedLongTermTotal", "Total Long Term Liabilities:"},
        {"oedTotalLiabilities", "Total Liabilities:"},
        {"oedNetWorth", "Net Worth:"},
    };
    for (std::size_t r = 0; r < std::size(results); ++r) {
        fields[N::LiquidTotal + r] =
            Money(results[r].first, results[r].second, help::kNetWorth, FieldRole::Result);
    }
    return fields;
}

} // namespace

// Both the fields and the spec are function-local statics, so the spec can refer to the fields for
// as long as the program runs.
const framework::CalculatorSpec& TcbNetWorth::Definition() {
    static const auto fields = MakeFields();
    static const framework::LocalDefaultSpec locals[] = {
        calculators::kit::PromptFileOption("oedDefaultPromptFile", help::kNetWorthPrompts,
                                           {"Net Worth Prompts(*.nwp)", "nwp"}),
    };
    static const framework::CalculatorSpec spec = {
        .stem = "networth",
        .name = "Net Worth Calculator",
        .helpTopic = help::kNetWorth,
        .fields = fields,
        .localDefaults = locals,
        .globalDefaults = {},
        .rows = {},
        .needsOwnWindow = true,
    };
    return spec;
}

// The empty last-entry name makes TcbBusiness leave last-entry saving and loading to
// TcbRecordFile.
TcbNetWorth::TcbNetWorth(framework::BufferContext& context)
    : TcbBusiness(Definition(), context,
                  {{"Net Worth (*.nwt)", "Net Worth (*.nwt)", "nwt"}, std::string()}) {}

// Sums the sizes of the groups before this one. If the first two groups hold 6 and 5 items, the
// third group starts at field 11, SavingsBonds.
std::size_t TcbNetWorth::FirstItem(NetWorthGroup group) {
    std::size_t first = 0;
    for (std::size_t g = 0; g < static_cast<std::size_t>(group); ++g) {
        first += kNetWorthGroupSizes[g];
    }
    return first;
}

std::size_t TcbNetWorth::TotalOf(NetWorthGroup group) {
    return kTotals[static_cast<std::size_t>(group)];
}

std::string_view TcbNetWorth::ReportTotalCaption(NetWorthGroup group) {
    return kReportTotals[static_cast<std::size_t>(group)];
}

// Being static, this works on any record, not only Data(). It copies the 35 amounts, runs a local
// coNetWor, and writes each group total through kTotals, followed by the totals of assets and
// liabilities and the net worth.
void TcbNetWorth::PutTotals(DataRecord& record) {
    std::array<double, kNetWorthItems> amounts{};
    for (std::size_t i = 0; i < kNetWorthItems; ++i) {
        amounts[i] = record.Get<double>(i);
    }
    coNetWor engine;
    engine.Calculate(amounts);
    for (std::size_t g = 0; g < kNetWorthGroups; ++g) {
        record.Set(kTotals[g], engine.GroupTotal(static_cast<NetWorthGroup>(g)));
    }
    record.Set(TotalAssets, engine.TotalAssets);
    record.Set(TotalLiabilities, engine.TotalLiabilities);
    record.Set(NetWorth, engine.NetWorth);
}

void TcbNetWorth::Calculate() {
    PutTotals(Data());
}

// Only the items are cleared. The results keep their values until Calculate runs.
void TcbNetWorth::UseGlobalDefaults() {
    for (std::size_t i = 0; i < kNetWorthItems; ++i) {
        Data().Set(i, 0.0);
    }
}

std::string TcbNetWorth::StoredName(std::size_t field) const {
    return std::string(Spec().fields[field].prompt);
}

// An empty option means the default prompts file.
std::string TcbNetWorth::PromptFilePath() const {
    const std::string& named = std::get<std::string>(Options().localDefaults.at(PromptFile));
    return framework::InFolderUnlessNamed(named.empty() ? kDefaultPromptFile : named,
                                          Context().application.DefaultDataFolder());
}

// The existence check applies only to the default file. A file named in the options that is
// missing is read anyway and reported like any other unreadable file. An Exception thrown while
// reading, or a file of the wrong size, leads to the same message.
void TcbNetWorth::OptionsLoaded() {
    const bool named = !std::get<std::string>(Options().localDefaults.at(PromptFile)).empty();
    const std::string path = PromptFilePath();
    std::error_code error;
    if (!named && !std::filesystem::exists(path, error)) {
        return; // no prompts saved yet: the published names
    }
    std::optional<std::array<std::string, kNetWorthItems>> prompts;
    try {
        prompts = ReadPromptFile(codec::ReadWholeFile(path));
    } catch (const Exception&) {
    }
    if (!prompts) {
        Context().messages.Show(std::string(kPromptFileError), MessageIcon::Information,
                                MessageButtons::Ok);
        return;
    }
    UsePrompts(*prompts);
}

void TcbNetWorth::UsePrompts(const std::array<std::string, kNetWorthItems>& prompts) {
    for (std::size_t i = 0; i < kNetWorthItems; ++i) {
        Data().SetPrompt(i, prompts[i]);
    }
}

// In prompts mode, Save is offered the path from PromptFilePath.
std::optional<framework::CalcBuffer::FileKind> TcbNetWorth::DataFile() const {
    if (promptFiles_) {
        // Save offers the file the window reads its names from when it opens.
        return FileKind{"Net Worth Prompts(*.nwp)", "Net Worth Prompts(*.nwp)", "nwp",
                        PromptFilePath()};
    }
    return TcbBusiness::DataFile();
}

void TcbNetWorth::WriteDataFile(const std::string& path) const {
    if (promptFiles_) {
        codec::WriteWholeFile(path, PromptFileBytes());
        return;
    }
    TcbBusiness::WriteDataFile(path);
}

// A wrong-size prompts file is turned into EDamagedFile, so it goes through ParseDataFile's
// handling like any other damaged file. If nothing is parsed, no names change and the result is
// false.
bool TcbNetWorth::ReadDataFile(const std::string& path) {
    if (!promptFiles_) {
        return TcbBusiness::ReadDataFile(path);
    }
    const auto prompts = framework::ParseDataFile(Context(), path, framework::FileUse::Chosen,
                                                  [](std::span<const std::uint8_t> bytes) {
                                                      auto read = ReadPromptFile(bytes);
                                                      if (!read) {
                                                          throw codec::EDamagedFile();
                                                      }
                                                      return *read;
                                                  });
    if (!prompts) {
        return false;
    }
    UsePrompts(*prompts);
    return true;
}

} // namespace quarvex::engines
