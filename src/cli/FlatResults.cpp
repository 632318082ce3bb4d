#include "cli/FlatResults.h"

namespace quarvex::cli {

namespace {

void AppendNames(const framework::OutputMembers& members, const std::string& prefix,
                 std::vector<std::string>& names) {
    for (const framework::OutputMember& member : members) {
        if (const auto* nested =
                std::get_if<framework::OutputValue::Members>(&member.value.value)) {
            AppendNames(*nested, prefix + member.name + ".", names);
        } else {
            names.push_back(prefix + member.name);
        }
    }
}

} // namespace

std::vector<std::string> FlatResultNames(const framework::OutputMembers& members) {
    std::vector<std::string> names;
    AppendNames(members, "", names);
    return names;
}

} // namespace quarvex::cli
