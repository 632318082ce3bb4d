#pragma once

#include <string>
#include <string_view>

namespace quarvex::cli {

// A JSON string literal, quotes included, with everything JSON requires escaped.
std::string JsonString(std::string_view text);

// A JSON number with every digit the value needs to read back exactly; "null" for a value
// that is not finite (JSON has no infinities).
std::string JsonNumber(double value);
std::string JsonNumber(float value);
std::string JsonNumber(long double value);
std::string JsonNumber(long long value);

// The same number appended to `out`, or nothing at all for a value that is not finite (where
// JSON writes null): a batch writes dozens of them a line.
void AppendFiniteNumber(std::string& out, double value);
void AppendFiniteNumber(std::string& out, float value);
void AppendFiniteNumber(std::string& out, long double value);

} // namespace quarvex::cli
