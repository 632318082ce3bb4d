#pragma once

namespace quarvex::ui {

// Makes the windows of the gross-profit, weighted-average, net-worth and purchasing-power
// calculators known by their stems.
void RegisterBusinessWindows();

} // namespace quarvex::ui
