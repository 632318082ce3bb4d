#pragma once

#include "framework/buffer/FieldSpec.h"
#include "platform/Exception.h"

#include <string>

namespace quarvex::calculators {

// A data file holds a value its field cannot take. Unlike a file of another kind ("Version
// Mismatch"), the message names the field, the value and what the field takes, and, once the
// loader that read the file has said which it was, the file:
//   The file "plan.npv" cannot be loaded: the value -1.34e+157 of "Initial Amount?:" is out of
//   range. Enter a number from -$999,999,999.99 to $999,999,999.99.
class EFileValueOutOfRange : public Exception {
public:
    // `field`: the field's caption, with `place` after it where it tells more (" of the flow
    // dated 02/01/2001"); `value`: the value as read; `range`: what the field takes.
    EFileValueOutOfRange(std::string field, std::string value, std::string range,
                         std::string place = {});

    EFileValueOutOfRange InFile(const std::string& path) const;

private:
    EFileValueOutOfRange(std::string message, std::string fault);

    std::string fault_;
};

// Raises EFileValueOutOfRange for a number outside the range its field's entry mask shows
// (for a result, one that is not finite); nothing for other values.
void CheckFileValue(const framework::FieldSpec& field, const framework::FieldValue& value,
                    const std::string& place = {});

} // namespace quarvex::calculators
