#pragma once

#include "engines/business/calculator/TcbBusiness.h"
#include "engines/business/coNetWor.h"

#include <array>

namespace quarvex::engines {

// A net-worth statement: 26 assets in four groups and 9 liabilities in two, with the totals of
// each group, of the assets and liabilities, and the net worth. The user may rename the items;
// the names are kept in the calculator's files and in a prompts file of their own, which the
// window reads when it opens.
class TcbNetWorth : public TcbBusiness {
public:
    enum Field : std::size_t {
        // Liquid assets
        CashOnHand,
        Checking,
        Savings,
        ShortTermDeposits,
        LifeInsurance,
        OtherLiquid,
        // Retirement assets
        IRAs,
        Keogh,
        Pensions,
        ProfitSharing,
        OtherRetirement,
        // Investment assets
        SavingsBonds,
        TermDeposits,
        StocksBonds,
        MutualFunds,
        RealEstate,
        LoansReceivable,
        MortgagesReceivable,
        BusinessInterests,
        OtherInvestment,
        // Personal assets
        Residence,
        VacationProperty,
        Furnishings,
        Art,
        Automobiles,
        OtherPersonal,
        // Short-term liabilities
        CreditCards,
        OtherCharges,
        ShortTermLoans,
        TaxesPayable,
        OtherShortTerm,
        // Long-term liabilities
        Mortgages,
        InvestmentLoans,
        PersonalAssetLoans,
        OtherLongTerm,
        // Results
        LiquidTotal,
        RetirementTotal,
        InvestmentTotal,
        PersonalTotal,
        TotalAssets,
        ShortTermTotal,
        LongTermTotal,
        TotalLiabilities,
        NetWorth
    };
    enum LocalDefault : std::size_t { PromptFile };

    // An item's name holds at most this many characters.
    static constexpr std::size_t kPromptCapacity = 40;
    static constexpr std::string_view kDefaultPromptFile = "Prompts.Nwp";
    static constexpr std::string_view kPromptFileError =
        "Error Opening the Prompt File,Using Defaults";

    static const framework::CalculatorSpec& Definition();
    explicit TcbNetWorth(framework::BufferContext& context);

    // The first item of a group, and the field of its total.
    static std::size_t FirstItem(NetWorthGroup group);
    static std::size_t TotalOf(NetWorthGroup group);
    // The caption of a group's total in the printed report ("TOTAL LIQUID ASSETS").
    static std::string_view ReportTotalCaption(NetWorthGroup group);

    void Calculate() override;
    // The global settings hold no amounts: every item becomes 0.
    void UseGlobalDefaults() override;
    // An item's amount is kept under the name it has as published, so that renaming it (or
    // giving two items one name) loses or mixes nothing.
    std::string StoredName(std::size_t field) const override;
    // Reads the prompts file the options name ("Prompts.Nwp" in the data folder unless they
    // name another). One that cannot be read is reported and the published names stay; the
    // usual file missing is not an error.
    void OptionsLoaded() override;
    // The prompts file the options name, in the data folder unless the name has a folder.
    std::string PromptFilePath() const;

    // While set (the window shows its prompt pages), Save and Load take a prompts file rather
    // than a net-worth file.
    void SetPromptFiles(bool on) { promptFiles_ = on; }
    bool PromptFiles() const { return promptFiles_; }
    std::optional<FileKind> DataFile() const override;
    void WriteDataFile(const std::string& path) const override;
    bool ReadDataFile(const std::string& path) override;

    std::vector<std::uint8_t> FileBytes() const override;
    // The prompts file of the current names, and the names a prompts file holds (nothing for
    // one of another size).
    std::vector<std::uint8_t> PromptFileBytes() const;
    static std::optional<std::array<std::string, kNetWorthItems>>
    ReadPromptFile(std::span<const std::uint8_t> bytes);
    // Gives the items these names.
    void UsePrompts(const std::array<std::string, kNetWorthItems>& prompts);

    std::string CopyText() const override;
    // The statement as a schedule report, with the "Prepared For:" block when asked for.
    bool Print() const override;
    bool PrintsPreparedFor() const override { return true; }

protected:
    framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const override;

private:
    // Puts the totals of a record's items into its results.
    static void PutTotals(framework::DataRecord& record);

    coNetWor engine_;
    bool promptFiles_ = false;
};

} // namespace quarvex::engines
