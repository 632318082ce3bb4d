#include "cli/batch/Progress.h"

#include <cmath>

namespace quarvex::cli::batch {

namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

// 1234567 as "1,234,567".
std::string Grouped(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string Duration(double seconds) {
    const auto whole = static_cast<std::uint64_t>(std::llround(seconds));
    const std::uint64_t hours = whole / 3600;
    const std::uint64_t minutes = whole / 60 % 60;
    const std::uint64_t rest = whole % 60;
    std::string text = hours > 0 ? std::to_string(hours) + ":" : "";
    text += (hours > 0 && minutes < 10 ? "0" : "") + std::to_string(minutes) + ":";
    text += (rest < 10 ? "0" : "") + std::to_string(rest);
    return text;
}

} // namespace

Progress::Progress(std::ostream& terminal, std::optional<std::uintmax_t> inputSize)
    : terminal_(terminal), inputSize_(inputSize), start_(std::chrono::steady_clock::now()),
      lastDrawn_(start_) {}

std::string Progress::Line(std::uint64_t cases, double seconds,
                           std::optional<double> fractionDone) {
    std::string line = Grouped(cases) + (cases == 1 ? " case" : " cases");
    if (seconds > 0) {
        line += "  " + Grouped(static_cast<std::uint64_t>(std::llround(cases / seconds))) + "/s";
    }
    if (fractionDone && *fractionDone > 0 && *fractionDone < 1 && seconds > 0) {
        line += "  " + Duration(seconds * (1 - *fractionDone) / *fractionDone) + " left";
    }
    return line;
}

void Progress::Draw(std::uint64_t cases, std::uintmax_t inputRead) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::optional<double> fraction;
    if (inputSize_ && *inputSize_ > 0) {
        fraction = static_cast<double>(inputRead) / static_cast<double>(*inputSize_);
    }
    const std::string line = Line(cases, seconds, fraction);
    // Blanks over what a longer line before left.
    const std::size_t width = line.size();
    terminal_ << '\r' << line << std::string(lastWidth_ > width ? lastWidth_ - width : 0, ' ');
    terminal_.flush();
    lastWidth_ = width;
    lastDrawn_ = now;
}

void Progress::Update(std::uint64_t cases, std::uintmax_t inputRead) {
    if (std::chrono::steady_clock::now() - lastDrawn_ >= kRedrawEvery) {
        Draw(cases, inputRead);
    }
}

void Progress::Finish(std::uint64_t cases) {
    Draw(cases, inputSize_.value_or(0));
    terminal_ << '\n';
    terminal_.flush();
}

} // namespace quarvex::cli::batch
