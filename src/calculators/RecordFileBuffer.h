#pragma once

#include "framework/buffer/CalcBuffer.h"
#include "framework/buffer/DataFileLoad.h"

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

    // The file of the current inputs, and the inputs a file holds, every one checked: raises
    // codec::EValueOutOfRange for a value out of its field's range and another
    // quarvex::Exception for a file that is not a sound one of this calculator.
    virtual std::vector<std::uint8_t> FileBytes() const = 0;
    framework::DataRecord ReadFile(std::span<const std::uint8_t> bytes) const;

    void WriteDataFile(const std::string& path) const override;
    // Nothing changes for a file that is not a sound one: "Version Mismatch", or the message
    // naming a value out of range (framework::FileUse::Chosen).
    bool ReadDataFile(const std::string& path) override;

protected:
    using CalcBuffer::CalcBuffer;

    // Reads a file whole and takes it over (TakeRecord) when it is sound: a file the user chose,
    // or the calculator's own last-entry file; false, and nothing changed, otherwise.
    bool TakeDataFile(const std::string& path, framework::FileUse use);
    // Takes over what a sound file holds: its values.
    virtual void TakeRecord(const framework::DataRecord& record);

    // The inputs of a file read into a copy of the record; raises quarvex::Exception for a
    // file of another kind or a damaged one. Whether every value may stand is checked after.
    virtual framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const = 0;
};

} // namespace quarvex::calculators
