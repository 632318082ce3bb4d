#pragma once

#include "framework/buffer/CalcBuffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarvex::engines {

// What the two advisors' buffers share: the narrative of the last calculation after the
// inputs when copied, printed and given to the command line's JSON, and a data file of the
// advisor's own kind that is read whole and checked before any input changes.
class TcbAdvisor : public framework::CalcBuffer {
public:
    bool Calculated() const { return calculated_; }
    // A failed calculation leaves no narrative.
    void ClearResults() override {
        CalcBuffer::ClearResults();
        calculated_ = false;
    }
    // The memo lines of the last calculation; none before one.
    virtual const std::vector<std::string>& Narrative() const = 0;

    // The copied text after its title (the inputs, then the narrative) in a fixed-pitch font
    // narrow enough for a memo line to fit the page, on as many pages as it takes.
    bool Print() const override;
    framework::OutputMembers JsonMembers() const override;
    // The advisor's figures (ResultMembers), without its narrative.
    framework::OutputMembers SummaryMembers() const override { return ResultMembers(); }

    void WriteDataFile(const std::string& path) const override;
    // Leaves the inputs as they are for a file ReadFile refuses, and says why
    // (framework::FileUse::Chosen).
    bool ReadDataFile(const std::string& path) override;
    // The file of the current inputs.
    virtual std::vector<std::uint8_t> FileBytes() const = 0;
    // The record a file holds over the current one; raises for a file of another kind, a
    // damaged one, or one with a value the fields cannot hold (advisor_files::ReadWhole).
    virtual framework::DataRecord ReadFile(std::span<const std::uint8_t> bytes) const = 0;

protected:
    using CalcBuffer::CalcBuffer;
    void MarkCalculated() { calculated_ = true; }
    // The figures of the last calculation for the JSON, after the narrative.
    virtual framework::OutputMembers ResultMembers() const = 0;

private:
    bool calculated_ = false;
};

} // namespace quarvex::engines
