#include "ui/engines/TcalcNetWorth.h"

#include "ui/calculators/CommonButtons.h"
#include "ui/dialogs/AccountInfoDialog.h"
#include "ui/engines/NetWorthPage.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace quarvex::ui {

namespace {

using engines::NetWorthGroup;
using engines::TcbNetWorth;
using framework::Button;

constexpr const char* kToggleHint = "Switch between liabilities and assets";
constexpr const char* kPromptsHint = "Rename the items, and save or load their names";

} // namespace

TcalcNetWorth::TcalcNetWorth(std::unique_ptr<framework::CalculatorController> controller,
                             UiContext& ui, QWidget* parent)
    : CalculatorWindow(std::move(controller), ui, parent) {
    (void)dynamic_cast<TcbNetWorth&>(controller_->Buffer()); // only the net worth has it
    SetCalculatorPanel(BuildPanel());
    AddSaveLoadButtons();
    for (const auto& help : {std::span<const ButtonHelp>(kCalculatorButtonHelp),
                             std::span<const ButtonHelp>(kSaveLoadButtonHelp)}) {
        for (const auto& [button, context] : help) {
            SetButtonHelpContext(button, context);
        }
    }
    AddPrintShortcut(*this);
    Refresh();
}

TcalcNetWorth::~TcalcNetWorth() = default;

QWidget* TcalcNetWorth::BuildPanel() {
    auto* panel = new QWidget(this);
    assets_ = new NetWorthPage({NetWorthGroup::Liquid, NetWorthGroup::Retirement,
                                NetWorthGroup::Investment, NetWorthGroup::Personal},
                               ui_, panel);
    liabilities_ =
        new NetWorthPage({NetWorthGroup::ShortTerm, NetWorthGroup::LongTerm}, ui_, panel);
    for (NetWorthPage* page : {assets_, liabilities_}) {
        page->edited = [this](std::size_t field, const framework::FieldValue& value) {
            Guarded([&] {
                controller_->EditField(field, value);
                RefreshMarker();
            });
        };
        page->renamed = [this](std::size_t field, const std::string& text) {
            Guarded([&] { controller_->EditPrompt(field, text); });
        };
    }
    pages_ = new QStackedWidget(panel);
    pages_->addWidget(assets_);
    pages_->addWidget(liabilities_);
    // One width for both pages, so that the buttons beside them stay in place; the height is
    // the shown page's, so that the shorter page leaves no empty band.
    pages_->setMinimumWidth(
        std::max(assets_->sizeHint().width(), liabilities_->sizeHint().width()));

    const auto fields = TcbNetWorth::Definition().fields;
    auto* totals = new QGridLayout;
    int column = 0;
    for (const std::size_t field :
         {TcbNetWorth::TotalAssets, TcbNetWorth::TotalLiabilities, TcbNetWorth::NetWorth}) {
        auto editor = std::make_unique<FieldEditor>(EditorSpec::Of(fields[field]), ui_, panel);
        totals->addWidget(new QLabel(ToQString(fields[field].prompt), panel), 0, column++);
        totals->addWidget(editor->Widget(), 0, column++);
        results_.emplace_back(field, std::move(editor));
    }

    btnToggleInputPg_ = new QPushButton(panel);
    btnToggleInputPg_->setObjectName("btnToggleInputPg");
    btnToggleInputPg_->setAutoDefault(false);
    btnToggleInputPg_->setToolTip(QString::fromLatin1(kToggleHint));
    connect(btnToggleInputPg_, &QPushButton::clicked, this,
            [this] { Guarded([this] { TogglePage(); }); });
    btnPrompts_ = new QPushButton(panel);
    btnPrompts_->setObjectName("btnPrompts");
    btnPrompts_->setAutoDefault(false);
    btnPrompts_->setToolTip(QString::fromLatin1(kPromptsHint));
    // As wide as its wider caption, so that the window keeps its width when the caption changes.
    for (const QString& caption : {tr("Edit Prompts"), tr("Enter Amounts")}) {
        btnPrompts_->setText(caption);
        btnPrompts_->setMinimumWidth(
            std::max(btnPrompts_->minimumWidth(), btnPrompts_->sizeHint().width()));
    }
    connect(btnPrompts_, &QPushButton::clicked, this,
            [this] { Guarded([this] { TogglePrompts(); }); });

    auto* commands = new QVBoxLayout;
    for (const Button button : {Button::Calc, Button::Close, Button::Help}) {
        commands->addWidget(ButtonOf(button));
    }
    commands->addSpacing(ButtonOf(Button::Calc)->sizeHint().height());
    commands->addWidget(btnToggleInputPg_);
    commands->addWidget(btnPrompts_);
    commands->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(pages_);
    top->addLayout(commands);
    status_ = new QStatusBar(panel);
    status_->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(top);
    layout->addLayout(totals);
    layout->addWidget(status_);
    ShowState();
    return panel;
}

NetWorthPage* TcalcNetWorth::ShownPage() const {
    return pages_->currentWidget() == assets_ ? assets_ : liabilities_;
}

NetWorthPage* TcalcNetWorth::PageOf(std::size_t field) const {
    return field < TcbNetWorth::CreditCards ? assets_ : liabilities_;
}

FieldEditor& TcalcNetWorth::Result(std::size_t field) const {
    for (const auto& [shown, editor] : results_) {
        if (shown == field) {
            return *editor;
        }
    }
    throw std::out_of_range("not a result the window shows");
}

void TcalcNetWorth::ShowState() {
    const bool assets = ShownPage() == assets_;
    for (NetWorthPage* page : {assets_, liabilities_}) {
        page->setSizePolicy(QSizePolicy::Preferred,
                            page == ShownPage() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    pages_->updateGeometry();
    const bool prompts = assets_->ShowsPrompts();
    btnToggleInputPg_->setText(assets ? tr("Lia&bilities") : tr("&Assets"));
    btnPrompts_->setText(prompts ? tr("Enter Amounts") : tr("Edit Prompts"));
    status_->showMessage(assets ? (prompts ? tr("Asset Prompts") : tr("Assets"))
                                : (prompts ? tr("Liability Prompts") : tr("Liabilities")));
    dynamic_cast<TcbNetWorth&>(controller_->Buffer()).SetPromptFiles(prompts);
    // The amounts are not to be calculated, copied or printed while the names are edited.
    for (const Button button : {Button::Calc, Button::Copy, Button::Print}) {
        if (QPushButton* made = ButtonOf(button)) {
            made->setEnabled(!prompts && controller_->IsEnabled(button));
        }
    }
}

void TcalcNetWorth::TogglePage() {
    pages_->setCurrentWidget(ShownPage() == assets_ ? static_cast<QWidget*>(liabilities_)
                                                    : assets_);
    ShowState();
    ShownPage()->FirstInput()->setFocus(Qt::OtherFocusReason);
}

void TcalcNetWorth::TogglePrompts() {
    if (!assets_->ShowsPrompts() && !CommitForm()) {
        return;
    }
    const bool prompts = !assets_->ShowsPrompts();
    assets_->ShowPrompts(prompts);
    liabilities_->ShowPrompts(prompts);
    Refresh(); // the captions take the names edited
    ShownPage()->FirstInput()->setFocus(Qt::OtherFocusReason);
}

void TcalcNetWorth::RefreshForm() {
    const framework::DataRecord& form = controller_->Form();
    assets_->Show(form);
    liabilities_->Show(form);
    for (const auto& [field, editor] : results_) {
        editor->SetValue(form.Value(field));
    }
    ShowState();
}

bool TcalcNetWorth::CommitForm() {
    for (NetWorthPage* page : {assets_, liabilities_}) {
        for (const std::size_t field : page->Items()) {
            FieldEditor& amount = page->Amount(field);
            if (const auto error = amount.Commit()) {
                pages_->setCurrentWidget(page);
                ShowState();
                amount.Widget()->setFocus(Qt::OtherFocusReason);
                ShowError(*error);
                return false;
            }
            if (!(amount.Value() == controller_->Form().Value(field))) {
                controller_->EditField(field, amount.Value());
            }
        }
    }
    RefreshMarker();
    return true;
}

QWidget* TcalcNetWorth::FirstInput() const {
    return ShownPage()->FirstInput();
}

bool TcalcNetWorth::ReadyToClose() {
    return KeepFormAsLastEntry();
}

void RegisterNetWorthWindow() {
    RegisterWindowMaker(
        "networth", [](std::unique_ptr<framework::CalculatorController> controller, UiContext& ui) {
            return static_cast<CalculatorWindow*>(new TcalcNetWorth(std::move(controller), ui));
        });
}

void TcalcNetWorth::PrintResults() {
    PrintWithAccountInformation(ui_, *controller_, this);
}

} // namespace quarvex::ui
