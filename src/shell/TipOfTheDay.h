#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quarvex::framework {
class RegIni;
}

// The tip of the day: its built-in tips, the order "&Next Tip" walks them in, and the
// "Tips" choice of "&Show Tips at Startup" kept in the program's key.
namespace quarvex::shell {

inline constexpr std::string_view kTipCaption = "Tip of the Day";
inline constexpr std::string_view kTipTitle = "Did you know...";
inline constexpr std::size_t kBuiltInTipCount = 23;

// The 23 tips every showing appends to the dialog's own, in this order.
const std::array<std::string_view, kBuiltInTipCount>& BuiltInTips();

// The tip "&Next Tip" shows after tip `index` of `count`: the next one, the first after the
// last (0 when there are none).
std::size_t NextTipIndex(std::size_t index, std::size_t count);
// The tip a showing starts with, from a random number: one of 0 to count - 1.
std::size_t FirstTipIndex(std::size_t count, std::uint32_t random);

// "Tips" in the program's key: whether the tip shows when the program starts (true when
// missing).
bool ReadShowTips(framework::RegIni& store);
void WriteShowTips(framework::RegIni& store, bool show);

} // namespace quarvex::shell
