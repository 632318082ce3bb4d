#include "platform/postgres/CopyText.h"

namespace quarvex::postgres {

CopyLine& CopyLine::Field(std::optional<std::string_view> value) {
    if (!first_) {
        line_ += '\t';
    }
    first_ = false;
    if (!value) {
        line_ += "\\N";
        return *this;
    }
    for (const char c : *value) {
        switch (c) {
        case '\\':
            line_ += "\\\\";
            break;
        case '\t':
            line_ += "\\t";
            break;
        case '\n':
            line_ += "\\n";
            break;
        case '\r':
            line_ += "\\r";
            break;
        default:
            line_ += c;
        }
    }
    return *this;
}

void CopyLine::EndInto(std::string& data) {
    data += line_;
    data += '\n';
    line_.clear();
    first_ = true;
}

} // namespace quarvex::postgres
