#pragma once

#include <cstddef>
#include <span>

namespace quarvex::ui {

// What an item of a schedule window's "&Adjust" menu does.
enum class AdjustAction {
    ClearAmounts,    // every row's amount 0 (and the regular amount with it)
    FillAmounts,     // every row's amount: the value of an amount field of the inputs
    FillRates,       // every row's rate: the value of a rate field of the inputs
    AmountsAnnually, // the list of each anniversary's amount
    RatesAnnually,   // the list of each anniversary's rate
    Periodically,    // the period detail on the grid's row
};

struct AdjustItem {
    const char* menuText;  // "Clear &Deposits"
    const char* popupText; // "Clear Deposits"
    const char* name;      // the menu item's object name
    AdjustAction action;
    std::size_t field = 0; // FillAmounts, FillRates: the input whose value fills the rows
};

// What tells the schedule windows apart.
struct ScheduleWindowSpec {
    std::span<const AdjustItem> adjust;
    // The number of periods, focused when a calculation of fewer than two is declined.
    std::size_t periodsField;
    const char* yearsHint;
    // The grid's pop-up menu opens only while "All" is chosen.
    bool popupWithAllOnly;
};

} // namespace quarvex::ui
