#include "shell/AboutFacts.h"

#include "framework/masks/NumberFormat.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace quarvex::shell {

AboutTexts MainWindowAboutTexts(int pointerBits) {
    AboutTexts about;
    about.productName = std::string(texts::kProductTitle);
    about.version = "Version: 5.00a     05/02/2000     " + std::to_string(pointerBits) + "-bit";
    about.copyright = std::string(texts::kCopyright);
    about.comments = "    " + std::string(texts::kComments);
    for (const std::string_view line : texts::kMakerContactLines) {
        about.moreInfo.push_back("  " + std::string(line));
    }
    return about;
}

std::string FreeDiskText(std::uint64_t freeBytes) {
    return std::to_string(freeBytes / 1024000) + " MB";
}

std::string FreeMemoryText(std::uint64_t availableBytes, std::uint64_t totalBytes,
                           const masks::NumberConventions& conventions) {
    const auto kilobytes = [&conventions](std::uint64_t bytes) {
        return masks::FormatNumber(static_cast<double>(bytes / 1024), 0, conventions);
    };
    return kilobytes(availableBytes) + " of " + kilobytes(totalBytes) + " in KB";
}

namespace {

// The number of kB after "Name:" on a line of /proc/meminfo.
std::optional<std::uint64_t> MemInfoValue(std::string_view text, std::string_view name) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') {
            continue;
        }
        line.remove_prefix(name.size() + 1);
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        std::uint64_t kilobytes = 0;
        const auto [rest, error] =
            std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        if (error != std::errc() || kilobytes > UINT64_MAX / 1024) {
            return std::nullopt;
        }
        return kilobytes * 1024;
    }
    return std::nullopt;
}

} // namespace

std::optional<MemoryFacts> ParseMemInfo(std::string_view text) {
    const auto available = MemInfoValue(text, "MemAvailable");
    const auto total = MemInfoValue(text, "MemTotal");
    if (!available || !total) {
        return std::nullopt;
    }
    return MemoryFacts{*available, *total};
}

std::string UserNameFromGecos(std::string_view gecos, std::string_view login) {
    const std::string_view name = gecos.substr(0, gecos.find(','));
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::string(login);
    }
    return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

AboutButtonLefts PlaceAboutButtons(int windowWidth, int okWidth, int moreWidth, bool showMore,
                                   int gap) {
    const int middle = windowWidth / 2;
    if (!showMore) {
        return {middle - okWidth / 2, std::nullopt};
    }
    return {middle - gap - okWidth / 2, middle + gap - moreWidth / 2};
}

} // namespace quarvex::shell
