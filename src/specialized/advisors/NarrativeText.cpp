#include "specialized/advisors/NarrativeText.h"

#include "framework/masks/NumericPicture.h"

#include <algorithm>
#include <utility>

namespace quarvex::advisors {

namespace {

constexpr char kBlank = ' ';

std::string_view TrimRight(std::string_view text) {
    const auto last = text.find_last_not_of(kBlank);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Where the line that starts at `start` ends when the text goes on past `start + width`: at
// the last blank that follows a word within reach, or 0 when the line holds no such blank
// (one long word, perhaps after the indent), which asks for a cut at the width.
std::size_t BreakBefore(std::string_view text, std::size_t start, std::size_t width) {
    for (std::size_t at = start + width; at > start; --at) {
        if (text[at] == kBlank && text[at - 1] != kBlank) {
            return at;
        }
    }
    return 0;
}

} // namespace

std::vector<std::string> WrapParagraph(std::string_view paragraph, std::size_t width) {
    width = std::max<std::size_t>(width, 1);
    const std::string_view text = TrimRight(paragraph);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text.size() - start <= width) {
            lines.emplace_back(text.substr(start));
            break;
        }
        const std::size_t cut = BreakBefore(text, start, width);
        const std::size_t end = cut == 0 ? start + width : cut;
        lines.emplace_back(text.substr(start, end - start));
        start = end;
        // A continuation line never begins with the blanks of the break.
        while (start < text.size() && text[start] == kBlank) {
            ++start;
        }
    }
    return lines;
}

void AppendParagraph(std::vector<std::string>& memo, std::string_view paragraph,
                     std::size_t width) {
    auto lines = WrapParagraph(paragraph, width);
    memo.insert(memo.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
    memo.emplace_back();
}

std::string JoinLines(const std::vector<std::string>& memo, std::string_view lineEnd) {
    std::string text;
    for (std::size_t i = 0; i < memo.size(); ++i) {
        if (i > 0) {
            text += lineEnd;
        }
        text += memo[i];
    }
    return text;
}

NarrativeNumbers::NarrativeNumbers(masks::TMasks masks, masks::NumberConventions conventions)
    : masks_(std::move(masks)), conventions_(std::move(conventions)) {}

std::string NarrativeNumbers::Money(double value) const {
    return masks::NumericPicture(masks_.MoneyMask).Format(value, conventions_);
}

std::string NarrativeNumbers::Percent(double value, int decimals) const {
    // The rate mask with fewer decimal positions is the same picture at a coarser step.
    std::string picture = masks_.RateMask;
    const auto point = picture.find('.');
    if (point != std::string::npos) {
        const auto kept = static_cast<std::size_t>(
            std::clamp(decimals, 0, static_cast<int>(picture.size() - point - 1)));
        picture.resize(kept == 0 ? point : point + 1 + kept);
    }
    return masks::NumericPicture(picture).Format(value, conventions_);
}

} // namespace quarvex::advisors
