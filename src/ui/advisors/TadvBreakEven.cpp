#include "ui/advisors/TadvBreakEven.h"

#include "base/Windows1252.h"
#include "specialized/breakeven/calculator/TcbBreakEven.h"
#include "ui/advisors/AdvisorPages.h"
#include "ui/advisors/AdvisorStep.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QValidator>

namespace quarvex::ui {

namespace {

using B = engines::TcbBreakEven;
using engines::breakeven::CostList;
namespace texts = engines::breakeven;

// The lines a list's scroll box shows at once.
constexpr int kVisibleLines = 10;

template <std::size_t N> QStringList Lines(const std::array<std::string_view, N>& lines) {
    QStringList list;
    for (const std::string_view line : lines) {
        list << ToQString(line);
    }
    return list;
}

// A description holds what the advisor's files can keep: Western European characters.
class StorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override {
        return codec::IsStorableAsWindows1252(ToStdString(input)) ? Acceptable : Invalid;
    }
};

} // namespace

TadvBreakEven::TadvBreakEven(std::unique_ptr<framework::CalculatorController> controller,
                             UiContext& ui, QWidget* parent)
    : AdvisorWizard(std::move(controller), ui, parent) {
    AddStep(QStringLiteral("&Selling Price"), PriceStep());
    AddStep(QStringLiteral("&Fixed Costs"), CostStep(CostList::Fixed, " Fixed Costs "));
    AddStep(QStringLiteral("&Variable Costs"), CostStep(CostList::Variable, " Variable Costs "));
    AddStep(QStringLiteral("&Unit Costs"), CostStep(CostList::Unit, " Unit Costs "));
    AddStep(QStringLiteral("&Results"), ResultsStep());
    FinishSteps();
}

AdvisorStep* TadvBreakEven::PriceStep() {
    auto* step =
        new AdvisorStep(QStringLiteral(" Selling Price "), Lines(texts::kPriceExplanations));
    QGridLayout* grid = advisor_pages::PromptGrid();
    QWidget* price = BindField(B::Price, step).Widget();
    advisor_pages::AddPrompt(*grid, 0, Controller().Form().Prompt(B::Price), price);
    grid->addWidget(price, 0, 1);
    step->Body()->addLayout(grid);
    step->Body()->addStretch();
    return step;
}

AdvisorStep* TadvBreakEven::CostStep(CostList list, const QString& heading) {
    const texts::CostListTexts& listTexts = texts::TextsOf(list);
    auto* step = new AdvisorStep(heading, Lines(listTexts.explanations));
    step->Body()->addWidget(new QLabel(ToQString(listTexts.prompt), step));

    auto* box = new QScrollArea(step);
    box->setObjectName(QStringLiteral("sbx%1Costs").arg(ToQString(listTexts.name)));
    auto* lines = new QWidget(box);
    auto* grid = new QGridLayout(lines);
    QWidget* firstAmount = nullptr;
    for (std::size_t line = 0; line < B::kLines; ++line) {
        const int row = static_cast<int>(line);
        auto* number = new QLabel(QStringLiteral("%1)").arg(line + 1), lines);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MaskedLineEdit* description = BindField(B::DescriptionField(list, line), lines).LineEdit();
        description->setMaxLength(static_cast<int>(texts::kDescriptionCapacity));
        description->setValidator(new StorableTextValidator(description));
        description->setMinimumWidth(description->fontMetrics().horizontalAdvance(
            QString(static_cast<int>(texts::kDescriptionCapacity), QLatin1Char('x'))));
        QWidget* amount = BindField(B::AmountField(list, line), lines).Widget();
        amount->setFixedWidth(amount->sizeHint().width());
        if (firstAmount == nullptr) {
            firstAmount = amount;
        }
        grid->addWidget(number, row, 0);
        grid->addWidget(description, row, 1);
        grid->addWidget(amount, row, 2);
    }
    grid->setColumnStretch(1, 1);
    box->setWidget(lines);
    box->setWidgetResizable(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Whole lines, each with the spacing under it.
    const QMargins margins = grid->contentsMargins();
    const int pitch =
        (lines->sizeHint().height() - margins.top() - margins.bottom() + grid->verticalSpacing()) /
        static_cast<int>(B::kLines);
    box->setFixedHeight(margins.top() + pitch * kVisibleLines + 2 * box->frameWidth());
    box->setMinimumWidth(lines->sizeHint().width() + box->verticalScrollBar()->sizeHint().width() +
                         2 * box->frameWidth());
    linesBoxes_[static_cast<std::size_t>(list)] = box;
    step->Body()->addWidget(box);

    // The total, under the amounts.
    auto* total = new QHBoxLayout;
    QWidget* totalField = BindField(B::TotalField(list), step).Widget();
    totalField->setFixedWidth(firstAmount->maximumWidth());
    auto* caption = new QLabel(ToQString(listTexts.totalCaption), step);
    caption->setBuddy(totalField);
    total->addStretch();
    total->addWidget(caption);
    total->addWidget(totalField);
    total->addSpacing(box->verticalScrollBar()->sizeHint().width() + box->frameWidth() +
                      grid->contentsMargins().right());
    step->Body()->addLayout(total);
    return step;
}

AdvisorStep* TadvBreakEven::ResultsStep() {
    auto* step = new AdvisorStep(QStringLiteral(" Results "), Lines(texts::kResultsExplanations));
    QGridLayout* grid = advisor_pages::PromptGrid();
    int row = 0;
    for (const std::size_t field :
         {B::Units, B::Sales, B::FixedPct, B::VariablePct, B::MaterialPct}) {
        QWidget* editor = BindField(field, step).Widget();
        advisor_pages::AddPrompt(*grid, row, Controller().Form().Prompt(field), editor);
        grid->addWidget(editor, row, 1);
        ++row;
    }
    step->Body()->addLayout(grid);
    step->Body()->addStretch();
    return step;
}

QScrollArea* TadvBreakEven::LinesBox(CostList list) const {
    return linesBoxes_.at(static_cast<std::size_t>(list));
}

std::optional<AdvisorWizard::Detour> TadvBreakEven::EnterStep(int step) {
    // Moving on to the results calculates; a price that does not cover the unit cost (the
    // message has been shown) sends the user back to it.
    if (step == kResultsStep && !RunCalculation()) {
        return Detour{kPriceStep, EditorOf(B::Price)->Widget()};
    }
    return std::nullopt;
}

void TadvBreakEven::AfterFieldEdited(std::size_t field) {
    const auto cost = B::CostLineOf(field);
    if (!cost || !cost->amount) {
        return;
    }
    const framework::DataRecord& form = Controller().Form();
    for (const CostList list : texts::kCostLists) {
        EditorOf(B::TotalField(list))->SetValue(form.Value(B::TotalField(list)));
    }
}

void TadvBreakEven::AddMenus(QMenuBar& bar) {
    reportsMenu_ = bar.addMenu(QStringLiteral("&Reports"));
    resultsReport_ = reportsMenu_->addAction(QStringLiteral("&Results"));
    QPushButton* print = ButtonOf(framework::Button::Print);
    connect(resultsReport_, &QAction::triggered, print, &QPushButton::click);
    // Available where Print is: not on the option page.
    connect(reportsMenu_, &QMenu::aboutToShow, this,
            [this, print] { resultsReport_->setEnabled(print->isEnabled()); });
}

void RegisterBreakEvenWindow() {
    RegisterWindowMaker("breakeven", [](std::unique_ptr<framework::CalculatorController> controller,
                                        UiContext& ui) {
        return static_cast<CalculatorWindow*>(new TadvBreakEven(std::move(controller), ui));
    });
}

} // namespace quarvex::ui
