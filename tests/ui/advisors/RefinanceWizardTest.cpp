#include "specialized/refinance/calculator/TcbAdvRefin.h"
#include "ui/advisors/AdvisorStep.h"
#include "ui/advisors/TadvRefinance.h"
#include "ui/framework/UiTestContext.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

using R = engines::TcbAdvRefin;

struct RefinanceWizardTest : ::testing::Test {
    framework::CalculatorFamily family{R::Definition()};
    testing::UiTestContext context;
    TadvRefinance* window = nullptr;

    static void SetUpTestSuite() { RegisterRefinanceWindow(); }
    void SetUp() override {
        window = dynamic_cast<TadvRefinance*>(context.Open<R>(family));
        ASSERT_NE(window, nullptr);
    }

    void Type(std::size_t field, const QString& text) const {
        MaskedLineEdit& edit = *window->EditorOf(field)->LineEdit();
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    void Next() const { QTest::mouseClick(window->NextButton(), Qt::LeftButton); }
    AdvisorStep* Step(int step) const { return dynamic_cast<AdvisorStep*>(window->StepPage(step)); }
};

TEST_F(RefinanceWizardTest, ThreeStepsOfQuestionsThenTheAnswer) {
    ASSERT_EQ(window->StepCount(), 4);
    // Three steps of questions, numbered of three; the answer is no step and shows no counter.
    EXPECT_EQ(Step(0)->Counter()->text(), "1/3");
    EXPECT_EQ(Step(2)->Counter()->text(), "3/3");
    EXPECT_TRUE(Step(3)->Counter()->isHidden());
    EXPECT_EQ(window->NextButton()->text(), "Ne&xt");
    EXPECT_EQ(Step(0)->Explanation(0)->text(),
              "This Advisor will help you determine if it is advantagous");
    EXPECT_EQ(Step(1)->Explanation(1)->text(),
              "It will be compared to the loan that you are considering.");
    EXPECT_EQ(Step(2)->Explanation(1)->text(), "proposed refinancing:");

    Type(R::YearsUntilSale, "5");
    Type(R::TaxBracket, "28");
    Type(R::DiscountRate, "6");
    Next();
    Type(R::Balance, "100000");
    Type(R::PeriodsRemaining, "300");
    Type(R::CurrentRate, "9");
    Next();
    EXPECT_EQ(window->NextButton()->text(), "&Calc");
    Type(R::NewAmount, "100000");
    Type(R::NewPeriods, "360");
    Type(R::NewRate, "7");
    Next();
    EXPECT_TRUE(context.fixture.messages.shown.empty());
    ASSERT_EQ(window->CurrentStep(), 3);
    const QString answer = window->ResultsMemo()->toPlainText();
    EXPECT_TRUE(answer.startsWith("     By the time you sell after 5 years, you'll have paid "
                                  "down $6,727.84 under your\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("Bottom line? Your total net SAVINGS will be $8,332.50. Why are "
                                "you waiting?"))
        << answer.toStdString();
}

TEST_F(RefinanceWizardTest, ARefusalKeepsTheUserOnTheStep) {
    Type(R::YearsUntilSale, "5");
    window->StepAction(1)->trigger();
    Type(R::Balance, "100000");
    Type(R::PeriodsRemaining, "500");
    Type(R::CurrentRate, "9");
    window->StepAction(2)->trigger();
    Type(R::NewPeriods, "360");
    Type(R::NewRate, "7");
    Next();
    EXPECT_EQ(window->CurrentStep(), 2);
    EXPECT_EQ(context.fixture.messages.Texts(),
              std::vector<std::string>{"Original mortgage over maximum number of years."});
    EXPECT_TRUE(window->ResultsMemo()->toPlainText().isEmpty());
}

} // namespace
} // namespace quarvex::ui
