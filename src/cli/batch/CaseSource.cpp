/*
 * Turns the batch input into cases one at a time, each a list of names with their texts, plus an
 * id. For CSV the constructor reads the header and fixes one InputName for each column, and
 * refuses the whole batch for a header it cannot use; in JSON Lines each line brings its own
 * names. NameOf reads each distinct name once against the vocabulary and keeps the result, a
 * target or a fault, so later cases share it. Next reads in the format fixed at construction and
 * returns nothing when the input ends.
 */
#include "cli/batch/CaseSource.h"

#include "framework/buffer/CalcBuffer.h"
#include "framework/text/SameName.h"

namespace quarvex::cli::batch {

namespace {

constexpr std::string_view kIdName = "id";

} // namespace

CaseSource::CaseSource(std::FILE* input, Format format, const Vocabulary& names)
    : format_(format), vocabulary_(names) {
    if (format == Format::JsonLines) {
        lines_ = std::make_unique<TextLines>(input);
        return;
    }
    csv_ = std::make_unique<CsvRecords>(input);
    const auto header = csv_->Next();
    if (!header) {
        return; // an empty input: no cases
    }
    if (!header->fault.empty()) {
        throw framework::EBadArgument("the header cannot be read: " + header->fault);
    }
    // columns_ gets one entry for each header cell, nullptr for the id's column, so a record's
    // cell i lines up with columns_[i].
    for (std::size_t column = 0; column < header->cells.size(); ++column) {
        const std::string& name = header->cells[column];
        if (framework::SameName(name, kIdName)) {
            if (idColumn_) {
                throw framework::EBadArgument("the header names the id twice");
            }
            idColumn_ = column;
            columns_.push_back(nullptr);
            continue;
        }
        // In the header a name that cannot be read stops the batch; in JSON Lines it only faults
        // the cases that use it.
        const InputName* read = NameOf(name);
        if (!read->fault.empty()) {
            throw framework::EBadArgument("the header's column " + std::to_string(column + 1) +
                                          ": " + read->fault);
        }
        // Duplicates are found by the cached InputName, so the same text given twice is refused.
        for (const InputName* earlier : columns_) {
            if (earlier == read) {
                throw framework::EBadArgument("the header names " + name + " twice");
            }
        }
        columns_.push_back(read);
    }
}

// A name ReadName refuses is cached with its message as the fault, so every later use gives the
// same error without reading it again.
const InputName* CaseSource::NameOf(const std::string& name) {
    if (const auto known = byName_.find(name); known != byName_.end()) {
        return known->second;
    }
    InputName& read = names_.emplace_back();
    try {
        read.target = ReadName(vocabulary_, name);
    } catch (const framework::EBadArgument& bad) {
        read.fault = bad.Message();
    }
    byName_.emplace(name, &read);
    return &read;
}

std::optional<InputCase> CaseSource::Next() {
    return format_ == Format::Csv ? NextCsv() : NextJson();
}

std::optional<InputCase> CaseSource::NextCsv() {
    if (!csv_) {
        return std::nullopt;
    }
    auto record = csv_->Next();
    if (!record) {
        return std::nullopt;
    }
    InputCase next;
    // Without an id column, or with an empty id cell, a case is named by its line number, marked
    // true as a JSON number id is.
    next.id = {std::to_string(record->line), true};
    next.fault = std::move(record->fault);
    // Too many cells fault the case, but the cells under the header are still taken; too few
    // simply leave the rest of the names out.
    if (record->cells.size() > columns_.size()) {
        next.fault = "line " + std::to_string(record->line) + " has " +
                     std::to_string(record->cells.size()) + " cells under a header of " +
                     std::to_string(columns_.size());
    }
    for (std::size_t column = 0; column < record->cells.size() && column < columns_.size();
         ++column) {
        std::string& cell = record->cells[column];
        if (idColumn_ && column == *idColumn_) {
            if (!cell.empty()) {
                next.id = {std::move(cell), false};
            }
        } else if (!cell.empty()) {
            // An empty cell gives no value, so that name is not given for this case.
            next.values.emplace_back(columns_[column], std::move(cell));
        }
    }
    return next;
}

std::optional<InputCase> CaseSource::NextJson() {
    for (;;) {
        auto line = lines_->Next();
        if (!line) {
            return std::nullopt;
        }
        // Only spaces and tabs make a line blank.
        if (line->second.find_first_not_of(" \t") == std::string::npos) {
            continue; // a blank line is no case
        }
        InputCase next;
        next.id = {std::to_string(line->first), true};
        ParsedJsonLine parsed = ParseJsonLine(line->second);
        if (!parsed.fault.empty()) {
            next.fault = "line " + std::to_string(line->first) + " is " + parsed.fault;
            return next;
        }
        for (auto& [name, value] : parsed.object.members) {
            // A null member is left out, as an empty cell is in CSV.
            if (value.kind == JsonScalar::Kind::Null) {
                continue;
            }
            if (framework::SameName(name, kIdName)) {
                // The id keeps its text and whether it was a JSON number.
                next.id = {std::move(value.text), value.kind == JsonScalar::Kind::Number};
                continue;
            }
            // true and false read as yes and no, as the arguments' switches take them.
            std::string text = value.kind == JsonScalar::Kind::True    ? std::string("yes")
                               : value.kind == JsonScalar::Kind::False ? std::string("no")
                                                                       : std::move(value.text);
            next.values.emplace_back(NameOf(name), std::move(text));
        }
        return next;
    }
}

} // namespace quarvex::cli::batch
