#include "ui/calculators/TcalcCashFlows.h"

#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "ui/calculators/CommonButtons.h"
#include "ui/dialogs/WarnDialog.h"
#include "ui/framework/OptionsPanel.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include <span>

namespace quarvex::ui {

using framework::Button;
using framework::Choice;
using framework::DataRecord;
using framework::Date;
using framework::SeriesEntry;

namespace {

// What Import and Export offer: the text files a spreadsheet writes and reads.
FileDialogRequest FlowFileRequest() {
    FileDialogRequest request;
    request.filter = "Cash Flows (*.csv;*.txt)|*.csv;*.txt|All files (*.*)|*.*";
    request.defaultExtension = "csv";
    return request;
}

// Each shown cash flow is an amount of money.
EditorSpec FlowEntry() {
    EditorSpec entry;
    entry.type = framework::FieldType::Double;
    entry.designMask = "$###,###,###.##";
    entry.maskKind = framework::MaskKind::Money;
    return entry;
}

} // namespace

TcalcCashFlows::TcalcCashFlows(std::unique_ptr<framework::CalculatorController> controller,
                               UiContext& ui, QWidget* parent)
    : TcalcBaseVI1(std::move(controller), ui, FlowEntry(), parent), warn_(new TWarnDialog(this)),
      bringInLine_(this, [this] { Guarded([this] { BringInLine(); }); }) {
    (void)Flows(); // only the cash-flow calculators have this window
    SetButtonHint(Button::Print, "Print schedule [Ctrl][P]");
    SetButtonHint(Button::Save, "Save data [Alt][S]");
    SetButtonHint(Button::Load, "Load data from disk [Alt][L]");
    SetButtonHint(Button::Options, "Switch between option page and inputs.");
    for (const auto& help : {std::span<const ButtonHelp>(kCalculatorButtonHelp),
                             std::span<const ButtonHelp>(kSaveLoadButtonHelp)}) {
        for (const auto& [button, context] : help) {
            SetButtonHelpContext(button, context);
        }
    }
    AddPrintShortcut(*this);
    for (const std::size_t field : {Shape().numPmts, Shape().startDate, Shape().period}) {
        Editor(field).Widget()->installEventFilter(this);
    }
    flows_ = new FlowEntries(Grid(), FlowEntry(), ui_);
    AddBelowFields(flows_->List());
    connect(flows_, &FlowEntries::Edited, this, [this](std::size_t entry, double amount) {
        Guarded([this, entry, amount] { OnEntryEdited(entry, amount); });
    });
    AddBelowFields(MakeFileButtons());
    Refresh();
}

QWidget* TcalcCashFlows::MakeFileButtons() {
    auto* row = new QWidget(Grid()->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    import_ = new QPushButton(QStringLiteral("Import..."), row);
    import_->setObjectName(QStringLiteral("btnImport"));
    import_->setToolTip(QStringLiteral("Read the cash flows from a text file."));
    export_ = new QPushButton(QStringLiteral("Export..."), row);
    export_->setObjectName(QStringLiteral("btnExport"));
    export_->setToolTip(QStringLiteral("Write the cash flows to a text file."));
    layout->addWidget(import_);
    layout->addWidget(export_);
    connect(import_, &QPushButton::clicked, this, [this] { Guarded([this] { ImportFlows(); }); });
    connect(export_, &QPushButton::clicked, this, [this] { Guarded([this] { ExportFlows(); }); });
    return row;
}

void TcalcCashFlows::ImportFlows() {
    const std::string path = ui_.fileDialogs.ChooseOpenFile(FlowFileRequest());
    if (path.empty()) {
        return;
    }
    DataRecord form = controller_->Form();
    if (!Flows().ImportFlows(path, form)) {
        const std::string question =
            "The dates in " + path +
            " are not one payment period apart.\rImport the amounts at the dates of the grid?";
        if (ui_.buffers.messages.Show(question, MessageIcon::Confirmation, MessageButtons::YesNo) !=
            MessageResult::Yes) {
            return;
        }
    }
    for (const std::size_t field :
         {Shape().pv, Shape().numPmts, Shape().startDate, Shape().period}) {
        controller_->EditField(field, form.Value(field));
    }
    controller_->EditSeries(form.Series());
    ShowChangedFields();
    ShowFlows();
}

void TcalcCashFlows::ExportFlows() {
    if (!CommitForm()) {
        return;
    }
    const std::string path = ui_.fileDialogs.ChooseSaveFile(FlowFileRequest());
    if (path.empty()) {
        return;
    }
    Flows().ExportFlows(path, controller_->Form());
}

TcalcCashFlows::~TcalcCashFlows() = default;

const calculators::TcbCashFlows& TcalcCashFlows::Flows() const {
    return dynamic_cast<const calculators::TcbCashFlows&>(controller_->Buffer());
}

TcalcCashFlows::Basis TcalcCashFlows::FormBasis() const {
    const DataRecord& form = controller_->Form();
    return {form.Get<std::int16_t>(Shape().numPmts), form.Get<Date>(Shape().startDate).day,
            form.Get<Choice>(Shape().period).index};
}

std::vector<SeriesEntry> TcalcCashFlows::FormSeries() const {
    DataRecord form = controller_->Form();
    // The record a window opens with may not have its flows yet; they are dated here.
    Flows().RebuildSeries(form, true);
    return form.Series();
}

bool TcalcCashFlows::GridInStep() const {
    return FormBasis().count == static_cast<int>(flows_->Count()) + 1;
}

void TcalcCashFlows::SetPending(bool pending) {
    pending_ = pending;
    flows_->SetEnabled(!pending);
    if (pending) {
        typed_ = FormBasis();
    }
}

void TcalcCashFlows::RefreshForm() {
    TcalcBaseVI1::RefreshForm();
    // A change typed and not yet confirmed stays so while the form is only redrawn (the
    // options page came and went); a form replaced (Calc, Undo, Reset, Load) is shown whole.
    if (pending_ && FormBasis() == typed_) {
        return;
    }
    ShowFlows();
}

void TcalcCashFlows::ShowFlows() {
    const std::vector<SeriesEntry> series = FormSeries();
    if (series != controller_->Form().Series()) {
        controller_->EditSeries(series);
    }
    std::vector<std::string> captions;
    std::vector<double> amounts;
    for (std::size_t i = 0; i + 1 < series.size(); ++i) {
        captions.push_back(Flows().FlowLabel(series[i].date));
        amounts.push_back(series[i].amount);
    }
    flows_->Show(captions, amounts);
    basis_ = FormBasis();
    SetPending(false);
}

void TcalcCashFlows::Redate() {
    const std::vector<SeriesEntry> series = FormSeries();
    std::vector<std::string> captions;
    for (std::size_t i = 0; i + 1 < series.size(); ++i) {
        captions.push_back(Flows().FlowLabel(series[i].date));
    }
    flows_->Recaption(captions);
    basis_ = FormBasis();
    PushAmounts();
}

void TcalcCashFlows::PushAmounts() {
    std::vector<SeriesEntry> series = FormSeries();
    for (std::size_t i = 0; i < flows_->Count() && i + 1 < series.size(); ++i) {
        series[i].amount = flows_->Amount(i);
    }
    if (series != controller_->Form().Series()) {
        controller_->EditSeries(std::move(series));
    }
}

void TcalcCashFlows::OnEntryEdited(std::size_t entry, double amount) {
    std::vector<SeriesEntry> series = FormSeries();
    if (entry + 1 < series.size()) {
        series[entry].amount = amount;
        controller_->EditSeries(std::move(series));
    }
}

void TcalcCashFlows::AfterFieldEdited(std::size_t field) {
    if (field == Shape().numPmts || field == Shape().startDate) {
        SetPending(true);
    } else if (field == Shape().period) {
        // After the list has finished with the user's choice.
        BringInLineLater();
    }
}

bool TcalcCashFlows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && pending_) {
        // Focus coming back from a message or a list's popup is not the user entering.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            BringInLineLater();
        }
    }
    return TcalcBaseVI1::eventFilter(watched, event);
}

void TcalcCashFlows::BringInLineLater() {
    bringInLine_.Request();
}

void TcalcCashFlows::BringInLine() {
    SetPending(false);
    ShowChangedFields(); // a count below 2 reads 48 now
    const Basis now = FormBasis();
    if (now == basis_) {
        PushAmounts();
        return;
    }
    if (!MayRebuild()) {
        Restore();
        return;
    }
    if (now.count != basis_.count) {
        ShowFlows(); // new empty amounts
    } else {
        Redate(); // the amounts typed stay
    }
}

bool TcalcCashFlows::MayRebuild() {
    const bool go = ConfirmRebuild(*warn_, *controller_, Shape().warnOption);
    Options()->Refresh();
    return go;
}

void TcalcCashFlows::Restore() {
    const Basis now = FormBasis();
    if (now.count != basis_.count) {
        controller_->EditField(Shape().numPmts, static_cast<std::int16_t>(basis_.count));
    }
    if (now.start != basis_.start) {
        controller_->EditField(Shape().startDate, Date{basis_.start});
    }
    if (now.period != basis_.period) {
        controller_->EditField(Shape().period, Choice{basis_.period});
    }
    ShowChangedFields();
    PushAmounts();
}

void TcalcCashFlows::RefuseOutOfStep() {
    Editor(Shape().pv).Widget()->setFocus(Qt::OtherFocusReason);
    BringInLineLater();
}

bool TcalcCashFlows::CommitForm() {
    if (!TcalcBaseVI1::CommitForm()) {
        return false;
    }
    if (const auto error = flows_->Commit()) {
        ShowError(*error);
        return false;
    }
    if (!GridInStep()) {
        RefuseOutOfStep();
        return false;
    }
    // Only the date or period moved: the amounts keep their places under the new dates.
    SetPending(false);
    Redate();
    return true;
}

bool TcalcCashFlows::ReadyToClose() {
    if (!GridInStep()) {
        RefuseOutOfStep();
        return false;
    }
    // What the window shows is what the calculator keeps as its last entry.
    return KeepFormAsLastEntry();
}

} // namespace quarvex::ui
