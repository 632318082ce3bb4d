#include "calculators/series/YearTabs.h"

#include <algorithm>
#include <cstdio>

namespace quarvex::calculators::series {

std::vector<std::string> YearTabCaptions(int firstYear, int years) {
    std::vector<std::string> captions;
    for (int k = 0; k < years; ++k) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", (firstYear + k) % 100);
        captions.emplace_back(text);
    }
    return captions;
}

TabRows RowsOfTab(std::span<const int> yearCounters, int tab) {
    if (tab <= 0) {
        return {0, yearCounters.size()};
    }
    const auto first = std::find(yearCounters.begin(), yearCounters.end(), tab);
    const auto end =
        std::find_if(first, yearCounters.end(), [tab](int year) { return year != tab; });
    return {static_cast<std::size_t>(first - yearCounters.begin()),
            static_cast<std::size_t>(end - yearCounters.begin())};
}

bool CountersInStep(std::span<const int> yearCounters) {
    int previous = 0;
    for (const int year : yearCounters) {
        if (year != previous && year != previous + 1) {
            return false;
        }
        if (previous == 0 && year != 1) {
            return false;
        }
        previous = year;
    }
    return true;
}

} // namespace quarvex::calculators::series
