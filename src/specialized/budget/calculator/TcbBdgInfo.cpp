/*
 * Holds the monthly report's print choices and turns them into what MonthlyReportInput needs.
 * Those choices are the range, the 1-based from and to months, and which types to print. Months
 * gives 0-based month indexes and Types gives the budget types, and Refusal is meant to be checked
 * before these are used. Save and Load keep the choices under one settings key. Load keeps the
 * current value of any setting that is stored out of range.
 */
#include "specialized/budget/calculator/TcbBdgInfo.h"

#include "framework/settings/SettingsKeys.h"
#include "framework/store/RegIni.h"

namespace quarvex::engines::budget {

namespace {

constexpr std::string_view kRangeValue = "Print Range";
constexpr std::string_view kFromValue = "From Month";
constexpr std::string_view kToValue = "To Month";
constexpr std::string_view kWhatValue = "Print What";

std::string StoreKey() {
    return std::string(framework::settings_keys::kRootKey) + "\\" + std::string(kBdgInfoKey);
}

// Month numbers here are 1-based, from 1 to kMonthCount.
bool IsMonthNumber(int number) {
    return number >= 1 && number <= kMonthCount;
}

} // namespace

std::optional<std::string> TcbBdgInfo::Refusal() const {
    // Only an explicit range is checked: from 5 to 3, or a month of 13, is refused. The other
    // ranges ignore from and to.
    if (range == Range::Months && !(IsMonthNumber(from) && IsMonthNumber(to) && from <= to)) {
        return std::string(kInvalidMonthRange);
    }
    return std::nullopt;
}

std::vector<int> TcbBdgInfo::Months(int current) const {
    switch (range) {
    case Range::CurrentMonth:
        return {current};
    case Range::Months: {
        std::vector<int> months;
        // Numbers are shifted to 0-based indexes, so from 3 to 5 gives {2, 3, 4}. The loop also
        // stops at the first number outside 1 to kMonthCount.
        for (int month = from; month <= to && IsMonthNumber(month); ++month) {
            months.push_back(month - 1);
        }
        return months;
    }
    case Range::AllMonths:
        break;
    }
    // AllMonths leaves the switch here and gets indexes 0 to kMonthCount-1.
    std::vector<int> months;
    for (int month = 0; month < kMonthCount; ++month) {
        months.push_back(month);
    }
    return months;
}

std::vector<BudgetType> TcbBdgInfo::Types() const {
    switch (what) {
    case What::Projected:
        return {BudgetType::Projected};
    case What::Actual:
        return {BudgetType::Actual};
    case What::Both:
        break;
    }
    // Both gives projected before actual, which sets the page order within each month.
    return {BudgetType::Projected, BudgetType::Actual};
}

void TcbBdgInfo::Save(framework::RegIni& store) const {
    // All four values are written through the batch, and Commit is called only after the last of
    // them.
    framework::RegIni::Batch batch(store);
    store.SetCurSubKey(StoreKey());
    store.WriteInteger(kRangeValue, static_cast<int>(range));
    store.WriteInteger(kFromValue, from);
    store.WriteInteger(kToValue, to);
    store.WriteInteger(kWhatValue, static_cast<int>(what));
    batch.Commit();
}

void TcbBdgInfo::Load(framework::RegIni& store) {
    store.SetCurSubKey(StoreKey());
    // The current value is the default. A stored number is accepted only from 0 up to AllMonths's
    // value; otherwise the current range stays.
    const int storedRange = store.ReadInteger(kRangeValue, static_cast<int>(range));
    if (storedRange >= 0 && storedRange <= static_cast<int>(Range::AllMonths)) {
        range = static_cast<Range>(storedRange);
    }
    const int storedWhat = store.ReadInteger(kWhatValue, static_cast<int>(what));
    if (storedWhat >= 0 && storedWhat <= static_cast<int>(What::Both)) {
        what = static_cast<What>(storedWhat);
    }
    // From and to are checked one at a time, so a stored pair with from after to can still load,
    // and Refusal then catches it.
    for (const auto& [name, month] : {std::pair{kFromValue, &from}, std::pair{kToValue, &to}}) {
        const int stored = store.ReadInteger(name, *month);
        if (IsMonthNumber(stored)) {
            *month = stored;
        }
    }
}

} // namespace quarvex::engines::budget
