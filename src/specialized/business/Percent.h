#pragma once

namespace quarvex::engines {

// `part` as a percentage of the money amount `whole`, or 0 when `whole` is nothing to the
// cent (a total that sums to a few billionths of a cent would make any share of it absurd).
double PercentOf(double part, double whole);

} // namespace quarvex::engines
