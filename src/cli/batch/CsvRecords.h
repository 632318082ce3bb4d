#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// CSV as spreadsheets write it (RFC 4180): records of cells between commas, a cell in double
// quotes holding commas, line ends and doubled quotes; line ends LF or CRLF. A UTF-8 byte-order
// mark before the first record is skipped.
namespace quarvex::cli::batch {

class CsvRecords {
public:
    // Reads from `file`, which stays open and is the caller's.
    explicit CsvRecords(std::FILE* file);

    struct Record {
        std::vector<std::string> cells;
        // The line the record starts on, from 1.
        std::size_t line = 0;
        // Why the record cannot be read (a quote left open at the end of the input); its cells
        // are then what could be read.
        std::string fault;
    };

    // The next record; nothing at the end of the input. Blank lines are skipped.
    std::optional<Record> Next();

private:
    // The next byte, or EOF; Peek leaves it to be read.
    int Get();
    int Peek();
    bool Fill();

    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::size_t line_ = 1;
    bool started_ = false;
};

// A cell as CSV writes it: in double quotes (quotes doubled) when it holds a comma, a quote or
// a line end, or begins or ends with a blank; as it is otherwise.
std::string CsvCell(std::string_view text);
// The same cell appended to `out`.
void AppendCsvCell(std::string& out, std::string_view text);

} // namespace quarvex::cli::batch
