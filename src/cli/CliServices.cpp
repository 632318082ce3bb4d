#include "cli/CliServices.h"

namespace quarvex::cli {

MessageResult StreamMessages::Show(const std::string& text, MessageIcon, MessageButtons buttons) {
    err_ << AsLines(text) << "\n";
    // Nobody can answer a question here: take the answer that changes nothing.
    return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
}

std::string AsLines(const std::string& text) {
    // Copied in runs between line ends: a schedule's CSV has megabytes of them.
    std::string lines;
    lines.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', from)) {
        lines.append(text, from, at - from);
        lines += '\n';
        from = at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
    }
    lines.append(text, from, std::string::npos);
    return lines;
}

} // namespace quarvex::cli
