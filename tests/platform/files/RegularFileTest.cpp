#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"

#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace quarvex {
namespace {

using testing::TempDirectory;

TEST(RegularFileTest, OpensARegularFileThatThenBlocksAsUsual) {
    TempDirectory folder;
    testing::WriteFileText(folder / "Last.Brk", "abc");
    const RegularFile file = OpenRegularFile(folder / "Last.Brk", O_RDONLY);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.status.st_size, 3);
    EXPECT_EQ(::fcntl(file.fd.Get(), F_GETFL) & O_NONBLOCK, 0);
    char bytes[4] = {};
    EXPECT_EQ(::read(file.fd.Get(), bytes, sizeof bytes), 3);
}

// A FIFO that nothing writes into, a folder, a socket: refused without waiting, and without
// an error number, so that the message can say what the file is.
TEST(RegularFileTest, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDirectory folder;
    testing::MakeFifo(folder / "fifo.fv");
    std::filesystem::create_directory(folder / "folder.fv");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder / "socket.fv").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"fifo.fv", "folder.fv", "socket.fv"}) {
        for (const int flags : {O_RDONLY, O_RDWR}) {
            EXPECT_TRUE(testing::TrueInChild([&] {
                const RegularFile file = OpenRegularFile(folder / name, flags);
                return !file.IsOpen() && file.notRegular && file.error == 0;
            })) << name;
        }
    }
    ::close(socket);
}

TEST(RegularFileTest, AMissingFileGivesTheSystemsErrorNumber) {
    TempDirectory folder;
    const RegularFile file = OpenRegularFile(folder / "none.fv", O_RDONLY);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.notRegular);
    EXPECT_EQ(file.error, ENOENT);
}

} // namespace
} // namespace quarvex
