// The net-worth file (.nwt) and prompts file (.nwp) against bytes laid out by hand, and the
// checks a net-worth file now has to pass.

#include "FileBytes.h"
#include "engines/business/calculator/TcbNetWorth.h"
#include "framework/codec/WholeFile.h"
#include "framework/store/RegIni.h"
#include "support/BufferFixture.h"
#include "support/RefusedFile.h"

#include <gtest/gtest.h>

#include <map>

namespace quarvex::engines {
namespace {

using testing::Bytes;
using testing::FileBytes;
using testing::kHeader;
using testing::kSlot;
using N = TcbNetWorth;

constexpr std::size_t kRecord = 1454; // the header and the 35 prompts of 41 bytes
// The record is 10776 bytes. The personal-asset amounts start at 10728 and hold six 8-byte
// amounts, so they end at 10728 + 48 = 10776, and cutting 8 bytes off the end loses the last
// amount.
constexpr std::size_t kFileSize = kRecord + 10776;

// The prompts as published, in the file's order: the liabilities, then the retirement, liquid,
// investment and personal assets.
const std::vector<std::pair<std::size_t, std::string_view>> kPromptsInFileOrder = {
    {N::CreditCards, "C&redit Cards Due?:"},
    {N::OtherCharges, "Other Charges &Due?:"},
    {N::ShortTermLoans, "Short Term Loans?:"},
    {N::TaxesPayable, "&Taxes Payable?:"},
    {N::OtherShortTerm, "Other Short Term Obli&gations?:"},
    {N::Mortgages, "Residential &Mortgages?:"},
    {N::InvestmentLoans, "&Investments Loans?:"},
    {N::PersonalAssetLoans, "Personal Asset Loa&ns?:"},
    {N::OtherLongTerm, "Other Long Term O&bligations?:"},
    {N::IRAs, "&IRAs"},
    {N::Keogh, "Keogh Accounts?:"},
    {N::Pensions, "Employer Pensions?:"},
    {N::ProfitSharing, "Profit Sharing Plans?:"},
    {N::OtherRetirement, "O&ther Retirement Assets?:"},
    {N::CashOnHand, "C&ash On Hand?:"},
    {N::Checking, "Chec&king Balance?:"},
    {N::Savings, "Savings Account?"},
    {N::ShortTermDeposits, "Short Term &Deposits?:"},
    {N::LifeInsurance, "Cash Value of Life Ins.?:"},
    {N::OtherLiquid, "Other Li&quid Assets?:"},
    {N::SavingsBonds, "US Sa&vings Bonds?:"},
    {N::TermDeposits, "Term Deposits?:"},
    {N::StocksBonds, "Stocks && Bonds?:"},
    {N::MutualFunds, "Mutual Funds?:"},
    {N::RealEstate, "Real Estate?:"},
    {N::LoansReceivable, "Loa&ns Receivable?:"},
    {N::MortgagesReceivable, "Mortgages Receivable?:"},
    {N::BusinessInterests, "Business Interests?:"},
    {N::OtherInvestment, "Other Invest&ment Assets?:"},
    {N::Residence, "P&rincipal Residence?:"},
    {N::VacationProperty, "Vacation Property?:"},
    {N::Furnishings, "Furnishin&gs?:"},
    {N::Art, "Art && Collectables?:"},
    {N::Automobiles, "Automobiles?:"},
    {N::OtherPersonal, "Other Personal Property?:"},
};

// One asset of 1000 in each group, a liability of 500: assets 4000, net worth 3500.
const std::vector<std::pair<std::size_t, double>> kAmounts = {
    {N::Checking, 1000}, {N::Keogh, 1000},    {N::TermDeposits, 1000},
    {N::Art, 1000},      {N::Mortgages, 500},
};

// Sets only the five amounts of kAmounts. Every other field keeps what InitData gave it, and the
// totals stay unworked until Calculate is called.
void Fill(TcbNetWorth& buffer) {
    for (const auto& [field, amount] : kAmounts) {
        buffer.Data().Set(field, amount);
    }
}

// Where a run of items of the record starts: its captions, then its amounts.
struct Run {
    // Offset from kRecord of the first item's caption, with the next captions at kSlot steps. The
    // gaps between runs leave 256 bytes per caption, e.g. 3328 − 1024 = 9 × 256 for the nine
    // liabilities.
    std::size_t captions;
    // Offset from kRecord of the first item's amount, with the rest 8 bytes apart. Each run's
    // amounts end where the next block begins, e.g. 3328 + 9 × 8 = 3400, the caption of Total
    // Assets.
    std::size_t amounts;
    std::vector<std::size_t> items;
};

// Builds, byte for byte, the .nwt that a buffer filled with kAmounts and calculated should write:
// the header, the 35 published prompts, then the record with its totals, the Total Assets pair and
// five runs of captions and amounts.
FileBytes NetWorthFile() {
    FileBytes file(kFileSize);
    file.Header("Net Worth");
    for (std::size_t i = 0; i < kPromptsInFileOrder.size(); ++i) {
        file.Text(kHeader + 41 * i, kPromptsInFileOrder[i].second);
    }
    // Keyed by field so the record's captions can be looked up by field, because the record lists
    // the groups in another order than the prompts.
    std::map<std::size_t, std::string_view> prompts(kPromptsInFileOrder.begin(),
                                                    kPromptsInFileOrder.end());
    // The record opens with four 256-byte text slots, caption and value in turn, ending at 1024
    // where the liability captions begin. The totals are stored as formatted text, not as numbers.
    file.Text(kRecord + 0, "Total Liabilities:");
    file.Text(kRecord + 256, "$500.00");
    file.Text(kRecord + 512, "Net Worth:");
    file.Text(kRecord + 768, "$3,500.00");
    // The Total Assets pair sits between the liability amounts, which end at 3400, and the liquid
    // captions at 3656 + 256 = 3912.
    file.Text(kRecord + 3400, "Total Assets:");
    file.Text(kRecord + 3656, "$4,000.00");
    // Nine, six, five, nine and six items make 35, one per prompt. In the record the liquid assets
    // come before the retirement ones, unlike in the prompts.
    const Run runs[] = {
        {1024,
         3328,
         {N::CreditCards, N::OtherCharges, N::ShortTermLoans, N::TaxesPayable, N::OtherShortTerm,
          N::Mortgages, N::InvestmentLoans, N::PersonalAssetLoans, N::OtherLongTerm}},
        {3912,
         5448,
         {N::CashOnHand, N::Checking, N::Savings, N::ShortTermDeposits, N::LifeInsurance,
          N::OtherLiquid}},
        {5496, 6776, {N::IRAs, N::Keogh, N::Pensions, N::ProfitSharing, N::OtherRetirement}},
        {6816,
         9120,
         {N::SavingsBonds, N::TermDeposits, N::StocksBonds, N::MutualFunds, N::RealEstate,
          N::LoansReceivable, N::MortgagesReceivable, N::BusinessInterests, N::OtherInvestment}},
        {9192,
         10728,
         {N::Residence, N::VacationProperty, N::Furnishings, N::Art, N::Automobiles,
          N::OtherPersonal}},
    };
    const std::map<std::size_t, double> amounts(kAmounts.begin(), kAmounts.end());
    for (const Run& run : runs) {
        for (std::size_t i = 0; i < run.items.size(); ++i) {
            // Each caption repeats the item's prompt text. A later test shows that on reading, the
            // names come from the prompts alone.
            file.Text(kRecord + run.captions + kSlot * i, prompts.at(run.items[i]));
            const auto amount = amounts.find(run.items[i]);
            file.Number(kRecord + run.amounts + 8 * i,
                        amount == amounts.end() ? 0.0 : amount->second);
        }
    }
    return file;
}

// BufferFixture supplies the context, a folder, the shown messages, a store and the application's
// data folder used below. PathOf joins a name onto fixture.folder.
struct NetWorthFiles : ::testing::Test {
    testing::BufferFixture fixture;
    std::string PathOf(std::string_view name) const {
        return (fixture.folder / std::string(name)).string();
    }
};

TEST_F(NetWorthFiles, TheFileLaysOutPromptsCaptionsTotalsAndAmounts) {
    TcbNetWorth filled(fixture.context);
    filled.InitData();
    Fill(filled);
    // Calculate must run before writing so that the totals, and the "$4,000.00" and "$3,500.00"
    // texts in the file, are filled in.
    filled.Calculate();
    EXPECT_EQ(filled.Data().Get<double>(N::TotalAssets), 4000);
    EXPECT_EQ(filled.Data().Get<double>(N::NetWorth), 3500);
    const Bytes expected = NetWorthFile().bytes;
    const std::string path = PathOf("statement.nwt");
    filled.WriteDataFile(path);
    ASSERT_EQ(codec::ReadWholeFile(path), expected);

    TcbNetWorth loaded(fixture.context);
    loaded.InitData();
    ASSERT_TRUE(loaded.ReadDataFile(path));
    // The totals are worked out again from the amounts.
    EXPECT_TRUE(loaded.Data() == filled.Data());
}

// The 41-byte prompt slots decide the items' names on reading. Index 14 in file order is
// CashOnHand and 15 is Checking, and offset 3912 is CashOnHand's caption in the record.
TEST_F(NetWorthFiles, ALoadedFileRenamesTheItemsFromItsPrompts) {
    FileBytes file = NetWorthFile();
    file.Text(kHeader + 41 * 14, "Wallet"); // the first liquid asset, in the prompts
    file.Text(kRecord + 3912, "Ignored");   // its caption in the record goes unread
    // A length byte beyond the 40 characters a prompt holds is held to 40.
    file.Raw(kHeader + 41 * 15, {200});
    // A slot is a length byte followed by 40 characters, so these 40 'x' fill Checking's slot
    // after its length byte of 200.
    for (std::size_t i = 1; i <= 40; ++i) {
        file.Raw(kHeader + 41 * 15 + i, {'x'});
    }
    const std::string path = PathOf("renamed.nwt");
    codec::WriteWholeFile(path, file.bytes);
    TcbNetWorth buffer(fixture.context);
    buffer.InitData();
    ASSERT_TRUE(buffer.ReadDataFile(path));
    EXPECT_EQ(buffer.Data().Prompt(N::CashOnHand), "Wallet");
    EXPECT_EQ(buffer.Data().Prompt(N::Checking), std::string(40, 'x'));
    // Renaming touches only the prompts: Checking's amount of 1000 is still read from the record.
    EXPECT_EQ(buffer.Data().Get<double>(N::Checking), 1000);
}

// A net-worth file must be one: its signature, version and size are checked like every other
// calculator's, and nothing changes when one of them is wrong.
TEST_F(NetWorthFiles, ADamagedFileIsRefused) {
    // One damaged variant of the net-worth file. The field is left empty unless the refusal must
    // name the caption of an out-of-range value.
    struct Case {
        const char* name;
        Bytes bytes;
        std::string_view field = {}; // of a value out of range
    };
    std::vector<Case> cases;
    FileBytes signature = NetWorthFile();
    signature.Text(0, "Budget");
    cases.push_back({"another signature", signature.bytes});
    Bytes version = NetWorthFile().bytes;
    // Byte 18 is the last byte of the 19-byte header.
    version[18] = 1;
    cases.push_back({"version 1.1", version});
    // Each case starts from a fresh NetWorthFile so that only one thing is wrong. Resizing to
    // kFileSize − 8 drops the last personal amount.
    Bytes shorter = NetWorthFile().bytes;
    shorter.resize(kFileSize - 8);
    cases.push_back({"the last amount cut off", shorter});
    Bytes longer = NetWorthFile().bytes;
    longer.push_back(0);
    cases.push_back({"a byte too many", longer});
    // The first kRecord bytes form a whole .nwp; read as a .nwt they are too short.
    Bytes promptsAlone = NetWorthFile().bytes;
    promptsAlone.resize(kRecord);
    cases.push_back({"the prompts file alone", promptsAlone});
    FileBytes huge = NetWorthFile();
    // Offset 3328 is the first liability amount, Credit Cards, so the refusal names its caption.
    huge.Number(kRecord + 3328, 5e12);
    cases.push_back({"an amount no field can show", huge.bytes, "Credit Cards Due?:"});
    for (const Case& c : cases) {
        const std::string path = PathOf("bad.nwt");
        codec::WriteWholeFile(path, c.bytes);
        TcbNetWorth buffer(fixture.context);
        buffer.InitData();
        // A value set before the read makes the record differ from InitData's, so the comparison
        // after a refusal shows that nothing was overwritten.
        buffer.Data().Set(N::CashOnHand, 12.0);
        const framework::DataRecord before = buffer.Data();
        SCOPED_TRACE(c.name);
        testing::ExpectFileRefused(
            fixture.messages, [&] { return buffer.ReadDataFile(path); }, path, c.field);
        EXPECT_TRUE(buffer.Data() == before);
    }
}

TEST_F(NetWorthFiles, ThePromptsFileIsTheFilesFirstPart) {
    TcbNetWorth buffer(fixture.context);
    buffer.InitData();
    buffer.Data().SetPrompt(N::Art, "Paintings?:");
    // Switching to prompt files changes the data file's extension and save description. What is
    // written is then only the first kRecord bytes.
    buffer.SetPromptFiles(true);
    EXPECT_EQ(buffer.DataFile()->extension, "nwp");
    EXPECT_EQ(buffer.DataFile()->saveDescription, "Net Worth Prompts(*.nwp)");
    const std::string path = PathOf("names.nwp");
    buffer.WriteDataFile(path);
    FileBytes expected = NetWorthFile();
    expected.bytes.resize(kRecord);
    // Index 32 in file order is Art, so only its 41-byte slot changes.
    expected.TextIn(kHeader + 41 * 32, 41, "Paintings?:");
    const Bytes written = codec::ReadWholeFile(path);
    ASSERT_EQ(written.size(), expected.bytes.size());
    // The bytes are compared one at a time so that a failure names the first offset that differs.
    for (std::size_t i = 0; i < written.size(); ++i) {
        ASSERT_EQ(written[i], expected.bytes[i]) << "byte " << i;
    }

    // Its header is not read back; the amounts stay as they are.
    FileBytes other = expected;
    other.Text(0, "anything");
    codec::WriteWholeFile(path, other.bytes);
    TcbNetWorth reader(fixture.context);
    reader.InitData();
    // An amount set beforehand shows that reading prompts leaves the amounts alone, while prompts
    // left unchanged, such as IRAs', come back as published.
    reader.Data().Set(N::Art, 50.0);
    reader.SetPromptFiles(true);
    ASSERT_TRUE(reader.ReadDataFile(path));
    EXPECT_EQ(reader.Data().Prompt(N::Art), "Paintings?:");
    EXPECT_EQ(reader.Data().Prompt(N::IRAs), "&IRAs");
    EXPECT_EQ(reader.Data().Get<double>(N::Art), 50.0);
    reader.SetPromptFiles(false);
    EXPECT_EQ(reader.DataFile()->extension, "nwt");
}

// OptionsLoaded reads the prompts file named by the PromptFile option, and an empty option means
// Prompts.Nwp in the default data folder. A file that cannot be read, broken or missing, leaves
// the published names and shows kPromptFileError once.
TEST_F(NetWorthFiles, TheWindowOpensWithThePromptsFileTheOptionsName) {
    TcbNetWorth saver(fixture.context);
    saver.InitData();
    saver.Data().SetPrompt(N::Automobiles, "Cars?:");
    const std::filesystem::path data = fixture.application.DefaultDataFolder();
    std::filesystem::create_directories(data);
    // The user's prompts file comes from a buffer with Automobiles renamed. broken.nwp is 100 zero
    // bytes, far short of the 1454 a prompts file takes.
    codec::WriteWholeFile(data / "Prompts.Nwp", saver.PromptFileBytes());
    codec::WriteWholeFile(fixture.folder / "broken.nwp", Bytes(100, 0));

    struct Case {
        std::string option;
        std::string automobiles;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"", "Cars?:", {}},
        {(fixture.folder / "broken.nwp").string(), "Automobiles?:", {N::kPromptFileError.data()}},
        {"missing.nwp", "Automobiles?:", {N::kPromptFileError.data()}},
    };
    for (const Case& c : cases) {
        TcbNetWorth buffer(fixture.context);
        buffer.InitData();
        buffer.Options().localDefaults[N::PromptFile] = c.option;
        fixture.messages.shown.clear();
        buffer.OptionsLoaded();
        EXPECT_EQ(buffer.Data().Prompt(N::Automobiles), c.automobiles) << c.option;
        EXPECT_EQ(fixture.messages.Texts(), c.messages) << c.option;
    }

    // Without a prompts file of the user's the published names stay, and nothing is said.
    std::filesystem::remove(data / "Prompts.Nwp");
    TcbNetWorth fresh(fixture.context);
    fresh.InitData();
    fixture.messages.shown.clear();
    fresh.OptionsLoaded();
    EXPECT_EQ(fresh.Data().Prompt(N::Automobiles), "Automobiles?:");
    EXPECT_TRUE(fixture.messages.shown.empty());
}

// SaveLast keys each amount by its published prompt, not the buffer's current one: Art was renamed
// to Paintings yet is found under "Art && Collectables?:".
TEST_F(NetWorthFiles, TheLastEntryIsKeptUnderThePublishedNames) {
    TcbNetWorth saved(fixture.context);
    saved.InitData();
    Fill(saved);
    saved.Data().SetPrompt(N::Art, "Paintings?:");
    saved.SaveLast();
    // The store must be pointed at the buffer's key before reading back.
    fixture.store.SetCurSubKey(saved.StoreKey());
    EXPECT_EQ(fixture.store.ReadReal("Art && Collectables?:", 0), 1000);
    TcbNetWorth reopened(fixture.context);
    reopened.InitData();
    ASSERT_TRUE(reopened.LoadLast());
    EXPECT_EQ(reopened.Data().Get<double>(N::Art), 1000);
    EXPECT_EQ(reopened.Data().Get<double>(N::Mortgages), 500);
}

} // namespace
} // namespace quarvex::engines
