#include "ui/platform/HelpSearch.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quarvex::ui {

namespace {

// A help page is a few kilobytes; a file much larger is not one of ours.
constexpr std::uintmax_t kMaxPageBytes = 1 << 20;
constexpr int kTitleWeight = 10;
constexpr int kWholeWordWeight = 2;

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string Lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

// The text between <tag ...> and </tag>, or empty.
std::string Element(std::string_view html, std::string_view tag) {
    const std::string lower = Lowered(html);
    const std::size_t open = lower.find("<" + std::string(tag));
    if (open == std::string::npos) {
        return {};
    }
    const std::size_t start = lower.find('>', open);
    const std::size_t end = lower.find("</" + std::string(tag), open);
    if (start == std::string::npos || end == std::string::npos || end < start) {
        return {};
    }
    return std::string(html.substr(start + 1, end - start - 1));
}

std::string Entity(std::string_view name) {
    if (name == "amp") {
        return "&";
    }
    if (name == "lt") {
        return "<";
    }
    if (name == "gt") {
        return ">";
    }
    if (name == "quot") {
        return "\"";
    }
    return " "; // &nbsp;, &mdash; and the like separate words
}

// The text of markup: tags dropped (each a word break), entities decoded, blanks collapsed.
std::string PlainText(std::string_view html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) {
                break;
            }
            text += ' ';
            i = end;
        } else if (html[i] == '&') {
            const std::size_t end = html.find(';', i);
            if (end != std::string_view::npos && end - i <= 8) {
                text += Entity(html.substr(i + 1, end - i - 1));
                i = end;
            } else {
                text += '&';
            }
        } else {
            text += html[i];
        }
    }
    std::string collapsed;
    for (const char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!blank || (!collapsed.empty() && collapsed.back() != ' ')) {
            collapsed += blank ? ' ' : c;
        }
    }
    while (!collapsed.empty() && collapsed.back() == ' ') {
        collapsed.pop_back();
    }
    return collapsed;
}

// How often `word` starts a word of `text`, and how often it is a whole word there.
std::pair<int, int> Occurrences(const std::string& text, const std::string& word) {
    int starts = 0;
    int whole = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        if (at > 0 && IsWordChar(text[at - 1])) {
            continue;
        }
        ++starts;
        const std::size_t after = at + word.size();
        if (after >= text.size() || !IsWordChar(text[after])) {
            ++whole;
        }
    }
    return {starts, whole};
}

} // namespace

std::vector<std::string> HelpWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        const bool inner =
            c == '\'' && !word.empty() && i + 1 < text.size() && IsWordChar(text[i + 1]);
        if (IsWordChar(c) || inner) {
            word += Lower(c);
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

HelpPageText ReadHelpPage(std::string file, std::string_view html) {
    std::string title = PlainText(Element(html, "title"));
    if (title.empty()) {
        title = PlainText(Element(html, "h1"));
    }
    if (title.empty()) {
        title = file;
    }
    return {std::move(file), std::move(title), Lowered(PlainText(Element(html, "body")))};
}

std::vector<HelpPageText> ReadHelpPages(const std::filesystem::path& folder) {
    std::vector<HelpPageText> pages;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        std::error_code sizeError;
        if (path.extension() != ".html" || !entry->is_regular_file(sizeError) ||
            entry->file_size(sizeError) > kMaxPageBytes || sizeError) {
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        const std::string html((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        if (in.bad()) {
            continue;
        }
        pages.push_back(ReadHelpPage(path.filename().string(), html));
    }
    std::sort(pages.begin(), pages.end(),
              [](const HelpPageText& a, const HelpPageText& b) { return a.file < b.file; });
    return pages;
}

std::vector<HelpHit> SearchHelp(const std::vector<HelpPageText>& pages, std::string_view query) {
    const std::vector<std::string> words = HelpWords(query);
    std::vector<HelpHit> hits;
    if (words.empty()) {
        return hits;
    }
    for (const HelpPageText& page : pages) {
        const std::string title = Lowered(page.title);
        int score = 0;
        bool all = true;
        for (const std::string& word : words) {
            const auto [inTitle, wholeInTitle] = Occurrences(title, word);
            const auto [inText, wholeInText] = Occurrences(page.text, word);
            if (inTitle + inText == 0) {
                all = false;
                break;
            }
            score += kTitleWeight * (inTitle + wholeInTitle) + inText +
                     (kWholeWordWeight - 1) * wholeInText;
        }
        if (all) {
            hits.push_back({page.file, page.title, score});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const HelpHit& a, const HelpHit& b) {
        return a.score != b.score ? a.score > b.score : a.title < b.title;
    });
    return hits;
}

} // namespace quarvex::ui
