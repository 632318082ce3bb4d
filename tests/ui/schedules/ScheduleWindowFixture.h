#pragma once

#include "calculators/series/TcbFV.h"
#include "ui/calculators/WindowDriver.h"
#include "ui/framework/ModalDialogs.h"
#include "ui/framework/ScheduleGrid.h"
#include "ui/schedules/ScheduleGridModel.h"
#include "ui/schedules/ScheduleWindows.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace quarvex::testing {

// The schedule windows opened as the launcher opens them, and what a user does in them.
struct ScheduleWindowTest : ::testing::Test {
    using TcbFV = calculators::series::TcbFV;

    WindowDriver driver;

    ScheduleWindowTest() { ui::RegisterScheduleWindows(); }

    ui::TcalcBaseCF* Open(std::string_view stem) {
        auto* window = dynamic_cast<ui::TcalcBaseCF*>(static_cast<QWidget*>(driver.Open(stem)));
        EXPECT_NE(window, nullptr) << stem;
        if (window != nullptr) {
            EXPECT_TRUE(WindowDriver::Activate(window));
        }
        return window;
    }

    // 1 000 and 100 a month at 12 % for `periods` months from 15 March 2001.
    ui::TcalcBaseCF* FutureValue(const QString& periods = "24") {
        ui::TcalcBaseCF* window = Open("fvschd");
        if (window != nullptr) {
            WindowDriver::Type(*window, TcbFV::PV, "1000");
            WindowDriver::Type(*window, TcbFV::NumPmts, periods);
            WindowDriver::Type(*window, TcbFV::Rate, "12");
            WindowDriver::Type(*window, TcbFV::Deposit, "100");
            WindowDriver::Type(*window, TcbFV::StartingDate, "03152001");
        }
        return window;
    }

    static QStringList Tabs(const ui::TcalcBaseCF& window) {
        QStringList tabs;
        for (int i = 0; i < window.Years()->count(); ++i) {
            tabs << window.Years()->tabText(i);
        }
        return tabs;
    }
    static QString Cell(const ui::TcalcBaseCF& window, int line, int column) {
        return window.GridModel()
            ->data(window.GridModel()->index(line, column), Qt::DisplayRole)
            .toString();
    }
    static void DoubleClickLine(ui::TcalcBaseCF& window, int line) {
        QTableView* grid = window.Grid();
        const QModelIndex cell = grid->model()->index(line, 2);
        grid->setCurrentIndex(cell);
        emit grid->doubleClicked(cell);
    }
    static void TypeInto(ui::FieldEditor& editor, const QString& text) {
        ui::MaskedLineEdit& edit = *editor.LineEdit();
        edit.setFocus(Qt::TabFocusReason);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
};

} // namespace quarvex::testing
