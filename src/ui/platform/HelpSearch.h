#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex::ui {

// A help page as the search reads it: its file name in the help folder, its title and its
// text without markup, in lower case.
struct HelpPageText {
    std::string file;
    std::string title;
    std::string text;
};

// One page the search found, best first.
struct HelpHit {
    std::string file;
    std::string title;
    int score = 0;
};

// The words of a query or a page: runs of letters and digits (an apostrophe inside a word
// kept, "lease's"), in lower case.
std::vector<std::string> HelpWords(std::string_view text);

// A page's title (its <title>, else its first <h1>) and its text without tags, entities
// decoded, in lower case.
HelpPageText ReadHelpPage(std::string file, std::string_view html);

// Reads every page (*.html) of the help folder; pages that cannot be read are left out.
std::vector<HelpPageText> ReadHelpPages(const std::filesystem::path& folder);

// The pages that hold every word of the query (a word found at the start of a longer one
// counts: "amort" finds "amortization"), ranked: a word in the title counts ten times, each
// time a word is found in the text once, whole words twice; ties by title. An empty query
// finds nothing.
std::vector<HelpHit> SearchHelp(const std::vector<HelpPageText>& pages, std::string_view query);

} // namespace quarvex::ui
