#include "ui/advisors/TadvRefinance.h"

#include "engines/refinance/calculator/TcbAdvRefin.h"
#include "ui/advisors/AdvisorStep.h"
#include "ui/platform/QtText.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

using R = engines::TcbAdvRefin;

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
    memo_ = new QPlainTextEdit(results);
    memo_->setObjectName("memResults");
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for a whole line of the answer.
    memo_->setMinimumWidth(memo_->fontMetrics().horizontalAdvance(QString(R::kWrapWidth + 4, 'M')));
    memo_->setMinimumHeight(memo_->fontMetrics().lineSpacing() * 18);
    results->Body()->addWidget(memo_);
    AddStep("&Calc", results);
    FinishSteps();
}

AdvisorStep* TadvRefinance::MakeStep(const QString& heading, const QStringList& explanations,
                                     std::size_t first, std::size_t last) {
    auto* step = new AdvisorStep(heading, explanations);
    auto* grid = new QGridLayout;
    const framework::DataRecord& form = Controller().Form();
    for (std::size_t field = first; field <= last; ++field) {
        const int row = static_cast<int>(field - first);
        auto* label = new QLabel(ToQString(form.Prompt(field)), step);
        QWidget* editor = BindField(field, step).Widget();
        label->setBuddy(editor);
        grid->addWidget(label, row, 0);
        grid->addWidget(editor, row, 1);
    }
    grid->setColumnStretch(2, 1);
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
