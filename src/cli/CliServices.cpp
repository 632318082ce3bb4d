#include "cli/CliServices.h"

#include <cstring>
#include <utility>

namespace quarvex::cli {

namespace {

// Nobody can answer a question here: take the answer that changes nothing.
MessageResult Unanswered(MessageButtons buttons) {
    return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
}

} // namespace

MessageResult StreamMessages::Show(const std::string& text, MessageIcon, MessageButtons buttons) {
    err_ << AsLines(text) << "\n";
    return Unanswered(buttons);
}

MessageResult RecordedMessages::Show(const std::string& text, MessageIcon, MessageButtons buttons) {
    shown.push_back(text);
    return Unanswered(buttons);
}

std::string AsLines(const std::string& text) {
    return AsLines(std::string(text));
}

std::string AsLines(std::string&& text) {
    // Line ends only ever shorten, so the lines are moved down in place, in runs between them.
    std::size_t to = 0;
    std::size_t from = 0;
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', from)) {
        std::memmove(text.data() + to, text.data() + from, at - from);
        to += at - from;
        text[to++] = '\n';
        from = at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
    }
    const std::size_t rest = text.size() - from;
    std::memmove(text.data() + to, text.data() + from, rest);
    text.resize(to + rest);
    return std::move(text);
}

} // namespace quarvex::cli
