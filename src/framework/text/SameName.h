#pragma once

#include <algorithm>
#include <string_view>

// Names compare as the settings store compares its key and value names: without regard to
// ASCII case. Every name the program reads from its user (a stored value's name, a
// calculator's stem, an argument's name, a list entry typed as text) is matched this way.
namespace quarvex::framework {

constexpr char FoldAsciiCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAsciiCase(x) == FoldAsciiCase(y);
           });
}

} // namespace quarvex::framework
