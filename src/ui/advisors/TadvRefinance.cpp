#include "ui/advisors/TadvRefinance.h"

#include "specialized/refinance/calculator/TcbAdvRefin.h"
#include "ui/advisors/AdvisorPages.h"
#include "ui/advisors/AdvisorStep.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

using R = engines::TcbAdvRefin;

// The answer's memo shows its three paragraphs whole.
constexpr int kMemoLines = 18;

template <std::size_t N> QStringList Lines(const std::array<std::string_view, N>& lines) {
    QStringList list;
    for (const std::string_view line : lines) {
        list << ToQString(line);
    }
    return list;
}

} // namespace

TadvRefinance::TadvRefinance(std::unique_ptr<framework::CalculatorController> controller,
                             UiContext& ui, QWidget* parent)
    : AdvisorWizard(std::move(controller), ui, parent) {
    AddStep("&General Information",
            MakeStep(" General Information ", Lines(R::kIntroduction), R::Asset, R::DiscountRate));
    AddStep("C&urrent Financing", MakeStep(" Current Financing ", Lines(R::kCurrentHeading),
                                           R::CurrentLender, R::CurrentPYR));
    AddStep("&Possible Financing",
            MakeStep(" Possible Financing ", Lines(R::kPossibleHeading), R::NewLender, R::Penalty));
    auto* results = new AdvisorStep(" Results ", {});
    memo_ = advisor_pages::Memo(results, static_cast<int>(R::kWrapWidth), kMemoLines);
    memo_->setObjectName("memResults");
    results->Body()->addWidget(memo_);
    AddStep("&Calc", results);
    FinishSteps(kInputSteps);
}

AdvisorStep* TadvRefinance::MakeStep(const QString& heading, const QStringList& explanations,
                                     std::size_t first, std::size_t last) {
    auto* step = new AdvisorStep(heading, explanations);
    QGridLayout* grid = advisor_pages::PromptGrid();
    const framework::DataRecord& form = Controller().Form();
    for (std::size_t field = first; field <= last; ++field) {
        const int row = static_cast<int>(field - first);
        QWidget* editor = BindField(field, step).Widget();
        advisor_pages::AddPrompt(*grid, row, form.Prompt(field), editor);
        grid->addWidget(editor, row, 1);
    }
    step->Body()->addLayout(grid);
    step->Body()->addStretch();
    return step;
}

void TadvRefinance::ShowPages() {
    if (memo_ != nullptr) {
        memo_->setPlainText(
            ToQString(Controller().Form().Get<std::string>(R::Results)).replace("\r\n", "\n"));
    }
}

void RegisterRefinanceWindow() {
    RegisterWindowMaker("refinance", [](std::unique_ptr<framework::CalculatorController> controller,
                                        UiContext& ui) {
        return static_cast<CalculatorWindow*>(new TadvRefinance(std::move(controller), ui));
    });
}

} // namespace quarvex::ui
