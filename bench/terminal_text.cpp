// Goal: everything the command line prints passes its control-character check at no more than
// 1.5 times the cost of a bare loop that checks every byte and writes the text in one piece:
// the daily 40-year schedule's CSV (about 3 MB) must not notice it.
#include "CompareToBare.h"

#include "cli/TerminalText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <streambuf>
#include <string>

namespace {

// A sink that keeps only the count of what it was given, so that the write itself costs nothing.
class CountingSink : public std::streambuf {
public:
    std::size_t written = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        written += static_cast<std::size_t>(count);
        return count;
    }
    int_type overflow(int_type c) override {
        ++written;
        return c;
    }
};

// Rows as the schedule's CSV has them: numbers, dates and commas, a line feed each.
std::string ScheduleLikeText() {
    std::string text;
    char row[256];
    for (int i = 0; i < 14600; ++i) {
        const int length = std::snprintf(
            row, sizeof row, "%d,%d/%02d,2024-%02d-%02d,%d,1234.56,789.01,445.55,98765.43,0,0\n", i,
            i / 365 + 1, i % 12 + 1, i % 12 + 1, i % 28 + 1, i);
        text.append(row, static_cast<std::size_t>(length));
    }
    return text;
}

void EscapedOutputAgainstABareScan(benchmark::State& state) {
    const std::string text = ScheduleLikeText();
    CountingSink sink;
    std::ostream target(&sink);
    const auto program = [&] {
        quarvex::cli::TerminalSafeStream stream(target);
        stream << text;
        return sink.written;
    };
    const auto bare = [&] {
        std::size_t controls = 0;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            controls +=
                (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F || byte == 0xC2;
        }
        sink.sputn(text.data(), static_cast<std::streamsize>(text.size()));
        return sink.written + controls;
    };
    quarvex::bench::CompareToBare(state, 20, program, bare);
    state.SetBytesProcessed(state.iterations() * 20 * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(EscapedOutputAgainstABareScan)->Unit(benchmark::kMillisecond);

} // namespace
