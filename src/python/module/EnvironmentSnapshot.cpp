/*
 * Copies the process environment once into a map shared by every copy of the returned lookup. Each
 * lookup then answers from that copy alone, and a name absent at the time of the call reads as
 * none.
 */
#include "python/module/EnvironmentSnapshot.h"

#include <map>
#include <memory>
#include <unistd.h>

namespace quarvex::python {

framework::EnvironmentLookup EnvironmentSnapshot() {
    auto values = std::make_shared<std::map<std::string, std::string>>();
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string text(*entry);
        if (const auto equals = text.find('='); equals != std::string::npos) {
            values->emplace(text.substr(0, equals), text.substr(equals + 1));
        }
    }
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto found = values->find(name);
        return found == values->end() ? std::nullopt : std::optional(found->second);
    };
}

} // namespace quarvex::python
