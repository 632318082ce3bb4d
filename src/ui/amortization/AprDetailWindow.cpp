/*
 * Shows the detail figures behind an annual percentage rate in a modal, read-only dialog, with
 * buttons to print them, copy them as text, open help and close. AprDetailOf computes the detail
 * from a calculated amortization and refuses an uncalculated one. ShowAprDetail runs that under
 * RunGuarded and opens the dialog only when it succeeded. The dialog keeps its screen position in
 * the settings store, reading it on its first show and writing it back in done, both under the
 * same subkey. Errors in copying, printing or the store go to the message buffer through
 * RunGuarded instead of escaping a slot.
 */
#include "ui/amortization/AprDetailWindow.h"

#include "amortization/AmortCalcErrors.h"
#include "amortization/calculator/AprFlows.h"
#include "amortization/calculator/TcbAmort.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/store/RegIni.h"
#include "platform/Clipboard.h"
#include "platform/Help.h"
#include "platform/Printing.h"
#include "ui/amortization/AprDetailPage.h"
#include "ui/framework/GuardedCall.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/QtText.h"
#include "ui/platform/UiContext.h"
#include "ui/platform/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace quarvex::ui {

namespace {

constexpr std::string_view kPositionKey = "Annual Percentage Rate";
constexpr int kWindowHelp = 343;
constexpr int kDaysToFirstPaymentHelp = 113;
constexpr std::size_t kDaysToFirstPayment = 15;
constexpr int kPrintHelp = 20;
constexpr int kCopyHelp = 27;
constexpr int kHelpHelp = 18;
constexpr int kCloseHelp = 381;
// The window shows the figures in two columns as the copied text pairs them.
constexpr std::size_t kRowsPerColumn = 13;

// The subkey under the application's root key where the dialog's Left and Top are kept.
std::string PositionKey() {
    return std::string(framework::settings_keys::kRootKey) + "\\" + std::string(kPositionKey);
}

// Each button carries its help context so context help on it finds its topic.
QPushButton* Button(QWidget* parent, const char* name, const QString& text, int help) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    SetHelpContext(button, help);
    return button;
}

} // namespace

TfrmAmortAPR::TfrmAmortAPR(UiContext& ui, const amortization::AprDetail& detail, QWidget* parent)
    : QDialog(parent), ui_(ui), detail_(detail) {
    setObjectName("frmAmortAPR");
    setWindowTitle(ToQString(amortization::kAprDetailCaption));
    // Help comes from the Help button and the help contexts, so the title bar's question-mark
    // button is removed.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kWindowHelp);

    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("oedApr%1").arg(i));
        field->setReadOnly(true);
        field->setAlignment(Qt::AlignRight);
        field->setText(ToQString(
            AprFigureFieldText(AprDetailFigure(detail_, i), ui_.masks, ui_.buffers.conventions)));
        auto* label = new QLabel(ToQString(amortization::kAprDetailPrompts[i]), this);
        // The buddy lets the label's mnemonic move focus to its field.
        label->setBuddy(field);
        if (i == kDaysToFirstPayment) {
            SetHelpContext(field, kDaysToFirstPaymentHelp);
        }
        // Example: figure 15 lands in row 2 of the second column pair, with its label in grid
        // column 2 and its field in column 3.
        const int row = static_cast<int>(i % kRowsPerColumn);
        const int column = static_cast<int>(i / kRowsPerColumn) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
        fields_[i] = field;
    }

    auto* print = Button(this, "btnPrint", tr("&Print"), kPrintHelp);
    auto* copy = Button(this, "btnCopy", tr("Cop&y"), kCopyHelp);
    auto* help = Button(this, "btnHelp", tr("&Help"), kHelpHelp);
    auto* close = Button(this, "btnClose", tr("Close"), kCloseHelp);
    // Close is the default button, so Enter closes the dialog.
    close->setDefault(true);
    connect(print, &QPushButton::clicked, this, &TfrmAmortAPR::Print);
    connect(copy, &QPushButton::clicked, this, &TfrmAmortAPR::Copy);
    connect(help, &QPushButton::clicked, this, [this] { ui_.help.ShowContext(kWindowHelp); });
    // Accepting ends in done, which saves the position.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {print, copy, help, close}) {
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TfrmAmortAPR::Copy() {
    // Any exception from building or setting the text is reported through the messages buffer
    // rather than leaving the slot.
    RunGuarded(ui_.buffers.messages, [this] {
        ui_.buffers.clipboard.SetText(
            amortization::AprDetailCopyText(detail_, ui_.buffers.conventions));
    });
}

void TfrmAmortAPR::Print() {
    RunGuarded(ui_.buffers.messages, [this] {
        ui_.buffers.printing.Print(std::string(amortization::kAprDetailCaption),
                                   Printing::Kind::ResultPage, [this](ReportCanvas& canvas) {
                                       PrintAprDetailPage(canvas, detail_, ui_.buffers.conventions);
                                   });
    });
}

void TfrmAmortAPR::showEvent(QShowEvent* event) {
    // Only the first show places the dialog; later shows keep wherever the user left it.
    if (!placed_) {
        placed_ = true;
        RunGuarded(ui_.buffers.messages, [this] {
            framework::RegIni& store = ui_.buffers.store;
            store.SetCurSubKey(PositionKey());
            // Never placed before: over the middle of the window it was opened from.
            QPoint here = ClientPosition(this);
            if (const QWidget* owner = parentWidget()) {
                const QPoint middle = owner->window()->geometry().center();
                adjustSize(); // the size it is placed with
                here = middle - QPoint(width() / 2, height() / 2);
            }
            // Stored Left and Top win; the computed point is only their default.
            PlaceWindow(this, QPoint(store.ReadInteger("Left", here.x()),
                                     store.ReadInteger("Top", here.y())));
        });
    }
    QDialog::showEvent(event);
}

// Every close of a QDialog, accepted or rejected, passes through done, so the position is saved
// however the dialog is closed.
void TfrmAmortAPR::done(int result) {
    RunGuarded(ui_.buffers.messages, [this] {
        framework::RegIni& store = ui_.buffers.store;
        store.SetCurSubKey(PositionKey());
        const QPoint client = ClientPosition(this);
        // The batch groups both writes, which take effect together at Commit.
        framework::RegIni::Batch batch(store);
        store.WriteInteger("Left", client.x());
        store.WriteInteger("Top", client.y());
        batch.Commit();
    });
    QDialog::done(result);
}

amortization::AprDetail AprDetailOf(const amortization::TcbAmort& amort) {
    // An uncalculated buffer or an empty schedule throws ENotCalculated; otherwise the APR is
    // derived from the schedule and the buffer's APR inputs.
    if (!amort.HasResults() || amort.Schedule().Count() == 0) {
        throw amortization::ENotCalculated();
    }
    return amort.AprDetailWith(amortization::DeriveApr(amort.Schedule(), amort.AprInputsOf()));
}

void ShowAprDetail(UiContext& ui, const amortization::TcbAmort& amort, QWidget* parent) {
    std::optional<amortization::AprDetail> detail;
    // A failure is reported and leaves detail empty, so no dialog opens.
    RunGuarded(ui.buffers.messages, [&] { detail = AprDetailOf(amort); });
    if (detail) {
        // The dialog lives on the stack for the modal exec and is destroyed when it returns.
        TfrmAmortAPR window(ui, *detail, parent);
        window.exec();
    }
}

} // namespace quarvex::ui
