/*
 * Checks the whole-file helpers inside a fresh temporary folder for each test. WriteWholeFile
 * saves bytes that ReadWholeFile must return unchanged. Every failure must surface as EFileAccess,
 * with a message that quotes the path. SetUp makes the folder with mkdtemp and TearDown removes it
 * with everything in it, so no test sees another test's files. Names lists the folder after a
 * write, so a test can require that only the target is present after a success or a failure. A
 * FIFO or a folder given as the target must be refused, and it must be neither waited on nor
 * replaced.
 */
#include "framework/codec/WholeFile.h"

#include "framework/codec/CodecErrors.h"
#include "support/SpecialFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace quarvex::codec {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern has to be a mutable string
        // passed through data(), and the six X's must stay at the end.
        std::string pattern = (fs::temp_directory_path() / "quarvex-codec-XXXXXX").string();
        // An ASSERT in SetUp ends the test when no folder could be made, so no test goes on to
        // write into an unset path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // remove_all also clears whatever a failing test left behind.
    void TearDown() override { fs::remove_all(folder_); }

    // The names in the folder, to see that no temporary file is left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // Sorting makes the comparison with an expected vector independent of the order in which
        // the directory is iterated.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(WholeFileTest, WritesAndReadsBackAFile) {
    const fs::path file = folder_ / "Last.Brk";
    // Zero bytes, including a trailing one, and 255 check that the content comes back as raw
    // bytes.
    const Bytes bytes = {0, 1, 2, 255, 0};
    WriteWholeFile(file, bytes);
    EXPECT_EQ(ReadWholeFile(file), bytes);
    // Only the written name may remain, so no temporary file was left beside it.
    EXPECT_EQ(Names(), std::vector<std::string>{"Last.Brk"});
}

// The first content is 1000 bytes and the second only 2, so reading back exactly {1, 2} shows the
// old file was fully replaced. The mode check requires the replacement to keep the 0640 set
// between the two writes.
TEST_F(WholeFileTest, ReplacesAnOldFileKeepingItsPermissions) {
    const fs::path file = folder_ / "loan.lcm";
    WriteWholeFile(file, Bytes(1000, 7));
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    WriteWholeFile(file, Bytes{1, 2});
    EXPECT_EQ(ReadWholeFile(file), (Bytes{1, 2}));
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // Masking with 0777 keeps only the permission bits and drops the file-type bits that st_mode
    // also carries.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"loan.lcm"});
}

TEST_F(WholeFileTest, WritesAnEmptyFile) {
    const fs::path file = folder_ / "empty.bin";
    WriteWholeFile(file, {});
    EXPECT_TRUE(ReadWholeFile(file).empty());
}

TEST_F(WholeFileTest, ReportsAFolderThatDoesNotExistAndLeavesNothing) {
    // The parent folder "missing" does not exist, so the save must fail and create nothing in
    // folder_.
    const fs::path file = folder_ / "missing" / "a.npv";
    try {
        WriteWholeFile(file, Bytes{1});
        ADD_FAILURE() << "no exception";
    } catch (const EFileAccess& error) {
        // find is used rather than equality, so the message may go on after the quoted path.
        EXPECT_NE(error.Message().find("Cannot save the file \"" + file.string() + "\""),
                  std::string::npos)
            << error.Message();
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(WholeFileTest, ReportsAFileThatCannotBeRead) {
    const fs::path missing = folder_ / "nothing.irr";
    try {
        ReadWholeFile(missing);
        ADD_FAILURE() << "no exception";
    } catch (const EFileAccess& error) {
        // For a read the whole message is fixed: the quoted path, then the system's error text,
        // then a final period.
        EXPECT_EQ(error.Message(),
                  "Cannot read the file \"" + missing.string() + "\": No such file or directory.");
    }
    // Reading a folder must also throw.
    EXPECT_THROW(ReadWholeFile(folder_), EFileAccess);
}

TEST_F(WholeFileTest, RefusesAFileLargerThanTheLimit) {
    const fs::path file = folder_ / "big.bin";
    WriteWholeFile(file, Bytes(100, 1));
    // The limit is inclusive: a 100-byte file passes with limit 100 and fails with 99. A limit of
    // 0 refuses this non-empty file.
    EXPECT_EQ(ReadWholeFile(file, 100).size(), 100u);
    EXPECT_THROW(ReadWholeFile(file, 99), EFileAccess);
    EXPECT_THROW(ReadWholeFile(file, 0), EFileAccess);
}

// A FIFO given as a data or last-entry file is refused at once, naming it: opening it to read
// would wait for a writer that never comes.
TEST_F(WholeFileTest, RefusesAFifoWithoutWaitingForIt) {
    const fs::path fifo = folder_ / "Last.bdg";
    quarvex::testing::MakeFifo(fifo);
    // The lambda returns true only for EFileAccess carrying the exact "not a regular file"
    // message. Any other exception type escapes it, and a read that returns normally gives false.
    EXPECT_TRUE(quarvex::testing::TrueInChild([&] {
        try {
            ReadWholeFile(fifo);
        } catch (const EFileAccess& refused) {
            return refused.Message() ==
                   "Cannot read the file \"" + fifo.string() + "\": it is not a regular file.";
        }
        return false;
    }));
    try {
        WriteWholeFile(fifo, Bytes{1});
        ADD_FAILURE() << "the FIFO was replaced";
    } catch (const EFileAccess& refused) {
        EXPECT_EQ(refused.Message(),
                  "Cannot save the file \"" + fifo.string() + "\": it is not a regular file.");
    }
    // The failed save must leave the FIFO in place, still a FIFO.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(WholeFileTest, RefusesToReplaceAFolder) {
    const fs::path inner = folder_ / "inner";
    fs::create_directory(inner);
    fs::path leftover = inner / "keep";
    // A file inside makes the folder non-empty, so replacing it would mean removing content.
    std::ofstream(leftover) << "x";
    EXPECT_THROW(WriteWholeFile(inner, Bytes{1}), EFileAccess);
    EXPECT_TRUE(fs::is_directory(inner));
    // The folder survives, and no temporary file appears beside it.
    EXPECT_EQ(Names(), std::vector<std::string>{"inner"});
}

} // namespace
} // namespace quarvex::codec
