#include "ui/calculators/TcalcRentalAnalysis.h"

#include "calculators/RentalAnalysis.h"
#include "framework/report/Format.h"
#include "ui/calculators/CommonButtons.h"
#include "ui/dialogs/AccountInfoDialog.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace quarvex::ui {

namespace {

using R = calculators::TcbRentalAnalysis;

// The fields of the right-hand column; the others stay on the left, in the table's order.
constexpr R::Field kRightColumn[] = {
    R::ClosingDate,  R::UsefulLife,    R::SaleDate,      R::SellingCosts,      R::PV2,
    R::Rate2,        R::NumPmts2,      R::PmtMthd2,      R::Points2,           R::AllowableLosses,
    R::MonthlyRents, R::AnnualRentInc, R::OccupancyRate, R::DepreciationBasis, R::TaxEffect,
};
constexpr int kColumnsPerSide = 3; // label, entry, marker
constexpr int kVisibleRows = 6;
// The grid's headings, each on two lines so that the seven columns fit under the fields.
const char* const kHeadings[] = {"Year",
                                 "# of\nMos.",
                                 "Actual\nCash In",
                                 "Actual\nCash Out",
                                 "Net Tax\nEffect",
                                 "After Tax\nCash Flow",
                                 "Cumulative\nCash Flow"};

bool OnTheRight(std::size_t field) {
    return std::find(std::begin(kRightColumn), std::end(kRightColumn), field) !=
           std::end(kRightColumn);
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

const R& BufferOf(const framework::CalculatorController& controller) {
    return dynamic_cast<const R&>(controller.Buffer());
}

} // namespace

TcalcRentalAnalysis::TcalcRentalAnalysis(
    std::unique_ptr<framework::CalculatorController> controller, UiContext& ui, QWidget* parent)
    : TcalcBase(std::move(controller), ui, parent) {
    PlaceInTwoColumns();
    table_ = new QTableWidget(this);
    table_->setObjectName("tblCF");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->setColumnCount(static_cast<int>(std::size(kHeadings)));
    QStringList headings;
    for (const char* heading : kHeadings) {
        headings << QString::fromLatin1(heading);
    }
    table_->setHorizontalHeaderLabels(headings);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    table_->setColumnWidth(0, 55);
    table_->setColumnWidth(1, 55);
    table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * (kVisibleRows + 1));
    AddBelowFields(table_);
    for (const auto& [button, context] : kCalculatorButtonHelp) {
        SetButtonHelpContext(button, context);
    }
    for (const auto& [button, context] : kSaveLoadButtonHelp) {
        SetButtonHelpContext(button, context);
    }
    AddPrintShortcut(*this);
    // Connected after the window's own Calc, so the calculator has had its say by then.
    connect(ButtonOf(framework::Button::Calc), &QPushButton::clicked, this,
            [this] { Guarded([this] { ShowCorrection(); }); });
    ShowYears();
    EnableSaleOrAppreciation();
}

void TcalcRentalAnalysis::PlaceInTwoColumns() {
    auto* grid = qobject_cast<QGridLayout*>(PromptLabel(0)->parentWidget()->layout());
    if (grid == nullptr) {
        for (auto* candidate : PromptLabel(0)->parentWidget()->findChildren<QGridLayout*>()) {
            if (candidate->indexOf(PromptLabel(0)) >= 0) {
                grid = candidate;
            }
        }
    }
    if (grid == nullptr) {
        return;
    }
    int left = 0;
    int right = 0;
    for (std::size_t field = 0; field < FieldCount(); ++field) {
        const bool onRight = OnTheRight(field);
        const int row = onRight ? right++ : left++;
        const int column = onRight ? kColumnsPerSide : 0;
        QWidget* parts[] = {PromptLabel(field), Editor(field).Widget(), Marker(field)};
        for (int part = 0; part < kColumnsPerSide; ++part) {
            if (parts[part] != nullptr) {
                grid->removeWidget(parts[part]);
                grid->addWidget(parts[part], row, column + part);
            }
        }
    }
}

void TcalcRentalAnalysis::RefreshForm() {
    TcalcBase::RefreshForm();
    ShowYears();
    EnableSaleOrAppreciation();
}

void TcalcRentalAnalysis::AfterFieldEdited(std::size_t field) {
    if (field == R::FV || field == R::AnnualAppreciation) {
        EnableSaleOrAppreciation();
    }
}

void TcalcRentalAnalysis::EnableSaleOrAppreciation() {
    const framework::DataRecord& form = Controller().Form();
    const bool saleOpen = !(form.Get<float>(R::AnnualAppreciation) > 0);
    const bool appreciationOpen = !(form.Get<double>(R::FV) > 0);
    PromptLabel(R::FV)->setEnabled(saleOpen);
    Editor(R::FV).Widget()->setEnabled(saleOpen);
    PromptLabel(R::AnnualAppreciation)->setEnabled(appreciationOpen);
    Editor(R::AnnualAppreciation).Widget()->setEnabled(appreciationOpen);
}

void TcalcRentalAnalysis::ShowCorrection() {
    const framework::DataRecord& form = Controller().Form();
    const framework::DataRecord& data = BufferOf(Controller()).Data();
    for (const std::size_t field : {std::size_t{R::AnnualAppreciation}, std::size_t{R::FV}}) {
        if (!(form.Value(field) == data.Value(field))) {
            Controller().EditField(field, data.Value(field));
            ShowChangedFields();
            EnableSaleOrAppreciation();
            Editor(field).Widget()->setFocus();
            return;
        }
    }
    if (!engine::TcoRentalAnalysis::HoldingPeriodFits(form.Get<framework::Date>(R::ClosingDate).day,
                                                      form.Get<framework::Date>(R::SaleDate).day)) {
        Editor(R::SaleDate).Widget()->setFocus();
    }
}

void TcalcRentalAnalysis::PrintResults() {
    PrintWithAccountInformation(ui_, Controller(), this);
}

void TcalcRentalAnalysis::ShowYears() {
    if (table_ == nullptr) {
        return;
    }
    const auto& years = BufferOf(Controller()).Years();
    const auto& conventions = ui_.buffers.conventions;
    table_->setRowCount(static_cast<int>(years.size()));
    for (std::size_t i = 0; i < years.size(); ++i) {
        const int row = static_cast<int>(i);
        const auto& year = years[i];
        table_->setItem(row, 0, Cell(QString::number(year.Year)));
        table_->setItem(row, 1, Cell(QString::number(year.Months)));
        const double amounts[] = {year.CashIn, year.CashOut, year.NetTaxEffect,
                                  year.AfterTaxCashFlow, year.CumulativeCashFlow};
        for (std::size_t a = 0; a < std::size(amounts); ++a) {
            table_->setItem(row, static_cast<int>(a) + 2,
                            Cell(ToQString(report::Format("%0.0n", {amounts[a]}, conventions))));
        }
    }
}

void RegisterRentalAnalysisWindow() {
    RegisterWindowMaker("rental", [](std::unique_ptr<framework::CalculatorController> controller,
                                     UiContext& ui) {
        return static_cast<CalculatorWindow*>(new TcalcRentalAnalysis(std::move(controller), ui));
    });
}

} // namespace quarvex::ui
