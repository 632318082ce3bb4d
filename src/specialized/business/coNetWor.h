#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace quarvex::engines {

// The groups of a net-worth statement, in the order their items are given.
enum class NetWorthGroup : std::size_t {
    Liquid,
    Retirement,
    Investment,
    Personal,
    ShortTerm,
    LongTerm,
};

inline constexpr std::size_t kNetWorthGroups = 6;
inline constexpr std::array<std::size_t, kNetWorthGroups> kNetWorthGroupSizes = {6, 5, 9, 6, 5, 4};
inline constexpr std::size_t kNetWorthItems = 35;

// The totals of a net-worth statement: each group's, the assets (the first four groups), the
// liabilities (the last two) and the net worth.
class coNetWor {
public:
    // `amounts`: the items group after group; never fails.
    void Calculate(std::span<const double, kNetWorthItems> amounts);

    double GroupTotal(NetWorthGroup group) const {
        return groupTotals_[static_cast<std::size_t>(group)];
    }

    double TotalAssets = 0;
    double TotalLiabilities = 0;
    double NetWorth = 0;

private:
    std::array<double, kNetWorthGroups> groupTotals_{};
};

} // namespace quarvex::engines
