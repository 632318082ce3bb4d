#include "framework/buffer/RowArgument.h"

#include "framework/buffer/CalcBuffer.h"
#include "framework/text/SameName.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace quarvex::framework {

namespace {

constexpr std::string_view kRowPrefix = "Row.";

EBadArgument BadName(std::string_view name, std::span<const std::string_view> fields) {
    std::string names;
    for (const std::string_view field : fields) {
        names += (names.empty() ? "" : ", ") + std::string(field);
    }
    return EBadArgument("a row edit is Row.N.FIELD or Row.N-M.FIELD with FIELD one of " + names +
                        "; not '" + std::string(name) + "'");
}

std::optional<int> RowNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::string Bound(double value) {
    if (value == 0) {
        return "0";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

} // namespace

std::optional<RowArgument> ParseRowArgument(std::string_view name,
                                            std::span<const std::string_view> fields) {
    if (name.size() < kRowPrefix.size() ||
        !SameName(name.substr(0, kRowPrefix.size()), kRowPrefix)) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(kRowPrefix.size());
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos) {
        throw BadName(name, fields);
    }
    const std::string_view rows = rest.substr(0, dot);
    const std::string_view field = rest.substr(dot + 1);
    const auto dash = rows.find('-');
    const auto first = RowNumber(rows.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : RowNumber(rows.substr(dash + 1));
    const auto known = std::find_if(fields.begin(), fields.end(),
                                    [field](std::string_view f) { return SameName(f, field); });
    if (!first || !last || known == fields.end()) {
        throw BadName(name, fields);
    }
    return RowArgument{*first, *last, dash != std::string_view::npos,
                       static_cast<std::size_t>(known - fields.begin())};
}

double RowArgumentNumber(std::string_view name, std::string_view text, double lowest,
                         double highest) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value < lowest || value > highest) {
        throw EBadArgument(std::string(name) + " takes a number from " + Bound(lowest) + " to " +
                           Bound(highest) + ", not '" + std::string(text) + "'");
    }
    return value;
}

} // namespace quarvex::framework
