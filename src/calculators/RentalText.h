#pragma once

#include <string>

namespace quarvex::calculators {

class TcbRentalAnalysis;

// The rental analysis as copied and printed: fifteen pairs of inputs, then the yearly rows of
// the last calculation.
namespace rental_text {

// The window's caption, a blank line, the fifteen pairs ("\t" between the two, "\r\n" after),
// then, once calculated, the yearly rows under their headings.
std::string CopyText(const TcbRentalAnalysis& buffer);
// The inputs page (the pairs at the two caption and value columns), then the yearly rows on
// pages of their own with the page header and the column headings; false when cancelled.
bool Print(const TcbRentalAnalysis& buffer);

} // namespace rental_text

} // namespace quarvex::calculators
