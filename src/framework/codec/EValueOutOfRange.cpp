#include "framework/codec/EValueOutOfRange.h"

namespace quarvex::codec {

namespace {

std::string Fault(std::string_view field, std::string_view value, std::string_view range,
                  std::string_view place, std::string_view article = "the") {
    return std::string(article) + " value " + std::string(value) + " of \"" + std::string(field) +
           "\"" + std::string(place) + " is out of range. " + std::string(range);
}

} // namespace

EValueOutOfRange::EValueOutOfRange(std::string field, std::string value, std::string range,
                                   std::string place)
    : EValueOutOfRange(Fault(field, value, range, place, "The"), std::move(field), std::move(value),
                       std::move(range), std::move(place)) {}

EValueOutOfRange::EValueOutOfRange(std::string message, std::string field, std::string value,
                                   std::string range, std::string place)
    : Exception(std::move(message)), field_(std::move(field)), value_(std::move(value)),
      range_(std::move(range)), place_(std::move(place)) {}

EValueOutOfRange EValueOutOfRange::InFile(const std::filesystem::path& file) const {
    return EValueOutOfRange("The file \"" + file.string() +
                                "\" cannot be loaded: " + Fault(field_, value_, range_, place_),
                            field_, value_, range_, place_);
}

} // namespace quarvex::codec
