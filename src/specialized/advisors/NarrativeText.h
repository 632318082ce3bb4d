#pragma once

#include "framework/masks/NumberConventions.h"
#include "framework/masks/TMasks.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The plain sentences the advisors answer with: paragraphs word-wrapped into memo lines, and
// the amounts and percentages written into them through the entry fields' masks, so a
// narrative shows a figure exactly as the window's fields show it.
namespace quarvex::advisors {

// The width of an advisor's memo, in characters.
inline constexpr std::size_t kNarrativeWidth = 85;

// The lines of one paragraph, each at most `width` characters (a width of 0 counts as 1):
// - a line breaks at the last blank that lets it fit; the blanks at a break are dropped, so
//   no line ends in a blank and no continuation line begins with one;
// - the paragraph's own leading blanks (the advisors indent with five) stay on its first line,
//   and runs of blanks inside a line stay as written;
// - a word longer than the line is cut at the width and goes on at the start of the next line
//   (a memo has nowhere else to put it; nothing is ever dropped but blanks at a break);
// - a paragraph of blanks only, or an empty one, gives no lines.
std::vector<std::string> WrapParagraph(std::string_view paragraph,
                                       std::size_t width = kNarrativeWidth);

// Appends the paragraph's lines, then one blank line, to a memo: the layout of every advisor
// narrative. An empty paragraph adds the blank line only.
void AppendParagraph(std::vector<std::string>& memo, std::string_view paragraph,
                     std::size_t width = kNarrativeWidth);

// The memo as one text, lines joined by `lineEnd` (none after the last line).
std::string JoinLines(const std::vector<std::string>& memo, std::string_view lineEnd);

// Numbers written as the user's entry fields show them.
class NarrativeNumbers {
public:
    NarrativeNumbers(masks::TMasks masks, masks::NumberConventions conventions);

    // Through the money mask: 1234.5 is "$1,234.50" in the United States, "1.234,50 €" in
    // Germany; a negative amount as the country writes one.
    std::string Money(double value) const;

    // Through the percent (rate) mask with its decimals cut to `decimals` (0 to the mask's
    // own): 7.125 is "7.1250" with 4, "7.13" with 2, "7" with 0; the percent sign is the
    // sentence's to add.
    std::string Percent(double value, int decimals) const;

private:
    masks::TMasks masks_;
    masks::NumberConventions conventions_;
};

} // namespace quarvex::advisors
