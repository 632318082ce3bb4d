#pragma once

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvex::testing {

// A FIFO at `path` (nothing writes into it: opening it to read would wait for ever).
inline void MakeFifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make a FIFO");
    }
}

// Runs `work` in a child process that is stopped should it still wait after 20 seconds, so
// that a read that waits for ever fails its test instead of hanging the run. True when the
// child returned from `work` with true; false when `work` returned false, threw, or waited.
template <typename Work> bool TrueInChild(Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        bool result = false;
        try {
            result = work();
        } catch (...) {
        }
        ::_exit(result ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A process number that is no one's: a child that has ended and been waited for.
inline pid_t GoneProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace quarvex::testing
