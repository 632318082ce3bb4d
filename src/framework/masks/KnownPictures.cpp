/*
 * Keeps one parsed NumericPicture per mask text in a map private to each thread, so later lookups
 * of the same text reuse it instead of reading the picture again.
 */
#include "framework/masks/KnownPictures.h"

#include "framework/masks/MaskErrors.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace quarvex::masks {

namespace {

// Looks a text up without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

} // namespace

const NumericPicture* KnownNumericPicture(std::string_view picture) {
    thread_local std::unordered_map<std::string, std::unique_ptr<NumericPicture>, TextHash,
                                    std::equal_to<>>
        known;
    // The transparent hash together with std::equal_to<> lets find take the string_view directly.
    if (const auto found = known.find(picture); found != known.end()) {
        return found->second.get();
    }
    std::unique_ptr<NumericPicture> read;
    try {
        read = std::make_unique<NumericPicture>(picture);
    } catch (const EBadPicture&) {
    }
    // A picture that threw is stored as a null pointer as well, so a bad text is read only once
    // and every later lookup returns null from the map.
    return known.emplace(std::string(picture), std::move(read)).first->second.get();
}

} // namespace quarvex::masks
