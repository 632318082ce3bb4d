#pragma once

#include "specialized/business/calculator/TcbBusiness.h"
#include "specialized/business/coPurPower.h"

#include <optional>

namespace quarvex::engines {

// What inflation does to an amount from a first year to a last: one line per year with that
// year's rate. The lines follow the years: a new range rebuilds them with every rate 0.
class TcbPurPwr : public TcbBusiness {
public:
    enum Field : std::size_t { InitialAmount, FirstYear, LastYear, EqualValue, ActualValue };
    enum LocalDefault : std::size_t { DefaultAmount, WarnMessage };
    static constexpr int kMaxYears = 100;
    // The years a window opens with: this year and the 48 after it.
    static constexpr int kOpeningYearsAfterFirst = 48;

    static const framework::CalculatorSpec& Definition();
    explicit TcbPurPwr(framework::BufferContext& context);

    // A year line's one value: the rate (Rate, percent, extended).
    static std::span<const framework::FieldSpec> Columns();
    std::span<const framework::FieldSpec> LineColumns() const override { return Columns(); }

    // Why a range of years cannot have its lines: the last year before the first, or more than
    // 100 years; nothing for a sound range.
    static std::optional<std::string> RangeProblem(std::int32_t first, std::int32_t last);
    // Whether `record` has one line per year of a sound range.
    static bool YearsInStep(const framework::DataRecord& record);
    // "2021:"
    static std::string YearLabel(std::int32_t year);
    // One line per year of the record's range, each rate 0; raises EBusiness with the range's
    // problem, and then leaves the lines as they were.
    void RebuildYears(framework::DataRecord& record) const;

    // This year to 48 years on, every rate 0.
    void InitData() override;
    // A new sound range of years rebuilds the lines (the window asks first).
    void FormFieldChanged(framework::DataRecord& form, std::size_t field) const override;
    // Raises EBusiness when the lines are not one per year of a sound range.
    void Calculate() override;

    std::string CopyText() const override;
    bool Print() const override;
    // Year.N: the inflation rate of the Nth year from the first.
    std::span<const framework::ArgumentSpec> Arguments() const override;
    std::vector<std::uint8_t> FileBytes() const override;

protected:
    framework::DataRecord ParseFile(std::span<const std::uint8_t> bytes) const override;

private:
    coPurPower engine_;
};

} // namespace quarvex::engines
