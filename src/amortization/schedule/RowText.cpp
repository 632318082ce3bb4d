#include "amortization/schedule/RowText.h"

#include <ostream>

namespace quarvex::amortization {

const std::string RowText::kNone;

std::ostream& operator<<(std::ostream& out, const RowText& text) {
    return out << text.Text();
}

} // namespace quarvex::amortization
