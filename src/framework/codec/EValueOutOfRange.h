#pragma once

#include "platform/Exception.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quarvex::codec {

// A data file holds a value that its field cannot take: a number its entry field could not
// show. Unlike a file of another kind ("Version Mismatch"), the message names the file, the
// field and the value, and says what the field takes:
//   The file "plan.fv" cannot be loaded: the value 150 of "Annual Rate? (%):" is out of
//   range. Enter a number from -99.9999 to 99.9999.
// A parser, which sees bytes only, raises it without the file; the loader that read the file
// raises InFile(path) in its place.
class EValueOutOfRange : public Exception {
public:
    // `field`: the field's caption, with `place` after it where it tells more (" of row 12");
    // `value`: the value as read; `range`: what the field takes, a sentence.
    EValueOutOfRange(std::string field, std::string value, std::string range,
                     std::string place = {});

    EValueOutOfRange InFile(const std::filesystem::path& file) const;

    const std::string& Field() const { return field_; }

private:
    EValueOutOfRange(std::string message, std::string field, std::string value, std::string range,
                     std::string place);

    std::string field_;
    std::string value_;
    std::string range_;
    std::string place_;
};

} // namespace quarvex::codec
