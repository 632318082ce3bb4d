#pragma once

#include "framework/buffer/OutputValue.h"

#include <string>
#include <vector>

// The results a calculator gives beside its fields, one by one: nested members in order, the
// way a batch's header and its lines write them and the Python module's frame holds them.
namespace quarvex::cli {

// Their names, a nested one joined to its group's with a dot: "results.TotalInterest",
// "apr.DisclosedRateApr".
std::vector<std::string> FlatResultNames(const framework::OutputMembers& members);

// Calls visit(value) for each, in the order of FlatResultNames.
template <class Visit> void ForEachResult(const framework::OutputMembers& members, Visit&& visit) {
    for (const framework::OutputMember& member : members) {
        if (const auto* nested =
                std::get_if<framework::OutputValue::Members>(&member.value.value)) {
            ForEachResult(*nested, visit);
        } else {
            visit(member.value);
        }
    }
}

} // namespace quarvex::cli
