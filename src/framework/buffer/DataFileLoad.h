#pragma once

#include "framework/buffer/BufferContext.h"
#include "framework/buffer/DataRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

// How calculators take a data file: read whole, parsed by the calculator (which raises for a
// file it refuses), and the refusal told the user in the program's words. Nothing of the
// calculator changes before the parse has succeeded.
namespace quarvex::framework {

enum class FileUse {
    // A file the user chose to load. A file of another kind or a damaged one shows "Version
    // Mismatch" (the command line then names the file). A file that cannot be read raises
    // codec::EFileAccess, and one holding a value out of range codec::EValueOutOfRange, both
    // naming the file.
    Chosen,
    // The file of the last entry, read as the calculator opens: every refusal is shown, naming
    // the file, and the calculator opens without it.
    LastEntry,
};

// What a damaged or foreign last-entry file is set aside with: "Version Mismatch" and the
// file's name.
std::string LastEntryRefusal(const std::string& path);

// Runs `parse` on the bytes of the file; false (after the refusal has been told, or with the
// exception that tells it) when the file was refused.
bool ParseDataFileBytes(const BufferContext& context, const std::string& path, FileUse use,
                        const std::function<void(std::span<const std::uint8_t>)>& parse);

// What `parse` makes of the file's bytes, or nothing when the file was refused.
template <class Parse>
auto ParseDataFile(const BufferContext& context, const std::string& path, FileUse use,
                   Parse parse) {
    std::optional<std::invoke_result_t<Parse&, std::span<const std::uint8_t>>> parsed;
    ParseDataFileBytes(context, path, use,
                       [&](std::span<const std::uint8_t> bytes) { parsed = parse(bytes); });
    return parsed;
}

// A file whose values `read` makes a record of (checking them), taken into `into`: false, and
// nothing changed, when the file was refused.
template <class Read>
bool TakeDataFileValues(const BufferContext& context, DataRecord& into, const std::string& path,
                        FileUse use, Read read) {
    const auto record = ParseDataFile(context, path, use, read);
    if (!record) {
        return false;
    }
    into.CopyValuesFrom(*record);
    return true;
}

} // namespace quarvex::framework
