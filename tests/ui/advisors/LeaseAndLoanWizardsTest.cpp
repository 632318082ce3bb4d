#include "specialized/leasebuy/calculator/TcbLoanComp.h"
#include "specialized/leasebuy/calculator/TcbadvLeaseBuy.h"
#include "ui/advisors/AdvisorStep.h"
#include "ui/advisors/TadvLeaseBuy.h"
#include "ui/advisors/TadvLoanComp.h"
#include "ui/framework/UiTestContext.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

using framework::Button;
using L = engines::TcbadvLeaseBuy;
using P = engines::TcbLoanComp;

template <class Window> void Type(Window& window, std::size_t field, const QString& text) {
    MaskedLineEdit& edit = *window.EditorOf(field)->LineEdit();
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QString Counter(const AdvisorWizard& window, int step) {
    return static_cast<AdvisorStep*>(window.StepPage(step))->Counter()->text();
}

// An advisor's window opened as the launcher opens it.
template <class Buffer, class Window, void (*Register)()> struct WizardTest : ::testing::Test {
    framework::CalculatorFamily family{Buffer::Definition()};
    testing::UiTestContext context;
    Window* window = nullptr;

    static void SetUpTestSuite() { Register(); }
    void SetUp() override {
        window = dynamic_cast<Window*>(context.template Open<Buffer>(family));
        ASSERT_NE(window, nullptr);
    }
};

struct LeaseBuyWizard : WizardTest<L, TadvLeaseBuy, RegisterLeaseBuyWindow> {
    // The cash case: 30 000 with 5 000 down over 60 months at 12 % against 36 payments of 600.
    void EnterCashCase() {
        Type(*window, L::Asset, "Delivery Van");
        Click(window->NextButton());
        Type(*window, L::Price, "30000");
        Type(*window, L::DownPayment, "5000");
        Type(*window, L::LoanRate, "12");
        Type(*window, L::PurchasePayments, "60");
        Click(window->NextButton());
        Type(*window, L::LeasePayment, "600");
        Type(*window, L::LeasePayments, "36");
        Type(*window, L::OptionPrice, "20000");
        Click(window->NextButton());
        Type(*window, L::Life, "5");
    }
    // Calculates as the step of the results is asked for.
    void ShowResults() {
        window->StepAction(TadvLeaseBuy::kResultsStep)->trigger();
        context.ProcessEvents();
    }
};

TEST_F(LeaseBuyWizard, FourStepsThenCalcShowsTheNarrativeAndMoreTheTable) {
    EXPECT_EQ(Counter(*window, 0), "1/4");
    EXPECT_EQ(Counter(*window, 3), "4/4");
    // The results are no step of questions: they show no counter.
    EXPECT_TRUE(static_cast<AdvisorStep*>(window->StepPage(TadvLeaseBuy::kResultsStep))
                    ->Counter()
                    ->isHidden());
    EXPECT_EQ(window->NextButton()->text(), "Ne&xt");
    EXPECT_TRUE(window->SaveAction()->isEnabled());
    EnterCashCase();
    EXPECT_EQ(window->CurrentStep(), 3);
    EXPECT_EQ(window->NextButton()->text(), "&Calc");
    Click(window->NextButton());
    ASSERT_EQ(window->CurrentStep(), TadvLeaseBuy::kResultsStep)
        << (context.fixture.messages.Texts().empty() ? "" : context.fixture.messages.Texts()[0]);
    EXPECT_EQ(window->NextButton()->text(), "&More");
    const QString narrative = window->NarrativeMemo()->toPlainText();
    EXPECT_TRUE(narrative.startsWith(
        "In analyzing whether you should lease or finance the acquisition of the Delivery Van,\n"))
        << narrative.toStdString();
    EXPECT_TRUE(narrative.contains("leasing is the best course to follow."))
        << narrative.toStdString();
    // The resale value not overridden shows the adjusted basis found.
    EXPECT_EQ(window->EditorOf(L::PurchaseResale)->LineEdit()->text(), "$11,520.00");

    Click(window->NextButton());
    EXPECT_EQ(window->CurrentStep(), TadvLeaseBuy::kTableStep);
    EXPECT_FALSE(window->NextButton()->isEnabled());
    EXPECT_TRUE(window->TableMemo()->toPlainText().contains("() indicates outflow"));
    Click(window->PriorButton());
    Click(window->PriorButton());
    EXPECT_EQ(window->CurrentStep(), 3);
}

TEST_F(LeaseBuyWizard, ARefusalStaysOnTheStepAndTheOverrideBoxFreesTheResale) {
    EnterCashCase();
    window->StepAction(2)->trigger();
    Type(*window, L::LeasePayments, "0");
    ShowResults();
    EXPECT_EQ(window->CurrentStep(), 2);
    EXPECT_EQ(context.fixture.messages.Texts(),
              std::vector<std::string>{"Number of lease payment periods can't be Zero."});

    QWidget* resale = window->EditorOf(L::LeaseResale)->Widget();
    EXPECT_FALSE(resale->isEnabled());
    window->OverrideBox(1)->setChecked(true);
    EXPECT_TRUE(resale->isEnabled());
    EXPECT_EQ(window->Controller().Form().Get<framework::Choice>(L::LeaseResaleOverride).index, 1);
}

// A business deducts all its interest: 100 is typed in each share of a whole, and the
// advisor compares; more than 100 is refused with the field's name, on the step it is on.
TEST_F(LeaseBuyWizard, PercentagesTakeAHundred) {
    Type(*window, L::BusinessUse, "100");
    Type(*window, L::TaxRate, "100");
    Type(*window, L::SaleTaxRate, "100");
    EnterCashCase();
    window->StepAction(1)->trigger();
    Type(*window, L::InterestDeductible, "100");
    ShowResults();
    EXPECT_EQ(window->CurrentStep(), TadvLeaseBuy::kResultsStep)
        << (context.fixture.messages.Texts().empty() ? "" : context.fixture.messages.Texts()[0]);
    for (const std::size_t field : {L::TaxRate, L::SaleTaxRate, L::InterestDeductible}) {
        EXPECT_EQ(window->EditorOf(field)->LineEdit()->text(), "100.0000") << field;
    }

    window->StepAction(1)->trigger();
    Type(*window, L::InterestDeductible, "100.5");
    ShowResults();
    EXPECT_EQ(window->CurrentStep(), 1);
    EXPECT_EQ(context.fixture.messages.Texts(),
              std::vector<std::string>{"Percent of interest that is deductible? (%) takes a "
                                       "percentage from 0 to 100."});
}

using LoanCompWizard = WizardTest<P, TadvLoanComp, RegisterLoanCompWindow>;

TEST_F(LoanCompWizard, OnePageThenOurConclusion) {
    EXPECT_EQ(Counter(*window, 0), "1/1");
    EXPECT_EQ(window->NextButton()->text(), "&Calc");
    Type(*window, P::Amount1, "100000");
    Type(*window, P::Amount2, "100000");
    Type(*window, P::Term1, "360");
    Type(*window, P::Term2, "360");
    Type(*window, P::Rate1, "7");
    Type(*window, P::Rate2, "7.5");
    Type(*window, P::Points1, "2");
    Type(*window, P::YearsUntilSale, "5");
    Click(window->NextButton());
    ASSERT_EQ(window->CurrentStep(), TadvLoanComp::kResultsStep);
    EXPECT_FALSE(window->NextButton()->isEnabled());
    EXPECT_TRUE(window->NarrativeMemo()->toPlainText().contains(
        "     Since loan 1 will save you $520.64 before tax considerations"));
    Click(window->PriorButton());
    EXPECT_EQ(window->CurrentStep(), 0);
    EXPECT_EQ(window->NextButton()->text(), "&Calc");
}

} // namespace
} // namespace quarvex::ui
