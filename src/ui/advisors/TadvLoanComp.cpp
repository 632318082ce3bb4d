#include "ui/advisors/TadvLoanComp.h"

#include "specialized/leasebuy/calculator/LoanCompTexts.h"
#include "specialized/leasebuy/calculator/TcbLoanComp.h"
#include "ui/advisors/AdvisorPages.h"
#include "ui/advisors/AdvisorStep.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

using P = engines::TcbLoanComp;
namespace texts = engines::loancomp_texts;

// The loan-1 field of each row; loan 2's follows it.
constexpr std::size_t kPairRows[] = {P::Amount1,    P::Term1,          P::Rate1,       P::Points1,
                                     P::PointsHow1, P::PaymentPeriod1, P::Compounding1};

} // namespace

TadvLoanComp::TadvLoanComp(std::unique_ptr<framework::CalculatorController> controller,
                           UiContext& ui, QWidget* parent)
    : AdvisorWizard(std::move(controller), ui, parent) {
    AddStep("&Loans", LoansPage());
    auto* results = new AdvisorStep(ToQString(texts::kResultsHeading), {});
    narrative_ =
        advisor_pages::Memo(results, advisor_pages::kMemoColumns, advisor_pages::kMemoLines);
    results->Body()->addWidget(narrative_);
    AddStep("&Calc", results);
    FinishSteps(kResultsStep);
}

QWidget* TadvLoanComp::LoansPage() {
    auto* step =
        new AdvisorStep(ToQString(texts::kPageHeading),
                        {ToQString(texts::kIntroduction1), ToQString(texts::kIntroduction2),
                         ToQString(texts::kIntroduction3)});
    QGridLayout* grid = advisor_pages::PromptGrid();
    grid->addWidget(new QLabel(ToQString(texts::kHeading1)), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(ToQString(texts::kHeading2)), 0, 2, Qt::AlignCenter);
    int row = 1;
    for (const std::size_t first : kPairRows) {
        FieldEditor& one = BindField(first, step);
        FieldEditor& two = BindField(first + 1, step);
        advisor_pages::AddPrompt(*grid, row, Controller().Form().Prompt(first), one.Widget());
        grid->addWidget(one.Widget(), row, 1);
        grid->addWidget(two.Widget(), row, 2);
        ++row;
    }
    FieldEditor& years = BindField(P::YearsUntilSale, step);
    advisor_pages::AddPrompt(*grid, row, Controller().Form().Prompt(P::YearsUntilSale),
                             years.Widget());
    grid->addWidget(years.Widget(), row, 1);
    step->Body()->addLayout(grid);
    step->Body()->addStretch();
    return step;
}

void TadvLoanComp::ShowPages() {
    const auto& advisor = static_cast<const P&>(controller_->Buffer());
    advisor_pages::ShowLines(*narrative_, advisor.Calculated() ? advisor.Narrative()
                                                               : std::vector<std::string>{});
}

void RegisterLoanCompWindow() {
    RegisterWindowMaker(
        "loancomp", [](std::unique_ptr<framework::CalculatorController> controller, UiContext& ui) {
            return static_cast<CalculatorWindow*>(new TadvLoanComp(std::move(controller), ui));
        });
}

} // namespace quarvex::ui
