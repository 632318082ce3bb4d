/*
 * Reads and writes the business records' caption texts as fixed 256-byte short strings.
 */
#include "specialized/business/calculator/TextSlots.h"

#include "base/Windows1252.h"

#include <algorithm>

namespace quarvex::engines::slots {

void WriteText(codec::RecordWriter& writer, std::string_view text) {
    writer.WriteShortString(text, kTextCapacity);
}

std::string ReadText(codec::RecordReader& reader) {
    return reader.ReadShortString(kTextCapacity);
}

std::string ReadClampedText(codec::RecordReader& reader, std::size_t capacity) {
    // All capacity + 1 bytes are read whatever the length byte says, which keeps the reader on the
    // next field. With a capacity of 30 and a length byte of 200, the result is 30 characters.
    const auto field = reader.ReadBytes(capacity + 1);
    const std::size_t length = std::min<std::size_t>(field[0], capacity);
    return codec::Windows1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(field.data() + 1), length));
}

} // namespace quarvex::engines::slots
