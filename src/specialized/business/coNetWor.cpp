/*
 * Totals each group's slice of the 35 items, then adds the groups into assets, liabilities and net
 * worth.
 */
#include "specialized/business/coNetWor.h"

#include <numeric>

namespace quarvex::engines {

void coNetWor::Calculate(std::span<const double, kNetWorthItems> amounts) {
    std::size_t first = 0;
    for (std::size_t group = 0; group < kNetWorthGroups; ++group) {
        // The groups are consecutive slices: sizes 6, 5, 9, 6, 5 and 4 start at items 0, 6, 11,
        // 20, 26 and 31, ending exactly at item 35.
        const auto items =
            std::span<const double>(amounts).subspan(first, kNetWorthGroupSizes[group]);
        groupTotals_[group] = std::accumulate(items.begin(), items.end(), 0.0);
        first += kNetWorthGroupSizes[group];
    }
    using G = NetWorthGroup;
    TotalAssets = GroupTotal(G::Liquid) + GroupTotal(G::Retirement) + GroupTotal(G::Investment) +
                  GroupTotal(G::Personal);
    TotalLiabilities = GroupTotal(G::ShortTerm) + GroupTotal(G::LongTerm);
    NetWorth = TotalAssets - TotalLiabilities;
}

} // namespace quarvex::engines
