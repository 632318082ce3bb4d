/*
 * Reads CSV records from a file through one 64 KiB buffer that Fill refills with fread, Peek looks
 * into and Get moves past. Next builds each record byte by byte from these calls, keeping line_
 * counted across calls so that every record knows the line it starts on. AppendCsvCell goes the
 * other way: it quotes a cell only when the cell needs quoting, and CsvCell does the same into a
 * fresh string.
 */
#include "cli/batch/CsvRecords.h"

namespace quarvex::cli::batch {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

} // namespace

CsvRecords::CsvRecords(std::FILE* file) : file_(file), buffer_(kBufferSize) {}

// Refills only once the buffer is used up; it is false when fread gives no more bytes, which Peek
// then reports as EOF.
bool CsvRecords::Fill() {
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    at_ = 0;
    return end_ > 0;
}

int CsvRecords::Peek() {
    if (at_ == end_ && !Fill()) {
        return EOF;
    }
    // The cast keeps bytes from 0x80 up positive, so none of them can be mistaken for EOF.
    return static_cast<unsigned char>(buffer_[at_]);
}

int CsvRecords::Get() {
    const int c = Peek();
    if (c != EOF) {
        ++at_;
    }
    return c;
}

std::optional<CsvRecords::Record> CsvRecords::Next() {
    if (!started_) {
        started_ = true;
        // A byte-order mark, EF BB BF, is no part of the first cell.
        if (Peek() == 0xEF && at_ + 3 <= end_ &&
            static_cast<unsigned char>(buffer_[at_ + 1]) == 0xBB &&
            static_cast<unsigned char>(buffer_[at_ + 2]) == 0xBF) {
            at_ += 3;
        }
    }
    // Blank lines, and a carriage return alone before any cell, are skipped. The line count still
    // grows at each LF, so later records report their true line.
    for (;;) {
        int c = Get();
        if (c == EOF) {
            return std::nullopt;
        }
        if (c == '\n') {
            ++line_;
            continue; // a blank line
        }
        if (c == '\r') {
            continue;
        }
        Record record;
        record.line = line_;
        std::string cell;
        bool quoted = false;    // inside quotes
        bool wasQuoted = false; // the cell began with a quote
        // Traced on a,"b,""c"""CRLF: the comma ends cell a. The quote then opens a quoted cell
        // that takes b and the comma, each doubled quote gives one quote, and the last quote
        // closes the cell. CRLF ends the record with the cells a and b,"c".
        for (;; c = Get()) {
            if (quoted) {
                if (c == EOF) {
                    record.fault =
                        "a quote opened on line " + std::to_string(record.line) + " is not closed";
                    record.cells.push_back(std::move(cell));
                    return record;
                }
                if (c == '"') {
                    if (Peek() == '"') {
                        Get();
                        cell += '"';
                        continue;
                    }
                    quoted = false;
                    // After the closing quote, the next byte is handled as if outside quotes: a
                    // comma or a line end closes the cell, and any other byte is added to it.
                    c = Get();
                } else {
                    if (c == '\n') {
                        ++line_;
                    }
                    cell += static_cast<char>(c);
                    continue;
                }
            }
            // Only a quote at the very start of a cell opens quoting. wasQuoted keeps a cell that
            // was quoted once from opening again, and a quote inside an unquoted cell is kept as
            // text.
            if (c == '"' && cell.empty() && !wasQuoted) {
                quoted = true;
                wasQuoted = true;
                continue;
            }
            if (c == ',') {
                record.cells.push_back(std::move(cell));
                cell.clear();
                wasQuoted = false;
                continue;
            }
            // A CR on its own ends the record just as CRLF does.
            if (c == '\r') {
                if (Peek() == '\n') {
                    Get();
                }
                c = '\n';
            }
            // At EOF the last cell still counts, so a final record without a line end is kept.
            if (c == '\n' || c == EOF) {
                if (c == '\n') {
                    ++line_;
                }
                record.cells.push_back(std::move(cell));
                return record;
            }
            cell += static_cast<char>(c);
        }
    }
}

std::string CsvCell(std::string_view text) {
    std::string cell;
    AppendCsvCell(cell, text);
    return cell;
}

void AppendCsvCell(std::string& out, std::string_view text) {
    // Leading or trailing blanks force quotes as well, and an empty text is written as an empty
    // cell. For example, say "hi" becomes "say ""hi""".
    const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

} // namespace quarvex::cli::batch
