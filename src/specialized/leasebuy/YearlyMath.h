#pragma once

#include "specialized/leasebuy/AnalysisGrid.h"

#include <initializer_list>

namespace quarvex::engines {

// A year-by-year sum of rows of the same length.
Yearly SumRows(std::initializer_list<const Yearly*> rows);
// The sum of every year of a row.
double Total(const Yearly& row);
// An amount rounded to cents, an exact half cent away from zero.
double Cents(double amount);
// A row of zeros but `amount` in `year`.
Yearly OnlyIn(const AnalysisGrid& grid, int year, double amount);
// Each year's amount scaled by `factor`, rounded to cents.
Yearly Scaled(const Yearly& row, double factor);

} // namespace quarvex::engines
