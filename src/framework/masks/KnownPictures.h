#pragma once

#include "framework/masks/NumericPicture.h"

#include <string_view>

namespace quarvex::masks {

// The number picture of a mask text, read the first time a thread asks for it and kept: a
// field's mask is consulted for every value given to the field, millions of times in a batch,
// and reading it again each time would cost more than the value. Null when the text is not a
// number picture (EBadPicture). The picture lives as long as the thread. Meant for the design
// masks of the field tables, a fixed few dozen: every text asked for is kept.
const NumericPicture* KnownNumericPicture(std::string_view picture);

} // namespace quarvex::masks
