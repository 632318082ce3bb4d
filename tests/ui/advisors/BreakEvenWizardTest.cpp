#include "engines/breakeven/calculator/TcbBreakEven.h"
#include "framework/codec/WholeFile.h"
#include "ui/advisors/AdvisorStep.h"
#include "ui/advisors/MenuTexts.h"
#include "ui/advisors/TadvBreakEven.h"
#include "ui/framework/OptionsPanel.h"
#include "ui/framework/UiTestContext.h"
#include "ui/shell/Launchable.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex::ui {
namespace {

using B = engines::TcbBreakEven;
using engines::breakeven::CostList;
using framework::Button;

using testing::MenuTexts;

struct BreakEvenWizardTest : ::testing::Test {
    framework::CalculatorFamily family{B::Definition()};
    testing::UiTestContext context;
    TadvBreakEven* window = nullptr;

    static void SetUpTestSuite() { RegisterBreakEvenWindow(); }
    void SetUp() override { Open(); }

    void Open() {
        window = dynamic_cast<TadvBreakEven*>(context.Open<B>(family));
        ASSERT_NE(window, nullptr);
    }

    MaskedLineEdit& Edit(std::size_t field) const { return *window->EditorOf(field)->LineEdit(); }
    QString Shown(std::size_t field) const { return Edit(field).text(); }
    void Type(std::size_t field, const QString& text) const {
        MaskedLineEdit& edit = Edit(field);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    // Characters beyond ASCII, as a keyboard sends them: key events that carry the text.
    void TypeText(std::size_t field, const QString& text) const {
        MaskedLineEdit& edit = Edit(field);
        edit.setFocus();
        edit.selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&edit, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&edit, &release);
        }
    }
    void Line(CostList list, std::size_t line, const QString& description, const QString& amount) {
        Type(B::DescriptionField(list, line), description);
        Type(B::AmountField(list, line), amount);
    }
    void Next() const { QTest::mouseClick(window->NextButton(), Qt::LeftButton); }
    AdvisorStep* Step(int step) const { return dynamic_cast<AdvisorStep*>(window->StepPage(step)); }

    // The example of the engine's tests, typed step by step: price 50; fixed costs 3 000 and
    // 1 000, variable costs 1 000, components 20 and 5.
    void TypeExample() {
        window->GoToStep(0);
        Type(B::Price, "50");
        Next();
        Line(CostList::Fixed, 0, "Rent", "3000");
        Line(CostList::Fixed, 1, "Utilities", "1000");
        Next();
        Line(CostList::Variable, 0, "Advertising", "1000");
        Next();
        Line(CostList::Unit, 0, "Materials", "20");
        Line(CostList::Unit, 1, "Labor", "5");
    }
};

// The launcher's "Break Even Point" button opens the advisor once its window is known.
TEST_F(BreakEvenWizardTest, TheLauncherOffersTheAdvisor) {
    const shell::LauncherEntry* entry = shell::FindLauncherEntry("breakeven");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(Launchable(*entry));
    EXPECT_EQ(LaunchHint(*entry), "Calculate the break-even point.");
    EXPECT_EQ(entry->calculatorName, B::Definition().name);
}

TEST_F(BreakEvenWizardTest, FiveStepsWithTheirTextsAndMenus) {
    ASSERT_EQ(window->StepCount(), 5);
    const QString headings[] = {" Selling Price ", " Fixed Costs ", " Variable Costs ",
                                " Unit Costs ", " Results "};
    for (int step = 0; step < 5; ++step) {
        EXPECT_EQ(Step(step)->Frame()->title(), headings[step]);
        EXPECT_EQ(Step(step)->Counter()->text(), QStringLiteral("%1/5").arg(step + 1));
    }
    EXPECT_EQ(Step(0)->ExplanationCount(), 5u);
    EXPECT_EQ(Step(0)->Explanation(4)->text(),
              "You may press [F1] any time for more detailed help.");
    EXPECT_EQ(Step(1)->Explanation(3)->text(),
              "You may press [F1] for more information and examples of common'Fixed Costs'.");
    EXPECT_EQ(Step(4)->Explanation(0)->text(),
              "A profit will be not be realized until the units sold exceed ");
    EXPECT_EQ(MenuTexts(window->MenuBar()->actions()),
              (QStringList{"&File", "&Navigate", "&Reports"}));
    EXPECT_EQ(MenuTexts(window->NavigateMenu()->actions()),
              (QStringList{"&Selling Price", "&Fixed Costs", "&Variable Costs", "&Unit Costs",
                           "&Results", "&Options", "", "&Prior", "&Next"}));
    EXPECT_EQ(MenuTexts(window->ReportsMenu()->actions()), QStringList{"&Results"});
    EXPECT_TRUE(window->SaveAction()->isEnabled());
    EXPECT_TRUE(window->LoadAction()->isEnabled());
    // Each list's 50 lines start as the list's own line, with no amount.
    EXPECT_EQ(Shown(B::DescriptionField(CostList::Fixed, 49)), "Fixed Costs?:");
    EXPECT_EQ(Shown(B::DescriptionField(CostList::Unit, 0)), "Component Costs?:");
    EXPECT_EQ(Shown(B::AmountField(CostList::Variable, 49)), "$0.00");
    EXPECT_EQ(window->StepPage(1)->findChildren<MaskedLineEdit*>().size(), 101);
    // Nothing to choose between defaults: the publisher's values are the only ones.
    window->OptionsAction()->trigger();
    EXPECT_TRUE(window->Options()->DefaultsGroup()->isHidden());
    EXPECT_FALSE(window->Options()->LastCalculationButton()->isHidden());
}

TEST_F(BreakEvenWizardTest, TotalsFollowTheTypingAndTheResultsComeAtTheLastStep) {
    TypeExample();
    EXPECT_EQ(Shown(B::TotalFixed), "$4,000.00");
    EXPECT_EQ(Shown(B::TotalVariable), "$1,000.00");
    EXPECT_EQ(Shown(B::TotalUnit), "$25.00");
    EXPECT_TRUE(Edit(B::TotalFixed).isReadOnly());
    Next();
    ASSERT_EQ(window->CurrentStep(), TadvBreakEven::kResultsStep);
    EXPECT_TRUE(context.fixture.messages.shown.empty());
    EXPECT_EQ(Shown(B::Units), "200.0000");
    EXPECT_EQ(Shown(B::Sales), "$10,000.00");
    EXPECT_EQ(Shown(B::FixedPct), "40.0000");
    EXPECT_EQ(Shown(B::VariablePct), "10.0000");
    EXPECT_EQ(Shown(B::MaterialPct), "50.0000");
    EXPECT_FALSE(window->NextButton()->isEnabled());

    // An emptied line ends its list: the lines after it no longer count.
    window->StepAction(1)->trigger();
    Type(B::AmountField(CostList::Fixed, 0), "0");
    EXPECT_EQ(Shown(B::TotalFixed), "$0.00");
    window->StepAction(TadvBreakEven::kResultsStep)->trigger();
    // 1 000 of variable costs over a margin of 25.
    EXPECT_EQ(Shown(B::Units), "40.0000");
}

TEST_F(BreakEvenWizardTest, APriceThatDoesNotCoverTheCostGoesBackToThePrice) {
    TypeExample();
    Next();
    window->StepAction(0)->trigger();
    Type(B::Price, "25");
    window->StepAction(3)->trigger();
    Next();
    EXPECT_EQ(context.fixture.messages.Texts(),
              std::vector<std::string>{"Selling Price Must Be Greater Than Cost"});
    EXPECT_EQ(context.fixture.messages.shown.front().icon, MessageIcon::Information);
    EXPECT_EQ(window->CurrentStep(), TadvBreakEven::kPriceStep);
    EXPECT_EQ(window->focusWidget(), window->EditorOf(B::Price)->Widget());
    EXPECT_EQ(Shown(B::Price), "$25.00") << "what was typed stays";
    EXPECT_EQ(Shown(B::Units), "0.0000") << "no result of the price before stays";
}

// Clearing the fixed and variable costs leaves nothing to sell: the percentages show 0, not
// those of the calculation before.
TEST_F(BreakEvenWizardTest, NoSalesShowNoPercentages) {
    TypeExample();
    Next();
    EXPECT_EQ(Shown(B::FixedPct), "40.0000");
    window->StepAction(1)->trigger();
    Type(B::AmountField(CostList::Fixed, 0), "0");
    window->StepAction(2)->trigger();
    Type(B::AmountField(CostList::Variable, 0), "0");
    window->StepAction(TadvBreakEven::kResultsStep)->trigger();
    EXPECT_EQ(Shown(B::Units), "0.0000");
    EXPECT_EQ(Shown(B::Sales), "$0.00");
    for (const std::size_t field : {B::FixedPct, B::VariablePct, B::MaterialPct}) {
        EXPECT_EQ(Shown(field), "0.0000") << field;
    }
    QTest::mouseClick(window->ButtonOf(Button::Copy), Qt::LeftButton);
    EXPECT_EQ(context.fixture.clipboard.Last().find(" 50.00\r\n"), std::string::npos)
        << context.fixture.clipboard.Last();
}

TEST_F(BreakEvenWizardTest, ADescriptionTakesWhatTheFileCanKeep) {
    window->StepAction(1)->trigger();
    const std::size_t field = B::DescriptionField(CostList::Fixed, 0);
    Type(field, QString(30, QLatin1Char('a')));
    EXPECT_EQ(Shown(field), QString(25, QLatin1Char('a')));
    TypeText(field, QStringLiteral("Rent \u20B9"));
    EXPECT_EQ(Shown(field), "Rent ") << "a character the file cannot keep is refused";
    TypeText(field, QStringLiteral("Caf\u00E9 \u20AC"));
    EXPECT_EQ(window->Controller().Form().Get<std::string>(field), "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(BreakEvenWizardTest, TheReportsMenuPrintsTheResultsReport) {
    TypeExample();
    Next();
    window->ReportsMenu()->aboutToShow();
    window->ResultsReportAction()->trigger();
    const auto& printing = context.fixture.printing;
    ASSERT_EQ(printing.titles, std::vector<std::string>{"Break Even Advisor 1"});
    EXPECT_EQ(printing.kinds, std::vector{Printing::Kind::Schedule});
    bool total = false;
    for (const auto& printed : printing.canvas.printed) {
        total |= printed.text == "\tTotal Fixed Costs\t$4,000.00";
    }
    EXPECT_TRUE(total);
    // Not from the option page, where Print is not offered either.
    window->OptionsAction()->trigger();
    window->ReportsMenu()->aboutToShow();
    EXPECT_FALSE(window->ResultsReportAction()->isEnabled());
}

TEST_F(BreakEvenWizardTest, SavedLoadedAndKeptForTheNextOpening) {
    TypeExample();
    Next();
    const std::string path = (context.fixture.folder / "shop.brk").string();
    context.fileDialogs.answer = path;
    window->SaveAction()->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(context.fileDialogs.requests.back().filter, "Break Even Advisor (*.brk)");

    window->StepAction(0)->trigger();
    Type(B::Price, "80");
    window->LoadAction()->trigger();
    EXPECT_EQ(Shown(B::Price), "$50.00");
    EXPECT_EQ(Shown(B::DescriptionField(CostList::Fixed, 1)), "Utilities");
    EXPECT_EQ(Shown(B::TotalUnit), "$25.00");

    // Closing keeps the last entry in Last.Brk; the next window opens with it.
    QTest::mouseClick(window->ButtonOf(Button::Close), Qt::LeftButton);
    context.DeleteClosedWindows();
    EXPECT_TRUE(std::filesystem::exists(context.fixture.folder / "data" / "Last.Brk"));
    Open();
    EXPECT_EQ(Shown(B::Price), "$50.00");
    EXPECT_EQ(Shown(B::DescriptionField(CostList::Unit, 1)), "Labor");
    EXPECT_EQ(Shown(B::TotalFixed), "$4,000.00");
}

} // namespace
} // namespace quarvex::ui
