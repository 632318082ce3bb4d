#include "ui/advisors/AdvisorWizard.h"
#include "framework/buffer/SampleCalculator.h"
#include "ui/advisors/AdvisorStep.h"
#include "ui/advisors/MenuTexts.h"
#include "ui/framework/UiTestContext.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

using framework::Button;
using testing::SampleBuffer;

// A wizard of three steps over the sample calculator: the amount, the count, and the total.
// Entering the total without an amount goes back to the amount instead.
class SampleWizard : public AdvisorWizard {
public:
    SampleWizard(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui)
        : AdvisorWizard(std::move(controller), ui) {
        AddStep("&Amount", MakeStep(" Amount ", SampleBuffer::Amount));
        AddStep("&Count", MakeStep(" Count ", SampleBuffer::Count));
        AddStep("&Total", MakeStep(" Total ", SampleBuffer::Total));
        FinishSteps();
    }

protected:
    std::optional<Detour> EnterStep(int step) override {
        if (step == StepCount() - 1 && Controller().Form().Get<double>(SampleBuffer::Amount) == 0) {
            return Detour{0, EditorOf(SampleBuffer::Amount)->Widget()};
        }
        return AdvisorWizard::EnterStep(step);
    }

    void AddMenus(QMenuBar& bar) override { bar.addMenu("&Reports")->addAction("&Results"); }

private:
    AdvisorStep* MakeStep(const QString& heading, std::size_t field) {
        auto* step = new AdvisorStep(heading, {"First line.", "Second line."});
        step->Body()->addWidget(BindField(field, step).Widget());
        return step;
    }
};

using testing::MenuTexts;

struct AdvisorWizardTest : ::testing::Test {
    framework::CalculatorFamily family{SampleBuffer::Definition()};
    testing::UiTestContext context;
    SampleWizard* window = nullptr;

    static void SetUpTestSuite() {
        RegisterWindowMaker("sample", [](auto controller, UiContext& ui) {
            return static_cast<CalculatorWindow*>(new SampleWizard(std::move(controller), ui));
        });
    }
    void SetUp() override {
        window = dynamic_cast<SampleWizard*>(context.Open<SampleBuffer>(family));
        ASSERT_NE(window, nullptr);
    }

    void Type(std::size_t field, const QString& text) const {
        MaskedLineEdit& edit = *window->EditorOf(field)->LineEdit();
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    void Click(QPushButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }
    QString Counter(int step) const {
        return dynamic_cast<AdvisorStep*>(window->StepPage(step))->Counter()->text();
    }
};

TEST_F(AdvisorWizardTest, PriorAndNextFollowTheStepAndTheMenusNameTheSteps) {
    EXPECT_EQ(MenuTexts(window->MenuBar()->actions()),
              (QStringList{"&File", "&Navigate", "&Reports"}));
    EXPECT_EQ(MenuTexts(window->NavigateMenu()->actions()),
              (QStringList{"&Amount", "&Count", "&Total", "&Options", "", "&Prior", "&Next"}));
    EXPECT_EQ(MenuTexts(window->FileMenu()->actions()), (QStringList{"&Save", "&Load"}));
    // The sample calculator keeps no files.
    EXPECT_FALSE(window->SaveAction()->isEnabled());
    EXPECT_FALSE(window->ButtonOf(Button::Calc)->isVisible());
    EXPECT_EQ(window->PriorButton()->text(), "Pr&ior");
    EXPECT_EQ(window->NextButton()->text(), "Ne&xt");
    EXPECT_EQ(Counter(0), "1/3");
    EXPECT_EQ(Counter(2), "3/3");

    struct Expected {
        int step;
        bool prior;
        bool next;
    };
    const auto check = [&](const Expected& expected) {
        EXPECT_EQ(window->CurrentStep(), expected.step);
        EXPECT_EQ(window->PriorButton()->isEnabled(), expected.prior) << expected.step;
        EXPECT_EQ(window->PriorAction()->isEnabled(), expected.prior) << expected.step;
        EXPECT_EQ(window->NextButton()->isEnabled(), expected.next) << expected.step;
        EXPECT_EQ(window->NextAction()->isEnabled(), expected.next) << expected.step;
    };
    check({0, false, true});
    Click(window->NextButton());
    check({1, true, true});
    window->NextAction()->trigger();
    check({2, true, false});
    window->StepAction(0)->trigger();
    check({0, false, true});
}

TEST_F(AdvisorWizardTest, EnteringTheLastStepCalculatesAndAFailureStaysOnTheStep) {
    Type(SampleBuffer::Amount, "250");
    Click(window->NextButton());
    Type(SampleBuffer::Count, "0");
    Click(window->NextButton());
    EXPECT_EQ(window->CurrentStep(), 1);
    ASSERT_EQ(context.fixture.messages.shown.size(), 1u);
    EXPECT_EQ(window->EditorOf(SampleBuffer::Count)->LineEdit()->text(), "0");

    Type(SampleBuffer::Count, "4");
    Click(window->NextButton());
    EXPECT_EQ(window->CurrentStep(), 2);
    EXPECT_EQ(window->EditorOf(SampleBuffer::Total)->LineEdit()->text(), "$1,000.00");
    EXPECT_EQ(context.fixture.messages.shown.size(), 1u);
}

TEST_F(AdvisorWizardTest, ADetourLeadsToTheStepAndFieldItNames) {
    Type(SampleBuffer::Amount, "0");
    window->StepAction(2)->trigger();
    EXPECT_EQ(window->CurrentStep(), 0);
    EXPECT_EQ(window->focusWidget(), window->EditorOf(SampleBuffer::Amount)->Widget());
    EXPECT_DOUBLE_EQ(window->Controller().Buffer().Data().Get<double>(SampleBuffer::Total), 0);
}

TEST_F(AdvisorWizardTest, TheOptionPageReturnsToItsStepAndNextLeadsToTheFirst) {
    Click(window->NextButton());
    QPushButton* options = window->ButtonOf(Button::Options);
    EXPECT_EQ(options->text(), "&Options");
    Click(options);
    EXPECT_TRUE(window->OptionsShown());
    EXPECT_EQ(options->text(), "Bac&k");
    EXPECT_FALSE(window->PriorButton()->isEnabled());
    EXPECT_TRUE(window->NextButton()->isEnabled());
    EXPECT_FALSE(window->ButtonOf(Button::Copy)->isEnabled());
    Click(options);
    EXPECT_FALSE(window->OptionsShown());
    EXPECT_EQ(window->CurrentStep(), 1);

    window->OptionsAction()->trigger();
    EXPECT_TRUE(window->OptionsShown());
    Click(window->NextButton());
    EXPECT_FALSE(window->OptionsShown());
    EXPECT_EQ(window->CurrentStep(), 0);
    EXPECT_TRUE(window->ButtonOf(Button::Copy)->isEnabled());
}

} // namespace
} // namespace quarvex::ui
