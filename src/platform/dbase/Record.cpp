/*
 * Reads and writes the fields of one fixed-length record image as typed values, after the table's
 * layout. Each accessor first checks through Expect that the field number exists and that the
 * field is of the kind asked for, throwing EInvalidRequest otherwise. Setters convert and check a
 * value before writing, throwing codec::ENotStorable when it cannot be held. Getters return
 * nullopt for an empty field and throw EDamagedTable, naming the record number, for bytes that do
 * not read as the field's kind.
 */
#include "platform/dbase/Record.h"

#include "framework/codec/CodecErrors.h"
#include "framework/codec/Windows1252.h"
#include "platform/dbase/DbaseErrors.h"
#include "platform/dbase/Header.h"
#include "platform/dbase/KeyText.h"
#include "platform/dbase/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace quarvex::dbase {

namespace {

bool IsText(FieldType type) {
    return type == FieldType::Character;
}
bool IsNumber(FieldType type) {
    return type == FieldType::Numeric || type == FieldType::Float;
}
bool IsDate(FieldType type) {
    return type == FieldType::Date;
}
bool IsLogical(FieldType type) {
    return type == FieldType::Logical;
}

const char* KindOf(FieldType type) {
    switch (type) {
    case FieldType::Character:
        return "a text field";
    case FieldType::Numeric:
    case FieldType::Float:
        return "a number field";
    case FieldType::Date:
        return "a date field";
    case FieldType::Logical:
        return "a logical field";
    }
    return "a field";
}

std::string NumberForMessage(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string FieldLabel(const Layout& layout, std::size_t field) {
    return "the field " + layout.Field(field).name + " of \"" + layout.TableName() + "\"";
}

constexpr double kLargestExactInteger = 9007199254740992.0; // 2^53

} // namespace

// A new record is all blanks, which every getter reads as an empty field.
Record::Record(std::shared_ptr<const Layout> layout)
    : layout_(std::move(layout)), bytes_(layout_->RecordLength(), ' ') {}

Record::Record(std::shared_ptr<const Layout> layout, RecNo number,
               std::span<const std::uint8_t> bytes)
    : layout_(std::move(layout)), number_(number), bytes_(bytes.begin(), bytes.end()) {}

// Raw views into bytes_ are not valid after Load, since assign may move the storage.
void Record::Load(RecNo number, std::span<const std::uint8_t> bytes) {
    number_ = number;
    bytes_.assign(bytes.begin(), bytes.end());
}

bool Record::IsDeleted() const {
    return bytes_[0] == kRecordDeleted;
}

const FieldSpec& Record::Expect(std::size_t field, bool (*accepts)(FieldType),
                                const char* what) const {
    // The message counts fields from 1, so field index 0 is reported as field number 1.
    if (field >= layout_->FieldCount()) {
        throw EInvalidRequest("The table \"" + layout_->TableName() + "\" has no field number " +
                              std::to_string(field + 1) + ".");
    }
    const FieldSpec& spec = layout_->Field(field);
    if (!accepts(spec.type)) {
        std::string label = FieldLabel(*layout_, field);
        // Turns the leading "the field" of the label into "The field" at the start of the
        // sentence.
        label[0] = 'T';
        throw EInvalidRequest(label + " is " + KindOf(spec.type) + "; it does not hold " + what +
                              ".");
    }
    return spec;
}

void Record::Unreadable(std::size_t field, const std::string& what) const {
    throw EDamagedTable("The table \"" + layout_->TableName() + "\" is damaged: record " +
                        std::to_string(number_) + " holds \"" +
                        codec::Windows1252ToUtf8(Raw(field)) + "\" in its field " +
                        layout_->Field(field).name + ", which is not " + what + ".");
}

// A view of the field's bytes exactly as stored, padding included, at the field's offset in the
// layout.
std::string_view Record::Raw(std::size_t field) const {
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + layout_->Offset(field),
                            layout_->Field(field).length);
}

void Record::SetText(std::size_t field, std::string_view text) {
    const FieldSpec& spec = Expect(field, IsText, "text");
    std::string bytes;
    try {
        bytes = codec::Utf8ToWindows1252(text);
    } catch (const codec::ENotStorable& error) {
        throw codec::ENotStorable("The text \"" + std::string(text) + "\" cannot be stored in " +
                                  FieldLabel(*layout_, field) + ": " + error.Message());
    }
    // The text is checked after conversion, so a NUL is found whatever its UTF-8 form.
    if (bytes.find('\0') != std::string::npos) {
        throw codec::ENotStorable("The text for " + FieldLabel(*layout_, field) +
                                  " holds a NUL character, which a table cannot store.");
    }
    // Trailing blanks do not count against the width: "ab   " fits a field 2 wide and is stored as
    // "ab".
    const std::string_view kept = TrimTrailing(bytes);
    if (kept.size() > spec.length) {
        throw codec::ENotStorable("The text \"" + std::string(text) + "\" is too long for " +
                                  FieldLabel(*layout_, field) + ", which holds " +
                                  std::to_string(spec.length) + " characters at most.");
    }
    char* out = At(field);
    std::memcpy(out, kept.data(), kept.size());
    // The rest of the field is filled with blanks, overwriting any longer text stored earlier.
    std::memset(out + kept.size(), ' ', spec.length - kept.size());
}

void Record::SetNumber(std::size_t field, double value) {
    const FieldSpec& spec = Expect(field, IsNumber, "a number");
    char text[256];
    // On Fits, FormatNumber has produced text exactly spec.length characters wide, which is copied
    // over the whole field.
    switch (FormatNumber(value, spec.length, spec.decimals, text)) {
    case NumberFit::Fits:
        std::memcpy(At(field), text, spec.length);
        return;
    case NumberFit::NotFinite:
        throw codec::ENotStorable("A number that is not finite cannot be stored in " +
                                  FieldLabel(*layout_, field) + ".");
    case NumberFit::NotWhole:
        throw codec::ENotStorable("The number " + NumberForMessage(value) +
                                  " cannot be stored in " + FieldLabel(*layout_, field) +
                                  ", which holds whole numbers only.");
    case NumberFit::TooWide:
        throw codec::ENotStorable("The number " + NumberForMessage(value) + " does not fit " +
                                  FieldLabel(*layout_, field) + ", which is " +
                                  std::to_string(spec.length) + " characters wide.");
    }
}

void Record::SetInteger(std::size_t field, std::int64_t value) {
    Expect(field, IsNumber, "a number");
    const auto asDouble = static_cast<double>(value);
    // Above 2^53 not every integer has an exact double, so such values are refused and not
    // rounded.
    if (std::fabs(asDouble) > kLargestExactInteger) {
        throw codec::ENotStorable("The number " + std::to_string(value) + " is too large for " +
                                  FieldLabel(*layout_, field) + ".");
    }
    SetNumber(field, asDouble);
}

void Record::SetDate(std::size_t field, std::optional<Date> date) {
    Expect(field, IsDate, "a date");
    if (!date) {
        // Date fields are 8 characters, and a blank date reads back as nullopt.
        std::memset(At(field), ' ', 8);
        return;
    }
    if (!IsValidDate(*date)) {
        throw codec::ENotStorable("The date " + std::to_string(date->year) + "-" +
                                  std::to_string(date->month) + "-" + std::to_string(date->day) +
                                  " is not a valid date for " + FieldLabel(*layout_, field) + ".");
    }
    const std::string text = DateToText(*date);
    std::memcpy(At(field), text.data(), 8);
}

void Record::SetLogical(std::size_t field, std::optional<bool> value) {
    // An unset value is stored as a blank and true or false as T or F.
    Expect(field, IsLogical, "a logical value");
    *At(field) = !value ? ' ' : (*value ? 'T' : 'F');
}

void Record::Clear(std::size_t field) {
    // Only an unknown field number goes through Expect, so that it throws its usual message; a
    // field of any kind can then be blanked.
    if (field >= layout_->FieldCount()) {
        Expect(field, IsText, "");
    }
    std::memset(At(field), ' ', layout_->Field(field).length);
}

std::string Record::Text(std::size_t field) const {
    Expect(field, IsText, "text");
    // Trailing blanks are dropped before decoding, so a field of only blanks reads as "".
    return codec::Windows1252ToUtf8(TrimTrailing(Raw(field)));
}

std::optional<double> Record::Number(std::size_t field) const {
    Expect(field, IsNumber, "a number");
    // Empty means a blank number and gives nullopt; text that is neither empty nor a number ends
    // in Unreadable, which throws.
    const ParsedNumber parsed = ParseNumber(Raw(field));
    switch (parsed.status) {
    case NumberParse::Empty:
        return std::nullopt;
    case NumberParse::Value:
        return parsed.value;
    case NumberParse::Invalid:
        break;
    }
    Unreadable(field, "a number");
}

std::optional<std::int64_t> Record::Integer(std::size_t field) const {
    const auto value = Number(field);
    if (!value) {
        return std::nullopt;
    }
    // Rejects a fraction such as 2.5 and magnitudes beyond 2^53, where the conversion to int64
    // would not be exact.
    if (*value != std::trunc(*value) || std::fabs(*value) > kLargestExactInteger) {
        Unreadable(field, "a whole number");
    }
    return static_cast<std::int64_t>(*value);
}

std::optional<Date> Record::DateValue(std::size_t field) const {
    Expect(field, IsDate, "a date");
    const std::string_view raw = Raw(field);
    // The view is given length 2 so that NUL counts as a filler: a date of only blanks and NULs,
    // or of eight zeros, is empty.
    if (raw.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos ||
        raw == "00000000") {
        return std::nullopt;
    }
    if (const auto date = DateFromText(raw)) {
        return date;
    }
    Unreadable(field, "a date");
}

std::optional<bool> Record::Logical(std::size_t field) const {
    Expect(field, IsLogical, "a logical value");
    // Only the first byte counts: T/t/Y/y read as true, F/f/N/n as false, and a blank, '?' or NUL
    // as unset.
    switch (Raw(field)[0]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return false;
    case ' ':
    case '?':
    case '\0':
        return std::nullopt;
    default:
        Unreadable(field, "a logical value");
    }
}

bool Record::IsEmpty(std::size_t field) const {
    // Every field kind is accepted, so this call only checks that the field number exists.
    Expect(
        field, [](FieldType) { return true; }, "");
    switch (layout_->Field(field).type) {
    case FieldType::Character:
        return TrimTrailing(Raw(field)).empty();
    case FieldType::Numeric:
    case FieldType::Float:
        // A number field that is not empty but unreadable counts as not empty here, while damaged
        // dates and logical values throw through their getters.
        return ParseNumber(Raw(field)).status == NumberParse::Empty;
    case FieldType::Date:
        return !DateValue(field).has_value();
    case FieldType::Logical:
        return !Logical(field).has_value();
    }
    return false;
}

} // namespace quarvex::dbase
