#include "calculators/RentalAnalysis.h"
#include "ui/calculators/TcalcRentalAnalysis.h"
#include "ui/calculators/WindowDriver.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

using framework::Button;
using R = calculators::TcbRentalAnalysis;
using testing::WindowDriver;

struct RentalWindowTest : ::testing::Test {
    WindowDriver driver;

    RentalWindowTest() { RegisterRentalAnalysisWindow(); }

    TcalcRentalAnalysis* Open() {
        auto* window = dynamic_cast<TcalcRentalAnalysis*>(driver.Open("rental"));
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(WindowDriver::Activate(window));
        }
        return window;
    }

    static QStringList Row(const QTableWidget& table, int row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            cells << (item == nullptr ? QString() : item->text());
        }
        return cells;
    }
};

// Bought 15 December 2000 and sold 15 January 2002: three calendar years in the grid.
TEST_F(RentalWindowTest, CalcShowsOneRowACalendarYear) {
    TcalcRentalAnalysis* window = Open();
    ASSERT_NE(window, nullptr);
    WindowDriver::Type(*window, R::Price, "100000");
    WindowDriver::Type(*window, R::FV, "100000");
    WindowDriver::Type(*window, R::MonthlyRents, "1000");
    WindowDriver::Type(*window, R::OccupancyRate, "100");
    WindowDriver::Type(*window, R::ClosingDate, "12152000");
    WindowDriver::Type(*window, R::SaleDate, "01152002");
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_TRUE(driver.Messages().empty());
    const QTableWidget& table = *window->YearsTable();
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.horizontalHeaderItem(6)->text(), "Cumulative\nCash Flow");
    // 2000: one month's rent in, the price paid in cash out.
    EXPECT_EQ(Row(table, 0),
              (QStringList{"2000", "1", "1,000", "100,000", "0", "-99,000", "-99,000"}));
    EXPECT_EQ(Row(table, 1).mid(0, 3), (QStringList{"2001", "12", "12,000"}));
    EXPECT_EQ(Row(table, 2).mid(0, 3), (QStringList{"2002", "1", "100,000"}));
}

TEST_F(RentalWindowTest, SalePriceAndAppreciationTakeTurns) {
    TcalcRentalAnalysis* window = Open();
    ASSERT_NE(window, nullptr);
    WindowDriver::Type(*window, R::FV, "150000");
    WindowDriver::Type(*window, R::Price, "100000");
    EXPECT_FALSE(window->Editor(R::AnnualAppreciation).Widget()->isEnabled());
    EXPECT_FALSE(window->PromptLabel(R::AnnualAppreciation)->isEnabled());
    WindowDriver::Type(*window, R::FV, "0");
    WindowDriver::Type(*window, R::AnnualAppreciation, "2");
    EXPECT_TRUE(window->Editor(R::AnnualAppreciation).Widget()->isEnabled());
    EXPECT_FALSE(window->Editor(R::FV).Widget()->isEnabled());
    EXPECT_EQ(window->Controller().Form().Get<double>(R::FV), 0.0);
    WindowDriver::Type(*window, R::AnnualAppreciation, "0");
    EXPECT_TRUE(window->Editor(R::FV).Widget()->isEnabled());

    // Neither given: Calc takes the purchase price as the sale price, shows it and computes
    // nothing.
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_EQ(driver.Messages(),
              (std::vector<std::string>{"Both selling price and appreciation can not be equal to "
                                        "0\r\nTherefore, selling price being set to purchase "
                                        "price"}));
    EXPECT_EQ(window->Controller().Form().Get<double>(R::FV), 100000.0);
    EXPECT_EQ(WindowDriver::Text(*window, R::FV).toStdString(), "$100,000.00");
    EXPECT_EQ(window->YearsTable()->rowCount(), 0);
    WindowDriver::Click(*window, Button::Calc);
    EXPECT_EQ(window->YearsTable()->rowCount(), 1);
}

TEST_F(RentalWindowTest, ASaleBeforeTheClosingIsRefusedAtTheSaleDate) {
    TcalcRentalAnalysis* window = Open();
    ASSERT_NE(window, nullptr);
    WindowDriver::Type(*window, R::Price, "100000");
    WindowDriver::Type(*window, R::FV, "100000");
    WindowDriver::Type(*window, R::ClosingDate, "12152000");
    WindowDriver::Type(*window, R::SaleDate, "12142000");
    WindowDriver::Click(*window, Button::Calc);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0], "Date of sale must be later than date of purchase.\r\n"
                                    "Term for owning property must be less than 40");
    EXPECT_TRUE(window->Editor(R::SaleDate).Widget()->hasFocus());
}

} // namespace
} // namespace quarvex::ui
