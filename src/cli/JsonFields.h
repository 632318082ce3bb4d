#pragma once

#include "framework/buffer/CalcBuffer.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvex::cli {

// {"calculator": STEM, "fields": {NAME: value, ...}} with every field at full precision:
// numbers as JSON numbers, list fields as {"index": i, "text": "..."}, dates as "YYYY-MM-DD"
// (null for none), texts as strings; a calculator's series (cash flows) follows as "flows":
// [{"date": ..., "amount": ...}, ...], then the calculator's own members (JsonMembers).
// Ends with a line break.
std::string JsonFields(const framework::CalcBuffer& buffer);

// The text of a list field's entry; nothing for an index outside its list.
std::optional<std::string_view> ListEntry(const framework::FieldSpec& field,
                                          const framework::Choice& choice);
// A field's value as JsonFields writes it.
std::string JsonFieldValue(const framework::FieldSpec& field, const framework::FieldValue& value);
// A result beyond the fields as JsonFields writes it.
std::string JsonOutputValue(const framework::OutputValue& output);

} // namespace quarvex::cli
