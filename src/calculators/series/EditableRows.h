#pragma once

#include "calculators/series/RowShape.h"
#include "calculators/series/ScheduleCells.h"
#include "finance/cashflow/RowRange.h"
#include "framework/dates/Calendar.h"
#include "framework/masks/NumberConventions.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quarvex::calculators::series {

// A private copy of a schedule's rows that the row dialogs edit: every row's label and date,
// the values a period detail shows, and the two values the user may change, an amount (the
// deposit, the cash flow, the withdrawal) and, where the schedule has one, the annual rate.
// Rows are numbered from 1 in the range copies and counted from 0 here.
class EditableRows {
public:
    virtual ~EditableRows() = default;

    virtual std::unique_ptr<EditableRows> Clone() const = 0;
    virtual std::size_t Count() const = 0;
    virtual std::string Label(std::size_t row) const = 0;
    virtual dates::DayNumber Date(std::size_t row) const = 0;

    // The values of the period detail, in its order, and the text of one that is not edited.
    virtual std::span<const DetailInfo> Details() const = 0;
    virtual std::string DetailText(std::size_t row, std::size_t detail,
                                   const masks::NumberConventions& conventions) const = 0;

    virtual double Amount(std::size_t row) const = 0;
    virtual void SetAmount(std::size_t row, double amount) = 0;
    virtual bool HasRate() const = 0;
    virtual double Rate(std::size_t row) const = 0; // annual, percent
    virtual void SetRate(std::size_t row, double rate) = 0;

    // The copy buttons: rows first..last (1 <= first <= last <= Count()) get the amount,
    // growing by the increase from row to row, or the rate. A range outside the rows raises
    // editing::ERangeCopy with the window's text and nothing changes.
    virtual void CopyAmount(const editing::AmountCopy& copy) = 0;
    virtual void CopyRate(const editing::RateCopy& copy) = 0;
};

// The rows of a schedule of a row type whose shape (ShapeOf<Row>, RowShape.h) says what they
// show and what the user changes in them.
template <class Row> class RowsCopy : public EditableRows {
public:
    explicit RowsCopy(std::vector<Row> rows) : rows_(std::move(rows)) {}

    const std::vector<Row>& Rows() const { return rows_; }

    std::unique_ptr<EditableRows> Clone() const override {
        return std::make_unique<RowsCopy>(rows_);
    }
    std::size_t Count() const override { return rows_.size(); }
    std::string Label(std::size_t row) const override { return rows_.at(row).*Shape().label; }
    dates::DayNumber Date(std::size_t row) const override { return rows_.at(row).*Shape().date; }

    std::span<const DetailInfo> Details() const override {
        static const std::vector<DetailInfo> infos = InfosOf(Shape().details);
        return infos;
    }
    std::string DetailText(std::size_t row, std::size_t detail,
                           const masks::NumberConventions& conventions) const override {
        const Detail<Row>& shown = Shape().details[detail];
        const Row& r = rows_.at(row);
        switch (shown.info.kind) {
        case CellKind::Label:
            return r.*Shape().label;
        case CellKind::Date:
            return DateText(r.*Shape().date);
        case CellKind::Money:
        case CellKind::Rate:
            break;
        }
        return NumberText(shown.info.kind, NumberOf(r, shown.value), conventions);
    }

    double Amount(std::size_t row) const override { return rows_.at(row).*Shape().amount; }
    void SetAmount(std::size_t row, double amount) override {
        rows_.at(row).*Shape().amount = amount;
    }
    bool HasRate() const override { return Shape().HasRate(); }
    double Rate(std::size_t row) const override { return NumberOf(rows_.at(row), Shape().rate); }
    void SetRate(std::size_t row, double rate) override {
        SetNumberOf(rows_.at(row), Shape().rate, rate);
    }

    void CopyAmount(const editing::AmountCopy& copy) override {
        editing::CopyAmount(
            rows_, static_cast<int>(rows_.size()), copy, editing::kAmountsOutsideRows,
            [](Row& row, double amount) { row.*Shape().amount = amount; },
            editing::FirstRowNumber::One);
    }
    void CopyRate(const editing::RateCopy& copy) override {
        editing::CopyRate(
            rows_, static_cast<int>(rows_.size()), copy, editing::kRatesOutsideRows,
            [](Row& row, long double rate) {
                SetNumberOf(row, Shape().rate, static_cast<double>(rate));
            },
            editing::FirstRowNumber::One);
    }

private:
    static const RowShape<Row>& Shape() { return ShapeOf<Row>(); }

    std::vector<Row> rows_;
};

} // namespace quarvex::calculators::series
