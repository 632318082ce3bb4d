#pragma once

#include "framework/codec/RecordReader.h"
#include "framework/codec/RecordWriter.h"

#include <string>
#include <string_view>

// The texts of the business calculators' files: captions as short strings of 255 characters
// (256 bytes each), as their records hold them.
namespace quarvex::engines::slots {

inline constexpr std::size_t kTextCapacity = 255;
inline constexpr std::size_t kTextSize = kTextCapacity + 1;

void WriteText(codec::RecordWriter& writer, std::string_view text);
std::string ReadText(codec::RecordReader& reader);

// A short string of `capacity` characters whose length byte may claim more (a file written
// elsewhere): the text is held to the capacity instead of running into the next field.
std::string ReadClampedText(codec::RecordReader& reader, std::size_t capacity);

} // namespace quarvex::engines::slots
