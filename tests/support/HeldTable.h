#pragma once

#include "platform/dbase/Database.h"

#include <filesystem>
#include <string>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvex::testing {

// Another running program that has one table of a data folder open, as the database window of
// a second copy of Quarvex! keeps it, until the object goes. The child process opens the table
// (shared, as every program opens it) before the constructor returns.
class HeldTable {
public:
    HeldTable(const std::filesystem::path& folder, const std::string& fileName) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            int status = 0;
            try {
                dbase::Database database(folder);
                database.Open(fileName, dbase::TableSchema{});
                char done = 1;
                status = ::write(ready[1], &done, 1) == 1 ? 0 : 3;
                char wait = 0;
                (void)!::read(release[0], &wait, 1);
            } catch (...) {
                status = 3;
            }
            ::_exit(status);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char done = 0;
        held_ = ::read(ready[0], &done, 1) == 1;
        ::close(ready[0]);
    }
    ~HeldTable() {
        if (release_ >= 0) {
            ::close(release_); // the child's read ends: it closes the table and exits
        }
        if (child_ > 0) {
            int status = 0;
            ::waitpid(child_, &status, 0);
        }
    }
    HeldTable(const HeldTable&) = delete;
    HeldTable& operator=(const HeldTable&) = delete;

    // Whether the child has the table open.
    bool Held() const { return held_; }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool held_ = false;
};

} // namespace quarvex::testing
