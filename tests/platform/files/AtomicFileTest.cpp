#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"

#include "platform/AtomicFile.h"
#include "platform/Temporaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/file.h>
#include <sys/wait.h>

namespace quarvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileText;
using testing::TempDirectory;
using testing::WriteFileText;

void Replace(const fs::path& target, std::string_view text,
             const BeforeReplaceHook& beforeReplace = {}) {
    ReplaceFileAtomically(target, std::span<const char>(text.data(), text.size()),
                          MissingFolder::Fail, beforeReplace);
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Saving onto a symbolic link writes the file it points to and keeps the link, through a
// relative link, an absolute one and a chain of two; a link to a file not there yet creates it.
TEST(AtomicFileTest, WritesThroughSymbolicLinks) {
    TempDirectory folder;
    fs::create_directory(folder / "plans");
    WriteFileText(folder / "plans" / "real.fv", "old");
    fs::create_symlink("plans/real.fv", folder / "relative.fv");
    fs::create_symlink(folder / "plans" / "real.fv", folder / "absolute.fv");
    fs::create_symlink("relative.fv", folder / "chain.fv");
    fs::create_symlink("plans/later.fv", folder / "dangling.fv");
    for (const char* link : {"relative.fv", "absolute.fv", "chain.fv"}) {
        Replace(folder / link, link);
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
        EXPECT_EQ(ReadFileText(folder / "plans" / "real.fv"), link);
    }
    Replace(folder / "dangling.fv", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.fv"));
    EXPECT_EQ(ReadFileText(folder / "plans" / "later.fv"), "new");
    EXPECT_EQ(Names(folder / "plans"), (std::vector<std::string>{"later.fv", "real.fv"}));
}

// A FIFO or a folder under the name is the user's: the save is refused and it stays.
TEST(AtomicFileTest, RefusesToReplaceWhatIsNotARegularFile) {
    TempDirectory folder;
    testing::MakeFifo(folder / "fifo.fv");
    fs::create_directory(folder / "folder.fv");
    fs::create_symlink("fifo.fv", folder / "to-fifo.fv");
    for (const char* name : {"fifo.fv", "folder.fv", "to-fifo.fv"}) {
        try {
            Replace(folder / name, "text");
            ADD_FAILURE() << name << " was replaced";
        } catch (const EFileReplace& refused) {
            EXPECT_EQ(refused.FailedStep(), EFileReplace::Step::NotRegular) << name;
            EXPECT_EQ(refused.Message(), "Could not replace \"" + (folder / name).string() +
                                             "\": it is not a regular file");
        }
    }
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.fv"));
    EXPECT_TRUE(fs::is_directory(folder / "folder.fv"));
    EXPECT_EQ(Names(folder.Path()),
              (std::vector<std::string>{"fifo.fv", "folder.fv", "to-fifo.fv"}));
}

// A save killed before its rename leaves its temporary file; the next save into the folder
// removes it, and leaves what live writers hold and what is not a temporary of ours.
TEST(AtomicFileTest, TheNextSaveRemovesTheTemporariesOfKilledSaves) {
    TempDirectory folder;
    WriteFileText(folder / "plan.fv", "old");
    const pid_t killed = ::fork();
    if (killed == 0) {
        Replace(folder / "plan.fv", "new", [](const fs::path&) {
            ::_exit(9); // no clean-up of any kind, as with kill -9
        });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(killed, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    std::vector<std::string> left = Names(folder.Path());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(TemporaryOwner(left[0]), killed) << left[0];
    EXPECT_EQ(ReadFileText(folder / "plan.fv"), "old");

    const std::string gone = std::to_string(testing::GoneProcess());
    const std::string live = std::to_string(::getpid());
    const std::vector<std::string> kept = {
        ".plan.fv.tmp-" + live + "-a1B2c3", // a save of a running program
        ".held.fv.tmp-" + gone + "-a1B2c3", // locked: a writer elsewhere still has it
        ".plan.fv.tmp-" + gone + "-a1B2",   // not a name of ours
        "plan.fv.tmp-" + gone + "-a1B2c3",  ".plan.fv.tmp-" + gone,
    };
    for (const std::string& name : kept) {
        WriteFileText(folder / name, "part");
    }
    const int held = ::open((folder / kept[1]).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    WriteFileText(folder / (".other.fv.tmp-" + gone + "-zzzzzz"), "part");

    Replace(folder / "other.fv", "saved");
    std::vector<std::string> expected = kept;
    expected.push_back("other.fv");
    expected.push_back("plan.fv");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder.Path()), expected);
    ::close(held);
}

} // namespace
} // namespace quarvex
