#include "ui/advisors/TadvLeaseBuy.h"

#include "specialized/leasebuy/calculator/CashFlowTable.h"
#include "specialized/leasebuy/calculator/TcbadvLeaseBuy.h"
#include "ui/advisors/AdvisorPages.h"
#include "ui/advisors/AdvisorStep.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

using L = engines::TcbadvLeaseBuy;

constexpr int kPurchaseSide = 0;
constexpr int kYearsShownWhole = 3;
constexpr int kLeaseSide = 1;

} // namespace

TadvLeaseBuy::TadvLeaseBuy(std::unique_ptr<framework::CalculatorController> controller,
                           UiContext& ui, QWidget* parent)
    : AdvisorWizard(std::move(controller), ui, parent) {
    AddStep("&General Information",
            InputStep(" General Information ",
                      {"This Advisor compares buying an asset with a loan against leasing it.",
                       "You may press [F1] at any time for help with any input."},
                      L::Asset, L::Price));
    AddStep("&Purchase Information",
            InputStep(" Purchase Information ",
                      {"The following information pertains to buying the asset with a loan."},
                      L::Price, L::LeasePayment));
    AddStep("&Lease Information",
            InputStep(" Lease Information ",
                      {"The following information pertains to leasing the asset."}, L::LeasePayment,
                      L::Depreciated));
    AddStep("&Business Rules",
            InputStep(" Business Rules ",
                      {"How the asset and the lease are treated for income taxes."}, L::Depreciated,
                      L::kFieldCount));

    auto* results = new AdvisorStep(" Lease Vs Buy Results ", {});
    narrative_ =
        advisor_pages::Memo(results, advisor_pages::kMemoColumns, advisor_pages::kMemoLines);
    results->Body()->addWidget(narrative_);
    AddStep("&Calc", results);
    auto* table = new AdvisorStep(" Cash Flows Report ", {});
    // Wide enough for the table of the start and three years; a longer one scrolls.
    table_ = advisor_pages::Memo(table, engines::CashFlowTableWidth(kYearsShownWhole),
                                 advisor_pages::kMemoLines);
    table->Body()->addWidget(table_);
    AddStep("&More", table);
    FinishSteps(kInputSteps);
}

AdvisorStep* TadvLeaseBuy::InputStep(const QString& heading, const QStringList& lines,
                                     std::size_t first, std::size_t end) {
    auto* step = new AdvisorStep(heading, lines);
    QGridLayout* grid = advisor_pages::PromptGrid();
    int row = 0;
    for (std::size_t field = first; field < end; ++field) {
        if (field == L::PurchaseResaleOverride || field == L::LeaseResaleOverride) {
            continue; // a check box beside its value
        }
        FieldEditor& editor = BindField(field, step);
        advisor_pages::AddPrompt(*grid, row, Controller().Form().Prompt(field), editor.Widget());
        grid->addWidget(editor.Widget(), row, 1);
        if (field == L::PurchaseResale || field == L::LeaseResale) {
            const int side = field == L::PurchaseResale ? kPurchaseSide : kLeaseSide;
            AddOverride(side, field + 1, field);
            grid->addWidget(overrides_[static_cast<std::size_t>(side)], row, 2);
        }
        ++row;
    }
    step->Body()->addLayout(grid);
    step->Body()->addStretch();
    return step;
}

void TadvLeaseBuy::AddOverride(int side, std::size_t flagField, std::size_t valueField) {
    const auto at = static_cast<std::size_t>(side);
    auto* box = new QCheckBox(QStringLiteral("Override"), this);
    box->setToolTip(QStringLiteral("Enter your own resale value instead of the adjusted basis."));
    overrides_[at] = box;
    overrideFlags_[at] = flagField;
    overrideValues_[at] = valueField;
    connect(box, &QCheckBox::toggled, this, [this, at](bool checked) {
        Guarded([this, at, checked] {
            const framework::Choice value{checked ? 1 : 0};
            if (!(Controller().Form().Value(overrideFlags_[at]) == framework::FieldValue(value))) {
                Controller().EditField(overrideFlags_[at], value);
            }
            EditorOf(overrideValues_[at])->Widget()->setEnabled(checked);
        });
    });
}

const engines::TcbadvLeaseBuy& TadvLeaseBuy::Advisor() const {
    return static_cast<const engines::TcbadvLeaseBuy&>(controller_->Buffer());
}

void TadvLeaseBuy::ShowPages() {
    for (std::size_t side = 0; side < overrides_.size(); ++side) {
        const bool overridden =
            Controller().Form().Get<framework::Choice>(overrideFlags_[side]).index == 1;
        const QSignalBlocker quiet(overrides_[side]);
        overrides_[side]->setChecked(overridden);
        EditorOf(overrideValues_[side])->Widget()->setEnabled(overridden);
    }
    const engines::TcbadvLeaseBuy& advisor = Advisor();
    advisor_pages::ShowLines(*narrative_, advisor.Calculated() ? advisor.Narrative()
                                                               : std::vector<std::string>{});
    advisor_pages::ShowLines(*table_, advisor.Calculated() ? advisor.TableLines()
                                                           : std::vector<std::string>{});
}

std::optional<AdvisorWizard::Detour> TadvLeaseBuy::EnterStep(int step) {
    // The results are computed on the way to them from the inputs.
    if (step >= kResultsStep && (CurrentStep() < kResultsStep || !Advisor().Calculated()) &&
        !RunCalculation()) {
        return Detour{CurrentStep(), nullptr};
    }
    return std::nullopt;
}

void RegisterLeaseBuyWindow() {
    RegisterWindowMaker(
        "leasebuy", [](std::unique_ptr<framework::CalculatorController> controller, UiContext& ui) {
            return static_cast<CalculatorWindow*>(new TadvLeaseBuy(std::move(controller), ui));
        });
}

} // namespace quarvex::ui
