#pragma once

#include "framework/buffer/CalcBuffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarvex::calculators {

// A calculator that keeps its inputs in a data file of its own kind, read whole and checked
// before any input changes, and whose inputs may need stored names other than their prompts
// (two fields of one window captioned alike).
class TcbRecordFile : public framework::CalcBuffer {
public:
    // The name the value of an input is kept under in the settings store; its prompt unless
    // the calculator says otherwise.
    virtual std::string StoredName(std::size_t field) const;
    void SaveLast() const override;
    bool LoadLast() override;

    // The file of the current inputs, and the inputs a file holds: nothing when it is not a
    // sound file of this calculator.
    virtual std::vector<std::uint8_t> FileBytes() const = 0;
    std::optional<framework::DataRecord> ReadFile(std::span<const std::uint8_t> bytes) const;

    void WriteDataFile(const std::string& path) const override;
    // "Version Mismatch", and nothing changes, for a file that is not a sound one.
    bool ReadDataFile(const std::string& path) override;

protected:
    using CalcBuffer::CalcBuffer;

    // The inputs of a file read into a copy of the record; raises quarvex::Exception for a
    // file of another kind or a damaged one. Whether every value may stand is checked after.
    virtual framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const = 0;
};

} // namespace quarvex::calculators
