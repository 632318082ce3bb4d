/*
 * Writes and skips the prompt and heading strings of the depreciation record images. Every string
 * uses one capacity, so writing and skipping cover the same bytes.
 */
#include "specialized/depreciation/calculator/RecordImage.h"

namespace quarvex::engines::image {

void WritePrompt(codec::RecordWriter& writer, const std::string& prompt) {
    writer.WriteShortString(prompt, kPromptCapacity);
}

void WriteHeadings(codec::RecordWriter& writer) {
    for (const char* heading : kHeadings) {
        writer.WriteShortString(heading, kPromptCapacity);
    }
}

void SkipPrompt(codec::RecordReader& reader) {
    reader.ReadShortString(kPromptCapacity);
}

void SkipHeadings(codec::RecordReader& reader) {
    // Skips as many strings as WriteHeadings writes.
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        SkipPrompt(reader);
    }
}

} // namespace quarvex::engines::image
