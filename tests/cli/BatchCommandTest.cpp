#include "catalog/Catalog.h"
#include "cli/CliRun.h"
#include "cli/Json.h"
#include "cli/batch/Progress.h"
#include "support/CalculatorQuestions.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quarvex::cli {
namespace {

using testing::ReadFileText;
using testing::TempDirectory;

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The cells of a CSV line, a quoted cell unquoted.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// The value under `column` of a CSV output's line.
std::string Cell(const std::string& header, const std::string& line, const std::string& column) {
    const auto names = Cells(header);
    const auto cells = Cells(line);
    const auto at = std::find(names.begin(), names.end(), column);
    if (at == names.end() || cells.size() != names.size()) {
        return "<no " + column + " in: " + line + ">";
    }
    return cells[static_cast<std::size_t>(at - names.begin())];
}

// The JSON value of `name` at the top of an object's text: {"a": 1, "fields": {...}} gives
// {...} for "fields". Strings are skipped whole, so braces inside them do not count.
std::string Member(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\": ";
    std::size_t at = json.find(key);
    if (at == std::string::npos) {
        return "<no " + name + ">";
    }
    at += key.size();
    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) {
                return json.substr(at, i - at);
            }
            if (--depth == 0) {
                return json.substr(at, i + 1 - at);
            }
        } else if (c == ',' && depth == 0) {
            return json.substr(at, i - at);
        }
    }
    return json.substr(at);
}

// What a single run prints on stderr for its refusal, as a batch's error column carries it.
std::string RefusalOf(const CliRun& run) {
    std::string text = run.err;
    if (text.rfind("quarvex-calc: ", 0) == 0) {
        text.erase(0, std::string("quarvex-calc: ").size());
    }
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// The payment of a level-payment loan, by the closed form, to the cent.
double ClosedFormPayment(double amount, int months, double annualPercent) {
    const double rate = annualPercent / 1200;
    return std::round(amount * rate / (1 - std::pow(1 + rate, -months)) * 100) / 100;
}

// The names of an object's own members, in order (not those of the objects inside it).
std::vector<std::string> MemberNames(const std::string& json) {
    std::vector<std::string> names;
    int depth = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const std::size_t start = i + 1;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                i += json[i] == '\\' ? 1 : 0;
            }
            if (depth == 1 && json.compare(i + 1, 1, ":") == 0) {
                names.push_back(json.substr(start, i - start));
            }
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return names;
}

// A JSON Lines case of NAME=VALUE arguments, each value as a text; a name given again takes
// the later value in the first one's place. The arguments a single run is given for it, in
// the same order.
std::pair<std::string, std::vector<std::string>> JsonCase(const std::vector<std::string>& given) {
    std::vector<std::pair<std::string, std::string>> members;
    for (const std::string& argument : given) {
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto same = std::find_if(members.begin(), members.end(),
                                       [&](const auto& member) { return member.first == name; });
        if (same != members.end()) {
            same->second = argument.substr(equals + 1);
        } else {
            members.emplace_back(name, argument.substr(equals + 1));
        }
    }
    std::string line = "{";
    std::vector<std::string> arguments;
    for (const auto& [name, value] : members) {
        line += (line.size() > 1 ? ", " : "") + JsonString(name) + ": " + JsonString(value);
        arguments.push_back(name + "=" + value);
    }
    return {line + "}\n", arguments};
}

TEST(BatchCommand, EveryCalculatorGivesWhatItsSingleRunGives) {
    // Each calculator's question with a known answer, and the same question made to fail: line
    // by line the same fields, results and refusals as `STEM ... --json`, to the last digit;
    // the standard output written as the input is, JSON Lines.
    TempDirectory dir;
    for (const calculators::CalculatorEntry& entry : calculators::Calculators()) {
        const std::string stem(entry.Spec().stem);
        SCOPED_TRACE(stem);
        const auto found = testing::CalculatorQuestions().find(stem);
        ASSERT_NE(found, testing::CalculatorQuestions().end());
        std::vector<std::string> options = {"--today=2024-01-15"};
        std::vector<std::string> question;
        for (const std::string& argument : found->second.arguments) {
            (argument.rfind("--", 0) == 0 ? options : question).push_back(argument);
        }
        std::vector<std::string> failing = question;
        failing.insert(failing.end(), found->second.failing.begin(), found->second.failing.end());
        const auto asked = JsonCase(question);
        const auto failed = JsonCase(failing);
        WriteText(dir / "cases.jsonl", asked.first + failed.first);
        std::vector<std::string> batchArguments = {
            "batch", stem, "--input", (dir / "cases.jsonl").string(), "--output", "-", "--quiet"};
        batchArguments.push_back(options.back());
        const CliRun batch = RunCli(batchArguments);
        const auto lines = Lines(batch.out);
        ASSERT_EQ(lines.size(), 2u) << batch.out << batch.err;
        EXPECT_EQ(batch.code, found->second.failing.empty() ? 0 : 3) << batch.err;
        for (std::size_t i = 0; i < 2; ++i) {
            std::vector<std::string> single = {stem};
            const auto& arguments = i == 0 ? asked.second : failed.second;
            single.insert(single.end(), arguments.begin(), arguments.end());
            single.push_back("--json");
            single.push_back(options.back());
            const CliRun run = RunCli(single);
            const std::string& line = lines[i];
            EXPECT_EQ(Member(line, "id"), std::to_string(i + 1));
            if (run.code != 0) {
                EXPECT_EQ(Member(line, "status"), "\"error\"");
                EXPECT_EQ(Member(line, "error"), JsonString(RefusalOf(run))) << line;
                continue;
            }
            EXPECT_EQ(Member(line, "status"), "\"ok\"") << line;
            const auto names = MemberNames(line);
            ASSERT_GE(names.size(), 4u) << line;
            for (std::size_t n = 3; n < names.size(); ++n) { // after id, status and error
                if (names[n] == "aprError") {
                    continue; // the batch's own: why a line has no APR
                }
                EXPECT_EQ(Member(line, names[n]), Member(run.out, names[n])) << names[n];
            }
        }
    }
}

TEST(BatchCommand, ALoanWithRowEditsGivesItsSingleRunsFiguresAndRows) {
    TempDirectory dir;
    WriteText(dir / "loans.csv", "id,PV,NumPmts,Rate,Pmt,OrgDate,FirstPmtDate,Row.12.Pmt\n"
                                 "A-1,200000,360,6.5,0,2024-03-01,2024-04-01,\n"
                                 "A-2,150000,180,5.25,0,2024-03-01,2024-04-01,5000\n");
    const CliRun batch = RunCli({"batch", "amort", "--input", (dir / "loans.csv").string(),
                                 "--output", (dir / "out.jsonl").string(), "--rows",
                                 (dir / "rows.csv").string(), "--today=2024-02-01", "--quiet"});
    ASSERT_EQ(batch.code, 0) << batch.err;
    const auto lines = Lines(ReadFileText(dir / "out.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::vector<std::string>> singles = {
        {"amort", "PV=200000", "NumPmts=360", "Rate=6.5", "Pmt=0", "OrgDate=2024-03-01",
         "FirstPmtDate=2024-04-01", "--today=2024-02-01"},
        {"amort", "PV=150000", "NumPmts=180", "Rate=5.25", "Pmt=0", "OrgDate=2024-03-01",
         "FirstPmtDate=2024-04-01", "Row.12.Pmt=5000", "--today=2024-02-01"},
    };
    std::string expectedRows;
    for (std::size_t i = 0; i < singles.size(); ++i) {
        auto json = singles[i];
        json.push_back("--json");
        const CliRun single = RunCli(json);
        ASSERT_EQ(single.code, 0) << single.err;
        EXPECT_EQ(Member(lines[i], "fields"), Member(single.out, "fields"));
        EXPECT_EQ(Member(lines[i], "results"), Member(single.out, "results"));
        EXPECT_EQ(Member(lines[i], "apr"), Member(single.out, "apr"));
        auto csv = singles[i];
        csv.push_back("--csv");
        const CliRun rows = RunCli(csv);
        ASSERT_EQ(rows.code, 0) << rows.err;
        const auto rowLines = Lines(rows.out);
        if (i == 0) {
            expectedRows = "id," + rowLines.at(0) + "\n";
        }
        for (std::size_t r = 1; r < rowLines.size(); ++r) {
            expectedRows += (i == 0 ? "A-1," : "A-2,") + rowLines[r] + "\n";
        }
    }
    EXPECT_EQ(ReadFileText(dir / "rows.csv"), expectedRows);
    // The first loan's payment by the closed form: 200 000 at 6.5 % over 360 months.
    EXPECT_NE(Member(lines[0], "fields").find("\"Pmt\": 1264.14"), std::string::npos) << lines[0];
}

TEST(BatchCommand, ABadLineFailsAloneInItsPlace) {
    TempDirectory dir;
    WriteText(dir / "loans.csv", "PV,NumPmts,Rate,Pmt\n"
                                 "10000,36,10,0\n"
                                 "ten thousand,36,10,0\n"
                                 "10000,36,10,0,99\n"
                                 "10000,0,10,0\n"
                                 "25000,60,7.5,0\n");
    const CliRun batch = RunCli({"batch", "loan", "--input", (dir / "loans.csv").string(),
                                 "--output", (dir / "out.csv").string(), "--quiet"});
    EXPECT_EQ(batch.code, 3);
    EXPECT_NE(batch.err.find("3 of 5 cases failed"), std::string::npos) << batch.err;
    const auto lines = Lines(ReadFileText(dir / "out.csv"));
    ASSERT_EQ(lines.size(), 6u);
    const std::string& header = lines[0];
    // In the input's order, each called by its line's number.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(Cell(header, lines[i], "id"), std::to_string(i + 1));
    }
    EXPECT_EQ(Cell(header, lines[1], "status"), "ok");
    EXPECT_EQ(Cell(header, lines[5], "status"), "ok");
    // 10 000 at 10 % over 36 months, and 25 000 at 7.5 % over 60, by the closed form.
    EXPECT_EQ(std::stod(Cell(header, lines[1], "Pmt")), ClosedFormPayment(10000, 36, 10));
    EXPECT_EQ(std::stod(Cell(header, lines[5], "Pmt")), ClosedFormPayment(25000, 60, 7.5));
    // The refusals are those of a single run with the same values.
    const CliRun badNumber = RunCli({"loan", "PV=ten thousand", "NumPmts=36", "Rate=10", "Pmt=0"});
    const CliRun noTerm = RunCli({"loan", "PV=10000", "NumPmts=0", "Rate=10", "Pmt=0"});
    ASSERT_NE(badNumber.code, 0);
    ASSERT_NE(noTerm.code, 0);
    EXPECT_EQ(Cell(header, lines[2], "status"), "error");
    EXPECT_EQ(Cell(header, lines[2], "error"), RefusalOf(badNumber));
    EXPECT_EQ(Cell(header, lines[3], "error"), "line 4 has 5 cells under a header of 4");
    EXPECT_EQ(Cell(header, lines[4], "error"), RefusalOf(noTerm));
    EXPECT_EQ(Cell(header, lines[4], "Pmt"), "") << "a failed case shows no figures";
}

TEST(BatchCommand, AnEmptyInputWritesNoCase) {
    TempDirectory dir;
    WriteText(dir / "empty.csv", "");
    WriteText(dir / "empty.jsonl", "");
    const CliRun csv = RunCli({"batch", "loan", "--input", (dir / "empty.csv").string(), "--output",
                               (dir / "out.csv").string(), "--quiet"});
    EXPECT_EQ(csv.code, 0) << csv.err;
    const auto lines = Lines(ReadFileText(dir / "out.csv"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("id,PV,", 0), 0u) << lines[0];
    const CliRun json = RunCli({"batch", "loan", "--input", (dir / "empty.jsonl").string(),
                                "--output", (dir / "out.jsonl").string(), "--quiet"});
    EXPECT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(ReadFileText(dir / "out.jsonl"), "");
}

TEST(BatchCommand, AnUnknownNameInTheHeaderStopsBeforeAnyWork) {
    TempDirectory dir;
    WriteText(dir / "loans.csv", "id,PV,Bogus,Rate\n1,10000,3,10\n");
    WriteText(dir / "out.csv", "the results of yesterday\n");
    const CliRun run = RunCli({"batch", "loan", "--input", (dir / "loans.csv").string(), "--output",
                               (dir / "out.csv").string(), "--quiet"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("column 3"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("'Bogus'"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileText(dir / "out.csv"), "the results of yesterday\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file is left";
}

TEST(BatchCommand, TheNumberOfJobsDoesNotChangeTheOutput) {
    TempDirectory dir;
    std::string input = "id,PV,NumPmts,Rate,Pmt,OrgDate,FirstPmtDate\n";
    for (int i = 1; i <= 300; ++i) {
        input += "L" + std::to_string(i) + "," + std::to_string(20000 + 977 * i) + "," +
                 std::to_string(12 + i % 5 * 60) + "," + std::to_string(3 + i % 7) + "." +
                 std::to_string(i % 100) + ",0,2024-01-15,2024-02-15\n";
        if (i % 50 == 0) {
            input += "bad" + std::to_string(i) + ",1,0,0,0,,\n"; // refused: no term
        }
    }
    WriteText(dir / "loans.csv", input);
    std::vector<std::pair<std::string, std::string>> outputs;
    for (const char* jobs : {"1", "2", "5"}) {
        const std::string out = (dir / (std::string("out") + jobs + ".csv")).string();
        const std::string rows = (dir / (std::string("rows") + jobs + ".csv")).string();
        const CliRun run =
            RunCli({"batch", "amort", "--input", (dir / "loans.csv").string(), "--output", out,
                    "--rows", rows, "--jobs", jobs, "--today=2024-01-01", "--quiet"});
        EXPECT_EQ(run.code, 3) << run.err;
        outputs.emplace_back(ReadFileText(out), ReadFileText(rows));
    }
    EXPECT_EQ(Lines(outputs[0].first).size(), 307u);
    EXPECT_GT(Lines(outputs[0].second).size(), 300u * 12);
    for (std::size_t i = 1; i < outputs.size(); ++i) {
        EXPECT_TRUE(outputs[i].first == outputs[0].first) << "the results differ with jobs";
        EXPECT_TRUE(outputs[i].second == outputs[0].second) << "the rows differ with jobs";
    }
}

TEST(BatchCommand, WritesIntoAPipeWithoutPuttingAFileInItsPlace) {
    // A named pipe (or /dev/null) as the output is written to, not replaced by a file.
    TempDirectory dir;
    const std::filesystem::path pipe = dir / "results";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteText(dir / "loans.csv", "PV,NumPmts,Rate,Pmt\n10000,36,10,0\n");
    const CliRun run = RunCli({"batch", "loan", "--input", (dir / "loans.csv").string(), "--output",
                               pipe.string(), "--quiet"});
    EXPECT_EQ(run.code, 0) << run.err;
    struct stat status {};
    ASSERT_EQ(::stat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    char text[4096];
    const ssize_t got = ::read(reader, text, sizeof text);
    ::close(reader);
    ASSERT_GT(got, 0);
    EXPECT_EQ(Lines(std::string(text, static_cast<std::size_t>(got))).size(), 2u);
}

TEST(BatchCommand, ProgressShowsTheCasesTheirRateAndTheTimeLeft) {
    struct Case {
        std::uint64_t cases;
        double seconds;
        std::optional<double> done;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, std::nullopt, "0 cases"},
        {1, 0.5, std::nullopt, "1 case  2/s"},
        // A quarter read in 10 s: three quarters more take 30 s.
        {1234567, 10, 0.25, "1,234,567 cases  123,457/s  0:30 left"},
        {12000, 3600, 0.5, "12,000 cases  3/s  1:00:00 left"},
        {500, 2, 1.0, "500 cases  250/s"}, // all read: nothing left to guess
    };
    for (const Case& c : cases) {
        EXPECT_EQ(batch::Progress::Line(c.cases, c.seconds, c.done), c.line);
    }
    TempDirectory dir;
    WriteText(dir / "loans.csv", "PV,NumPmts,Rate,Pmt\n10000,36,10,0\n20000,48,9,0\n");
    const CliRun run = RunCli({"batch", "loan", "--input", (dir / "loans.csv").string(), "--output",
                               (dir / "out.csv").string(), "--progress"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err.rfind("\r2 cases", 0), 0u) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_EQ(RunCli({"batch", "loan", "--input", (dir / "loans.csv").string(), "--output",
                      (dir / "out.csv").string(), "--quiet"})
                  .err,
              "");
}

// A stream that counts the lines written to it and keeps nothing.
class LineCounter : public std::streambuf {
public:
    std::size_t lines = 0;

protected:
    int_type overflow(int_type c) override {
        lines += c == '\n' ? 1 : 0;
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        lines += static_cast<std::size_t>(std::count(text, text + size, '\n'));
        return size;
    }
};

struct ChildRun {
    int status = 0;
    long peakKilobytes = 0;
};

// A batch of `cases` lines fed through a pipe, in a child process of its own so that its peak
// memory is its own: every thousandth line a loan calculated, the others refused for a cell too
// many (a cheap case that goes through the reading, ordering and writing all the same).
ChildRun BatchInAChild(std::size_t cases) {
    const pid_t child = ::fork();
    if (child == 0) {
        int ends[2];
        if (::pipe(ends) != 0 || ::dup2(ends[0], STDIN_FILENO) < 0) {
            ::_exit(5);
        }
        ::close(ends[0]);
        std::thread writer([&] {
            std::FILE* out = ::fdopen(ends[1], "w");
            std::fputs("id,PV,NumPmts,Rate,Pmt\n", out);
            for (std::size_t i = 1; i <= cases; ++i) {
                std::fprintf(out, i % 1000 == 0 ? "%zu,%zu,36,10,0\n" : "%zu,%zu,36,10,0,0\n", i,
                             10000 + i % 1000);
            }
            std::fclose(out);
        });
        LineCounter counter;
        std::ostream out(&counter);
        std::ostringstream err;
        const int code = RunQuarvexCalc(
            {"batch", "loan", "--input", "-", "--output", "-", "--jobs", "2", "--quiet"}, out, err,
            [](const std::string&) { return std::nullopt; });
        writer.join();
        ::_exit(code == 3 && counter.lines == cases + 1 ? 0 : 4);
    }
    ChildRun run;
    rusage usage{};
    ::wait4(child, &run.status, 0, &usage);
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

TEST(BatchCommand, AMillionLinesStreamInTheMemoryOfAThousand) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory aside: no peak to compare";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer keeps freed memory aside: no peak to compare";
#endif
#endif
    const ChildRun small = BatchInAChild(1000);
    const ChildRun large = BatchInAChild(1000000);
    ASSERT_TRUE(WIFEXITED(small.status) && WEXITSTATUS(small.status) == 0) << small.status;
    ASSERT_TRUE(WIFEXITED(large.status) && WEXITSTATUS(large.status) == 0) << large.status;
    // Holding the million lines' results would take well over 100 MB.
    EXPECT_LT(large.peakKilobytes - small.peakKilobytes, 16 * 1024)
        << small.peakKilobytes << " KB for 1 000 lines, " << large.peakKilobytes
        << " KB for 1 000 000";
}

} // namespace
} // namespace quarvex::cli
