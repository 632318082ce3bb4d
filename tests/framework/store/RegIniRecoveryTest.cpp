/*
 * Tests how RegIni copes with a settings file that is damaged, replaced or cannot be written. A
 * damaged file, whether found on opening or on a later read, is renamed aside to a .corrupt name
 * that does not overwrite an earlier one. A notice naming both files is given once, and the store
 * carries on empty. Writes create a temporary file before replacing the real one, beside a .lock
 * file. A failed write keeps the change pending in memory for the next write, and a batch ended by
 * an exception keeps its changes until Flush. A leading byte-order mark is accepted, and a FIFO in
 * the file's place is refused with an ERegIni message.
 */
#include "framework/store/ERegIni.h"
#include "framework/store/RegIni.h"

#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarvex::framework {
namespace {

using quarvex::testing::ReadFileText;
using quarvex::testing::TempDirectory;
using quarvex::testing::WriteFileText;

constexpr const char* kRoot = "Software\\Kelvarn Software\\Quarvex!";

class RegIniRecovery : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_ / "settings.ini"; }

    // A valid file holding a few values, written by the store itself.
    std::string WriteGoodFile() {
        RegIni store(File());
        store.SetCurSubKey(kRoot);
        RegIni::Batch batch(store);
        store.WriteText("Prepared By:", "Jane Doe");
        store.WriteReal("Annual &Rate? (%):", 7.5);
        store.WriteInteger("Run times", 12);
        batch.Commit();
        // Returns the file's text, so tests can damage a copy whose good form is known.
        return ReadFileText(File());
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // Sorting makes comparisons independent of directory iteration order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Opens the damaged file and checks the common outcome: kept aside under asideName with its
    // bytes, a notice once, an empty store that saves normally again.
    void ExpectRecovered(const std::string& damaged, const std::string& asideName) {
        RegIni store(File());
        store.SetCurSubKey(kRoot);
        auto notice = store.TakeRecoveryNotice();
        ASSERT_TRUE(notice.has_value()) << "no notice for a damaged file";
        EXPECT_NE(notice->find(File().string()), std::string::npos) << *notice;
        EXPECT_NE(notice->find(asideName), std::string::npos) << *notice;
        // TakeRecoveryNotice clears the notice, so a second call returns nothing.
        EXPECT_FALSE(store.TakeRecoveryNotice().has_value()) << "the notice came twice";

        EXPECT_EQ(ReadFileText(dir_ / asideName), damaged);
        // The damaged file is moved aside, not copied, so its path stays absent until the next
        // write.
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_EQ(store.ReadText("Prepared By:", "empty"), "empty");

        // This write recreates the file. A fresh store on it reads the value and gets no notice,
        // so the damage was reported only once.
        store.WriteInteger("Run times", 1);
        RegIni reopened(File());
        reopened.SetCurSubKey(kRoot);
        EXPECT_EQ(reopened.ReadInteger("Run times", 0), 1);
        EXPECT_FALSE(reopened.TakeRecoveryNotice().has_value());
    }

    TempDirectory dir_;
};

TEST_F(RegIniRecovery, ASyntaxErrorIsSetAsideReportedOnceAndTheStoreStartsEmpty) {
    std::string damaged = WriteGoodFile();
    // The ten characters "= real 7.5" become "= real 7,5", which the parser cannot read as a real.
    damaged.replace(damaged.find("= real 7.5"), 10, "= real 7,5");
    WriteFileText(File(), damaged);
    ExpectRecovered(damaged, "settings.ini.corrupt");
}

TEST_F(RegIniRecovery, ATruncatedFileIsDetectedAndAnEarlierCopyIsNotOverwritten) {
    const std::string good = WriteGoodFile();
    WriteFileText(dir_ / "settings.ini.corrupt", "an earlier damaged file");
    const std::string cut = good.substr(0, good.size() / 2);
    WriteFileText(File(), cut);
    // Since settings.ini.corrupt is taken, the next name tried is settings.ini.2.corrupt.
    ExpectRecovered(cut, "settings.ini.2.corrupt");
    EXPECT_EQ(ReadFileText(dir_ / "settings.ini.corrupt"), "an earlier damaged file");
}

TEST_F(RegIniRecovery, EveryCutOfAGoodFileIsCaught) {
    const std::string good = WriteGoodFile();
    // Every prefix one byte short or more must parse as an error, so no cut can pass as a smaller
    // valid file.
    for (std::size_t length = 0; length < good.size(); ++length) {
        auto parsed = ParseRegText(good.substr(0, length));
        EXPECT_TRUE(std::holds_alternative<RegTextError>(parsed)) << "cut at " << length;
    }
}

TEST_F(RegIniRecovery, TextThatIsNotUtf8IsDamage) {
    std::string damaged = WriteGoodFile();
    // Replaces the name with bytes that are not valid UTF-8, which makes the file damaged even
    // though its layout is intact.
    damaged.replace(damaged.find("Jane"), 4, "J\xe4ne");
    WriteFileText(File(), damaged);
    ExpectRecovered(damaged, "settings.ini.corrupt");
}

TEST_F(RegIniRecovery, DamageDoneByAnotherProgramWhileRunningIsNoticedOnTheNextRead) {
    WriteGoodFile();
    RegIni store(File());
    store.SetCurSubKey(kRoot);
    EXPECT_EQ(store.ReadText("Prepared By:", ""), "Jane Doe");
    // Another writer replaces the file after it was read. The next read rechecks the file, sets it
    // aside and falls back to the default.
    WriteFileText(File(), "garbage\n");
    EXPECT_EQ(store.ReadText("Prepared By:", "empty"), "empty");
    EXPECT_TRUE(store.TakeRecoveryNotice().has_value());
    EXPECT_EQ(ReadFileText(dir_ / "settings.ini.corrupt"), "garbage\n");
}

TEST_F(RegIniRecovery, AnInterruptedWriteLeavesTheOldFileAndRetriesLater) {
    const std::string before = WriteGoodFile();
    bool interrupt = true;
    RegIniOptions options;
    // The hook runs once the temporary file exists and before it replaces the real one. Throwing
    // there stands in for an interruption at that moment.
    options.beforeReplace = [&interrupt](const std::filesystem::path& temporary) {
        EXPECT_TRUE(std::filesystem::exists(temporary));
        if (interrupt) {
            throw std::runtime_error("power cut");
        }
    };
    RegIni store(File(), options);
    store.SetCurSubKey(kRoot);
    EXPECT_THROW(store.WriteText("Prepared By:", "John Roe"), std::runtime_error);

    EXPECT_EQ(ReadFileText(File()), before);
    // After the failure, the temporary file is removed and only the file and its lock remain.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}))
        << "the temporary file was left behind";
    EXPECT_EQ(store.ReadText("Prepared By:", ""), "John Roe") << "the change is kept pending";
    EXPECT_TRUE(store.HasPendingChanges());

    interrupt = false;
    // This write retries the pending change together with the new one, so both reach the file.
    store.WriteInteger("Run times", 13);
    RegIni reopened(File());
    reopened.SetCurSubKey(kRoot);
    EXPECT_EQ(reopened.ReadText("Prepared By:", ""), "John Roe");
    EXPECT_EQ(reopened.ReadInteger("Run times", 0), 13);
}

TEST_F(RegIniRecovery, AnUnwritableFolderRaisesAClearErrorAndKeepsTheValuesInMemory) {
    WriteFileText(dir_ / "not a folder", "a file where the folder should be");
    // The parent of this path is a file, so writing fails with an ERegIni whose message names the
    // path and the system's reason.
    RegIni store(dir_ / "not a folder" / "settings.ini");
    store.SetCurSubKey(kRoot);
    try {
        store.WriteText("Prepared By:", "Jane Doe");
        FAIL() << "no exception";
    } catch (const ERegIni& error) {
        EXPECT_NE(error.Message().find("not a folder"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("Not a directory"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(store.ReadText("Prepared By:", ""), "Jane Doe");
    // The file that blocks the folder is left untouched.
    EXPECT_EQ(ReadFileText(dir_ / "not a folder"), "a file where the folder should be");
}

TEST_F(RegIniRecovery, ABatchLeftByAnExceptionKeepsItsChangesForTheNextWrite) {
    WriteGoodFile();
    RegIni store(File());
    store.SetCurSubKey(kRoot);
    try {
        // The batch is destroyed by the exception without Commit. Its change is not written but
        // stays pending until Flush.
        RegIni::Batch batch(store);
        store.WriteInteger("Run times", 99);
        throw std::runtime_error("calculation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(store.HasPendingChanges());
    store.Flush();
    RegIni reopened(File());
    reopened.SetCurSubKey(kRoot);
    EXPECT_EQ(reopened.ReadInteger("Run times", 0), 99);
}

// A file saved by an editor that begins UTF-8 with a byte-order mark is a sound file: every
// value is read, nothing is set aside, and the next write keeps them.
TEST_F(RegIniRecovery, AByteOrderMarkAtTheStartIsNotDamage) {
    // The same good content, preceded by the UTF-8 byte-order mark.
    WriteFileText(File(), "\xEF\xBB\xBF" + WriteGoodFile());
    RegIni store(File());
    store.SetCurSubKey(kRoot);
    EXPECT_FALSE(store.TakeRecoveryNotice().has_value());
    EXPECT_EQ(store.ReadText("Prepared By:", ""), "Jane Doe");
    EXPECT_EQ(store.ReadReal("Annual &Rate? (%):", 0), 7.5);
    store.WriteInteger("Run times", 13);
    // The write goes through without setting anything aside: only the file and its lock are
    // present.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
    RegIni reopened(File());
    reopened.SetCurSubKey(kRoot);
    EXPECT_EQ(reopened.ReadText("Prepared By:", ""), "Jane Doe");
    EXPECT_EQ(reopened.ReadInteger("Run times", 0), 13);
}

// A FIFO in the settings file's place is refused at once with a message that names it; it is
// neither waited on nor replaced.
TEST_F(RegIniRecovery, AFifoInsteadOfTheFileIsNamedWithoutWaiting) {
    quarvex::testing::MakeFifo(File());
    // The lambda returns true only if opening throws ERegIni with exactly this message; any other
    // outcome returns false.
    EXPECT_TRUE(quarvex::testing::TrueInChild([&] {
        try {
            RegIni store(File());
        } catch (const ERegIni& refused) {
            return refused.Message() == "The settings could not be read from \"" + File().string() +
                                            "\": it is not a regular file.";
        }
        return false;
    }));
    // The FIFO is still in place, so it was refused rather than replaced.
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
}

} // namespace
} // namespace quarvex::framework
