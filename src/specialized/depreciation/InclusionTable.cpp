/*
 * Reads the lease inclusion table back from the bytes of auto.bin, finds the bracket a fair market
 * value falls in, and locates the folder auto.bin is expected beside. ParseInclusionTable reads
 * the records in the order InclusionTableBytes writes them.
 */
#include "specialized/depreciation/InclusionTable.h"

#include "base/Exception.h"
#include "framework/codec/RecordReader.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <link.h>

namespace quarvex::engines {

std::optional<std::size_t> InclusionTable::FindBracket(double fairMarketValue) const {
    std::optional<std::size_t> found;
    // Scans all 75 records without stopping. With ascending bounds, the last one below the value
    // wins: bounds 15000 and 15500 put 15200 in bracket 0, and a value equal to a bound falls in
    // the bracket before it.
    for (std::size_t k = 0; k < kBrackets; ++k) {
        if (fairMarketValue > brackets[k].lowerBound) {
            found = k;
        }
    }
    if (found) {
        const auto& amounts = brackets[*found].amounts;
        if (std::all_of(amounts.begin(), amounts.end(), [](float a) { return a == 0; })) {
            return std::nullopt;
        }
    }
    return found;
}

std::optional<InclusionTable> ParseInclusionTable(std::span<const std::uint8_t> bytes) {
    // Checking the size first refuses a short or long file without reading it.
    if (bytes.size() != InclusionTable::kFileSize) {
        return std::nullopt;
    }
    try {
        codec::RecordReader reader(bytes);
        InclusionTable table;
        for (auto& bracket : table.brackets) {
            bracket.lowerBound = reader.ReadSingle();
            for (float& amount : bracket.amounts) {
                amount = reader.ReadSingle();
            }
        }
        // The 20 bytes after the year in the last record are not read.
        table.year = reader.ReadSingle();
        return table;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::string ProgramFolder() {
    // Loaded into another program (the Python module into python3), the code's own file is
    // the one auto.bin lies beside; the program itself has no name in its link map.
    Dl_info info{};
    link_map* loaded = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&ProgramFolder), &info, reinterpret_cast<void**>(&loaded),
                RTLD_DL_LINKMAP) != 0 &&
        loaded != nullptr && loaded->l_name != nullptr && loaded->l_name[0] != '\0') {
        std::error_code error;
        const auto library = std::filesystem::absolute(loaded->l_name, error);
        if (!error) {
            return library.parent_path().string() + "/";
        }
    }
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Gives an empty folder when neither lookup succeeds.
    return error ? std::string() : program.parent_path().string() + "/";
}

} // namespace quarvex::engines
