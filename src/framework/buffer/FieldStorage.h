#pragma once

#include "framework/buffer/FieldSpec.h"
#include "framework/buffer/OptionsRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvex::framework {

class RegIni;

// Writes a field's value under `name` in the store's current key: reals as 8-byte reals
// (singles widened), counts, list indexes and dates as 32-bit integers, texts as texts. A list
// stored by code rather than position gives the code of its first entry, `firstCode`.
void WriteFieldValue(RegIni& store, std::string_view name, const FieldValue& value,
                     int firstCode = 0);

// A field's value as read from the store, and why a stored value was left aside.
struct StoredField {
    FieldValue value;
    // Set when a value was stored but cannot stand in the field: "99999 is not a whole number
    // from -32768 to 32767". The value is then the current one.
    std::optional<std::string> ignored;
};

// Reads a field's value stored under `name`, or keeps `current` when the value is absent,
// of another kind, or does not fit the field (a list index outside its list, a count beyond
// 16 bits, a real that is not finite, a date outside the calendar, a number beyond what the
// field's mask shows); all but the first say why. A list stored by code is read back to its
// position with the code of its first entry.
StoredField ReadStoredField(const RegIni& store, std::string_view name, const FieldSpec& field,
                            const FieldValue& current, int firstCode = 0);

// ReadStoredField's value alone.
FieldValue ReadFieldValue(const RegIni& store, std::string_view name, const FieldSpec& field,
                          const FieldValue& current);

// A local default as a field, for what is said of fields: its type, list and mask.
FieldSpec FieldOf(const LocalDefaultSpec& local);

// What a field of `type` takes, as the messages about refused values say it: "a whole number
// from -32768 to 32767".
std::string WhatTheFieldTakes(FieldType type, ListItems list);

// Whether a value may stand in a field: of its type, finite, within its list or the calendar.
bool FitsField(const FieldValue& value, FieldType type, ListItems list);

} // namespace quarvex::framework
