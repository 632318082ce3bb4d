#pragma once

// An amortization window with a 40-year daily loan typed in (14 600 payments and the opening
// row once calculated), for the window's benchmarks.
#include "amortization/calculator/TcbAmort.h"
#include "ui/amortization/TcalcAmort.h"
#include "ui/framework/FieldComboBox.h"
#include "ui/framework/MaskedLineEdit.h"
#include "ui/framework/UiTestContext.h"

#include <QApplication>
#include <QTest>

namespace quarvex::bench {

inline void TypeInto(ui::TcalcAmort& window, std::size_t field, const QString& text) {
    ui::MaskedLineEdit& edit = *window.Editor(field).LineEdit();
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

// 250 000 at 7 % over 14 600 daily payments from 1 January 2024, not yet calculated; null
// when the window does not open.
inline ui::TcalcAmort* OpenDailyLoan(testing::UiTestContext& context,
                                     framework::CalculatorFamily& family) {
    using amortization::TcbAmort;
    ui::RegisterAmortizationWindows();
    auto* window = dynamic_cast<ui::TcalcAmort*>(context.Open<TcbAmort>(family));
    if (window == nullptr) {
        return nullptr;
    }
    TypeInto(*window, TcbAmort::PV, "250000");
    TypeInto(*window, TcbAmort::NumPmts, "14600");
    TypeInto(*window, TcbAmort::Rate, "7");
    TypeInto(*window, TcbAmort::Pmt, "0");
    TypeInto(*window, TcbAmort::OrgDate, "01/01/2024");
    TypeInto(*window, TcbAmort::FirstPmtDate, "01/02/2024");
    window->Editor(TcbAmort::PYR).ComboBox()->setCurrentIndex(0);    // Daily
    window->Editor(TcbAmort::CmpPYR).ComboBox()->setCurrentIndex(1); // Daily
    QApplication::processEvents();
    return window;
}

} // namespace quarvex::bench
