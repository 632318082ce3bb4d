#include "amortization/database/TableIndexing.h"
#include "framework/masks/NumberConventions.h"
#include "framework/store/RegIni.h"
#include "shell/AboutFacts.h"
#include "shell/IndexingReports.h"
#include "shell/TipOfTheDay.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <set>

// The texts and the arithmetic of the tip of the day, the indexing dialog and the about box.
namespace quarvex::shell {
namespace {

TEST(TipOfTheDay, TwentyThreeTipsWalkedInACircle) {
    const auto& tips = BuiltInTips();
    ASSERT_EQ(tips.size(), 23u);
    EXPECT_EQ(tips[1], "'Undo' cancels all changes since the last press of the 'Calc' button?");
    EXPECT_EQ(tips[22], "Using a calculator's 'Copy' feature, you could paste the input and "
                        "results into your email program");
    EXPECT_EQ(std::set<std::string_view>(tips.begin(), tips.end()).size(), 23u);
    EXPECT_EQ(NextTipIndex(0, 23), 1u);
    EXPECT_EQ(NextTipIndex(21, 23), 22u);
    EXPECT_EQ(NextTipIndex(22, 23), 0u) << "after the last, the first";
    EXPECT_EQ(NextTipIndex(0, 0), 0u);
    for (const std::uint32_t random : {0u, 22u, 23u, 4294967295u}) {
        EXPECT_LT(FirstTipIndex(23, random), 23u) << random;
    }
    EXPECT_EQ(FirstTipIndex(23, 24), 1u);
}

TEST(TipOfTheDay, TheStartupChoiceIsTipsInTheProgramsKey) {
    quarvex::testing::TempDirectory folder;
    framework::RegIni store(folder / "settings.ini");
    EXPECT_TRUE(ReadShowTips(store)) << "shown until the user says otherwise";
    WriteShowTips(store, false);
    framework::RegIni reopened(folder / "settings.ini");
    EXPECT_FALSE(ReadShowTips(reopened));
    reopened.SetCurSubKey("Software\\Kelvarn Software\\Quarvex!");
    EXPECT_FALSE(reopened.ReadBoolean("Tips", true));
}

// The table layer's reports arrive as key codes: the 16-bit negative of the percentage.
TEST(IndexingReports, KeyCodesCarryTheNegativeOfThePercentage) {
    EXPECT_EQ(ProgressOfKeyCode(65436), 100);
    EXPECT_EQ(ProgressOfKeyCode(0), 0);
    EXPECT_EQ(ProgressOfKeyCode(65535), 1);
    EXPECT_EQ(ProgressOfKeyCode(65486), 50);
    EXPECT_EQ(ProgressOfKeyCode(13), std::nullopt) << "Enter is a key";
    EXPECT_EQ(ProgressOfKeyCode(1), std::nullopt);
    EXPECT_EQ(ProgressOfKeyCode(254), std::nullopt);
    // During the last step (base 84) the report of 100 % fills the bar.
    const int shown = amortization::database::ShownProgress(84, *ProgressOfKeyCode(65436));
    EXPECT_EQ(shown, 100);
    EXPECT_EQ(amortization::database::IndexingStatusText(shown),
              "Program setup. Creating indicies. 100% complete.");
}

TEST(AboutBox, TheMainWindowsTexts) {
    const AboutTexts about = MainWindowAboutTexts(64);
    EXPECT_EQ(about.productName, "Quarvex!, The Financial Calculator");
    EXPECT_EQ(about.version, "Version: 5.00a     05/02/2000     64-bit");
    EXPECT_EQ(about.comments, "    Helping to make your financial decisions easier.");
    ASSERT_EQ(about.moreInfo.size(), 11u);
    for (const std::string& line : about.moreInfo) {
        EXPECT_TRUE(line.starts_with("  ")) << line;
    }
    EXPECT_EQ(about.moreInfo[3], "  ");
    EXPECT_EQ(about.moreInfo[7], "  ");
    EXPECT_TRUE(about.moreInfo[9].starts_with("  Email: "));
    EXPECT_TRUE(about.moreInfo[10].starts_with("  Email: "));
}

TEST(AboutBox, DiskAndMemoryAsTheBoxCountsThem) {
    // A megabyte of the box is 1,024,000 bytes.
    EXPECT_EQ(FreeDiskText(1024000), "1 MB");
    EXPECT_EQ(FreeDiskText(2047999), "1 MB");
    EXPECT_EQ(FreeDiskText(2048000), "2 MB");
    EXPECT_EQ(FreeDiskText(1023999), "0 MB");
    EXPECT_EQ(FreeDiskText(1048576000ull * 500), "512000 MB");
    const masks::NumberConventions us;
    EXPECT_EQ(FreeMemoryText(1536ull * 1024 * 1024 + 1023, 8ull * 1024 * 1024 * 1024, us),
              "1,572,864 of 8,388,608 in KB");
    EXPECT_EQ(FreeMemoryText(1023, 2048, us), "0 of 2 in KB");

    const auto facts = ParseMemInfo("MemTotal:        8048256 kB\nMemFree:          123456 kB\n"
                                    "MemAvailable:    4024128 kB\nBuffers:  10 kB\n");
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->totalBytes, 8048256ull * 1024);
    EXPECT_EQ(facts->availableBytes, 4024128ull * 1024);
    EXPECT_FALSE(ParseMemInfo("MemTotal: 100 kB\nMemAvailableX: 5 kB\n"));
    EXPECT_FALSE(ParseMemInfo("MemTotal: lots\nMemAvailable: 5 kB\n"));
}

TEST(AboutBox, UserNameFromThePasswdComment) {
    EXPECT_EQ(UserNameFromGecos("John Smith,Room 4,555-0101,", "jsmith"), "John Smith");
    EXPECT_EQ(UserNameFromGecos(" Ann ", "ann"), "Ann");
    EXPECT_EQ(UserNameFromGecos(",,,", "bob"), "bob");
    EXPECT_EQ(UserNameFromGecos("", "root"), "root");
}

// The buttons of the designed window (298 wide, 62-wide buttons) land on their designed edges.
TEST(AboutBox, ButtonsCentredWithOrWithoutMore) {
    const AboutButtonLefts both = PlaceAboutButtons(298, 62, 62, true);
    EXPECT_EQ(kAboutButtonGap, 49);
    EXPECT_EQ(both.ok, 69);
    EXPECT_EQ(both.more, std::optional<int>(167));
    const AboutButtonLefts alone = PlaceAboutButtons(298, 62, 62, false);
    EXPECT_EQ(alone.ok, 118) << "149 - 31: centred";
    EXPECT_EQ(alone.more, std::nullopt);
    EXPECT_EQ(PlaceAboutButtons(401, 75, 81, true).more, std::optional<int>(249 - 40));
}

} // namespace
} // namespace quarvex::shell
