#include "framework/buffer/FieldArg.h"

namespace quarvex::framework {

report::FormatArg FieldArg(const FieldSpec& spec, const FieldValue& value,
                           dates::YearDigits dateDigits) {
    return std::visit(
        [&spec, dateDigits](const auto& v) -> report::FormatArg {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Choice>) {
                const bool listed =
                    v.index >= 0 && static_cast<std::size_t>(v.index) < spec.list.size();
                return listed ? std::string(spec.list[static_cast<std::size_t>(v.index)])
                              : std::string();
            } else if constexpr (std::is_same_v<T, Date>) {
                return dates::FormatUsDate(v.day, dateDigits);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::int16_t> ||
                                 std::is_same_v<T, std::int32_t>) {
                return static_cast<std::int64_t>(v);
            } else {
                return static_cast<double>(v);
            }
        },
        value);
}

} // namespace quarvex::framework
