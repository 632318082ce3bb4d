#pragma once

#include <optional>

// The progress reports a table layer delivers as key-down messages to the indexing dialog:
// a key code of 0 or above 254 carries the step's percentage p as its 16-bit negative,
// (65536 - code) mod 65536; the codes 1 to 254 are ordinary keys.
namespace quarvex::shell {

// The percentage a key code reports; nothing for an ordinary key (Enter, 13, is one).
constexpr std::optional<int> ProgressOfKeyCode(int code) {
    if (code >= 1 && code <= 254) {
        return std::nullopt;
    }
    return (65536 - code % 65536) % 65536;
}

} // namespace quarvex::shell
