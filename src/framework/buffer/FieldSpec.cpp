#include "framework/buffer/FieldSpec.h"

namespace quarvex::framework {

std::string_view FieldSpec::Name() const {
    std::size_t start = 0;
    while (start < control.size() && control[start] >= 'a' && control[start] <= 'z') {
        ++start;
    }
    return start < control.size() ? control.substr(start) : control;
}

std::string ShownCaption(std::string_view prompt) {
    std::string shown;
    for (std::size_t i = 0; i < prompt.size(); ++i) {
        if (prompt[i] != '&') {
            shown += prompt[i];
        } else if (i + 1 < prompt.size() && prompt[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return shown;
}

} // namespace quarvex::framework
