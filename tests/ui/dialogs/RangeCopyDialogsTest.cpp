#include "UiFixture.h"

#include "finance/cashflow/RowRange.h"
#include "ui/dialogs/TfrmFVCFAmountCopy.h"
#include "ui/dialogs/TfrmFVCFRateCopy.h"
#include "ui/framework/MaskedLineEdit.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <vector>

namespace quarvex::ui {
namespace {

using quarvex::editing::AmountCopy;
using quarvex::editing::RateCopy;

struct RangeCopyDialogsTest : ::testing::Test {
    testing::UiFixture fixture;
    // Ten rows numbered 0 to 9 of a schedule the dialogs copy into.
    std::vector<double> amounts = std::vector<double>(10, 0.0);

    void CopyAmounts(const AmountCopy& copy) {
        quarvex::editing::CopyAmount(amounts, 9, copy, "outside",
                                     [](double& row, double amount) { row = amount; });
    }

    static void TypeInto(FieldEditor& editor, const QString& text) {
        MaskedLineEdit& edit = *editor.LineEdit();
        edit.setFocus(Qt::TabFocusReason);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
};

TEST_F(RangeCopyDialogsTest, TheVariantsOfAmountCopyShowTheirCaptions) {
    const struct {
        TfrmFVCFAmountCopy::Variant variant;
        const char* caption;
    } variants[] = {{TfrmFVCFAmountCopy::Variant::Amount, "Amount Copy"},
                    {TfrmFVCFAmountCopy::Variant::Advance, "Advance Copy"},
                    {TfrmFVCFAmountCopy::Variant::ExtraPayment, "Extra Payment Copy:"}};
    for (const auto& v : variants) {
        TfrmFVCFAmountCopy dialog(
            v.variant, {50, 0, 2, 9}, [](const AmountCopy&) {}, fixture.ui);
        EXPECT_EQ(dialog.windowTitle(), v.caption);
        EXPECT_EQ(dialog.Copy().value, 50);
        EXPECT_EQ(dialog.Copy().first, 2);
        EXPECT_EQ(dialog.Copy().last, 9);
    }
}

TEST_F(RangeCopyDialogsTest, OkWritesTheEditedCopyAndARefusedRangeKeepsTheDialogOpen) {
    TfrmFVCFAmountCopy dialog(
        TfrmFVCFAmountCopy::Variant::Amount, {100, 0, 1, 9},
        [this](const AmountCopy& copy) { CopyAmounts(copy); }, fixture.ui);
    dialog.show();
    TypeInto(dialog.IncreaseField(), "10");
    TypeInto(dialog.ToField(), "10"); // one past the last row
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(fixture.messages.shown.size(), 1u);
    EXPECT_EQ(fixture.messages.shown[0].text, "outside");
    EXPECT_EQ(amounts[1], 0) << "a refused range writes nothing";

    TypeInto(dialog.FromField(), "8");
    TypeInto(dialog.ToField(), "9");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(amounts[8], 100);
    EXPECT_EQ(amounts[9], 110);
    EXPECT_EQ(amounts[7], 0);
}

TEST_F(RangeCopyDialogsTest, RateCopyReturnsTheRateTypedAsTheLoansOwnRatesAre) {
    std::optional<RateCopy> written;
    TfrmFVCFRateCopy dialog(
        {7.5L, 3, 9}, [&written](const RateCopy& copy) { written = copy; }, fixture.ui);
    EXPECT_EQ(dialog.windowTitle(), "Interest Rate Copy");
    dialog.show();
    TypeInto(dialog.RateField(), "7.1");
    dialog.accept();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->rate, static_cast<long double>(7.1f));
    EXPECT_EQ(written->first, 3);

    written.reset();
    TfrmFVCFRateCopy cancelled(
        {7.5L, 3, 9}, [&written](const RateCopy& copy) { written = copy; }, fixture.ui);
    cancelled.reject();
    EXPECT_FALSE(written) << "Cancel writes nothing";
}

} // namespace
} // namespace quarvex::ui
