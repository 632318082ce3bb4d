#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// A batch's progress on one line of a terminal, redrawn in place a few times a second: the
// cases done, how many a second, and, while the input's size is known, the time left.
namespace quarvex::cli::batch {

class Progress {
public:
    // Draws on `terminal`; `inputSize` is the input's size in bytes when it is a file.
    Progress(std::ostream& terminal, std::optional<std::uintmax_t> inputSize);

    // `cases` done so far, `inputRead` bytes of the input read for them.
    void Update(std::uint64_t cases, std::uintmax_t inputRead);
    // The last figures, and the line ended.
    void Finish(std::uint64_t cases);

    // The line shown for the figures, e.g. "12,000 cases  4,100/s  0:02 left".
    static std::string Line(std::uint64_t cases, double seconds,
                            std::optional<double> fractionDone);

private:
    void Draw(std::uint64_t cases, std::uintmax_t inputRead);

    std::ostream& terminal_;
    std::optional<std::uintmax_t> inputSize_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
    std::size_t lastWidth_ = 0;
};

} // namespace quarvex::cli::batch
