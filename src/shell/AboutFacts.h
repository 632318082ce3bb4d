#pragma once

#include "framework/masks/NumberConventions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the about box shows: the product's texts and the computer's facts, as texts.
namespace quarvex::shell {

// The texts the main window's "About" item gives the box.
struct AboutTexts {
    std::string productName;
    std::string version;
    std::string copyright;
    std::string comments;
    std::vector<std::string> moreInfo; // the "More" page: the maker's address and contacts
};
// `pointerBits` is the width of the program's addresses (64 on the machines it is built for):
// the version line names it ("     64-bit").
AboutTexts MainWindowAboutTexts(int pointerBits);

// "Free Disk Space:": the free bytes divided by 1,024,000 (whole), then " MB".
std::string FreeDiskText(std::uint64_t freeBytes);

// "Free Memory:": available and total memory in KB (bytes div 1024), each with thousands
// separators, "1,234 of 8,000 in KB".
std::string FreeMemoryText(std::uint64_t availableBytes, std::uint64_t totalBytes,
                           const masks::NumberConventions& conventions);

// The available and total memory /proc/meminfo reports ("MemAvailable:", "MemTotal:", in kB);
// nothing when either is missing.
struct MemoryFacts {
    std::uint64_t availableBytes = 0;
    std::uint64_t totalBytes = 0;
};
std::optional<MemoryFacts> ParseMemInfo(std::string_view text);

// The user's name from the passwd entry's comment field ("John Smith,Room 4,,"), or the login
// name when the comment gives none.
std::string UserNameFromGecos(std::string_view gecos, std::string_view login);

// The left edges of "&OK" and "Mo&re" in a window `windowWidth` wide: with "Mo&re" the two
// stand centred at the middle less and plus `gap`, without it "&OK" alone is centred. A
// button's left edge is its centre minus half its width (whole halves).
struct AboutButtonLefts {
    int ok = 0;
    std::optional<int> more;
};
// The designed gap: half the distance between the two buttons' designed left edges, 69 and 167.
inline constexpr int kAboutButtonGap = (167 - 69) / 2;
AboutButtonLefts PlaceAboutButtons(int windowWidth, int okWidth, int moreWidth, bool showMore,
                                   int gap = kAboutButtonGap);

} // namespace quarvex::shell
