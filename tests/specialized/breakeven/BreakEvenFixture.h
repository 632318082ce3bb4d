#pragma once

#include "specialized/breakeven/calculator/TcbBreakEven.h"
#include "support/BufferFixture.h"

#include <string>

namespace quarvex::engines::testing {

// A break-even advisor over a fresh settings file and data folder.
struct BreakEvenFixture {
    using B = TcbBreakEven;
    using CostList = B::CostList;

    quarvex::testing::BufferFixture fixture;
    B buffer{fixture.context};

    BreakEvenFixture() {
        buffer.InitData();
        buffer.SetTitle("Break Even Advisor 1");
    }

    // A cost line typed in: its description and amount, the totals following as they do in
    // the window.
    void Line(CostList list, std::size_t line, const std::string& description, double amount) {
        framework::DataRecord& data = buffer.Data();
        data.Set(B::DescriptionField(list, line), description);
        data.Set(B::AmountField(list, line), amount);
        buffer.FormFieldChanged(data, B::AmountField(list, line));
    }

    // Price 50; Rent 3 000 and Utilities 1 000 fixed, Advertising 1 000 variable, Materials
    // 20 and Labor 5 a unit.
    void FillExample() {
        buffer.Data().Set(B::Price, 50.0);
        Line(CostList::Fixed, 0, "Rent", 3000);
        Line(CostList::Fixed, 1, "Utilities", 1000);
        Line(CostList::Variable, 0, "Advertising", 1000);
        Line(CostList::Unit, 0, "Materials", 20);
        Line(CostList::Unit, 1, "Labor", 5);
    }
};

} // namespace quarvex::engines::testing
