#pragma once

#include "framework/buffer/DataRecord.h"
#include "framework/codec/FileHeader.h"
#include "framework/codec/RecordReader.h"

#include <cstdint>
#include <functional>
#include <span>

// Reading and writing the advisors' data files: a whole file is read and checked before any
// input changes.
namespace quarvex::engines::advisor_files {

// A yes/no byte: 1 or 0; anything else is a damaged file.
bool ReadFlag(codec::RecordReader& reader);

// The record a file holds: its header must be `header` exactly and the record that follows
// `recordSize` bytes; `read` reads the record into a copy of `current`. Raises
// codec::EValueOutOfRange for a number beyond its field's mask, and another quarvex::Exception
// when the file is of another kind or damaged, or holds a value no field of its kind can hold
// (a list position outside its list).
framework::DataRecord
ReadWhole(std::span<const std::uint8_t> bytes, const codec::FileHeader& header,
          std::size_t recordSize, const framework::DataRecord& current,
          const std::function<void(codec::RecordReader&, framework::DataRecord&)>& read);

} // namespace quarvex::engines::advisor_files
