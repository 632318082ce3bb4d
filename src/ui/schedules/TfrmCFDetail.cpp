#include "ui/schedules/TfrmCFDetail.h"

#include "platform/Messages.h"
#include "ui/dialogs/ScheduleEditorSpecs.h"
#include "ui/dialogs/TfrmFVCFAmountCopy.h"
#include "ui/dialogs/TfrmFVCFRateCopy.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace quarvex::ui {

using calculators::series::CellKind;
using calculators::series::DetailInfo;
using calculators::series::EditRole;

namespace {

constexpr int kDetailHelp = 9711;
constexpr int kPriorHelp = 174;
constexpr int kNextHelp = 175;

EditorSpec SpecOf(const DetailInfo& info) {
    namespace fields = schedule_fields;
    switch (info.role) {
    case EditRole::Amount:
        return fields::Money(kDetailHelp);
    case EditRole::Rate:
        return fields::Rate(kDetailHelp);
    case EditRole::None:
        break;
    }
    EditorSpec shown = fields::Label();
    shown.helpContext = kDetailHelp;
    return shown;
}

} // namespace

TfrmCFDetail::TfrmCFDetail(const calculators::series::EditableRows& rows, std::size_t index,
                           UiContext& ui, QWidget* parent)
    : RowStepDialog(parent), ui_(ui), rows_(rows.Clone()), cursor_(*rows_, index) {
    setObjectName(QStringLiteral("TfrmCFDetail"));
    setWindowTitle(QStringLiteral("Period Detail"));
    setModal(true);
    SetHelpContext(this, kDetailHelp);
    BuildFields();
    BuildButtons();
    ShowRow();
}

TfrmCFDetail::~TfrmCFDetail() = default;

void TfrmCFDetail::BuildFields() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto details = rows_->Details();
    for (std::size_t i = 0; i < details.size(); ++i) {
        const DetailInfo& info = details[i];
        editors_.push_back(std::make_unique<FieldEditor>(SpecOf(info), ui_, this));
        QWidget* field = editors_.back()->Widget();
        field->setObjectName(QStringLiteral("oedDetail%1").arg(i));
        if (MaskedLineEdit* edit = editors_.back()->LineEdit();
            edit != nullptr && info.role == EditRole::None &&
            (info.kind == CellKind::Money || info.kind == CellKind::Rate)) {
            edit->setAlignment(Qt::AlignRight);
        }
        auto* label = new QLabel(ToQString(std::string(info.caption)), this);
        label->setBuddy(field);
        const int line = static_cast<int>(i);
        grid->addWidget(label, line, 0);
        grid->addWidget(field, line, 1);
        if (info.role == EditRole::None || (info.role == EditRole::Rate && !rows_->HasRate())) {
            continue;
        }
        const EditRole role = info.role;
        auto* button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(role == EditRole::Amount ? QStringLiteral("btnCopyAmount")
                                                       : QStringLiteral("btnCopyRate"));
        button->setToolTip(QStringLiteral("Copy to a range of periods"));
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
        connect(button, &QPushButton::clicked, this, [this, role] { CopyOver(role); });
        (role == EditRole::Amount ? copyAmount_ : copyRate_) = button;
        grid->addWidget(button, line, 2);
    }
    layout->addLayout(grid);
    layout->addWidget(MakeMoveByYear());
}

void TfrmCFDetail::BuildButtons() {
    static_cast<QVBoxLayout*>(layout())->addLayout(
        StepButtons("Prior", "Next", ui_.help, kDetailHelp));
    const struct {
        const char* name;
        const char* hint;
        int help;
        QKeySequence keys;
    } moves[] = {
        {"btnPrior", "Goto Prior Year [Ctrl][PgUp]", kPriorHelp,
         QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {"btnNext", "Goto Next Year [Ctrl][PgDn]", kNextHelp,
         QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
    };
    for (const auto& move : moves) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(move.name));
        button->setToolTip(QString::fromLatin1(move.hint));
        SetHelpContext(button, move.help);
        auto* shortcut = new QShortcut(move.keys, this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

std::size_t TfrmCFDetail::DetailOf(EditRole role) const {
    const auto details = rows_->Details();
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (details[i].role == role) {
            return i;
        }
    }
    return details.size();
}

QPushButton* TfrmCFDetail::CopyButton(EditRole role) const {
    return role == EditRole::Amount ? copyAmount_ : copyRate_;
}

void TfrmCFDetail::ShowRow() {
    const std::size_t row = cursor_.Index();
    const auto details = rows_->Details();
    for (std::size_t i = 0; i < details.size(); ++i) {
        switch (details[i].role) {
        case EditRole::Amount:
            editors_[i]->SetValue(rows_->Amount(row));
            break;
        case EditRole::Rate:
            editors_[i]->SetValue(static_cast<float>(rows_->Rate(row)));
            break;
        case EditRole::None:
            editors_[i]->SetValue(rows_->DetailText(row, i, ui_.buffers.conventions));
            break;
        }
    }
}

bool TfrmCFDetail::StoreShown() {
    const MessageOwner owner(this);
    const std::size_t row = cursor_.Index();
    for (const EditRole role : {EditRole::Amount, EditRole::Rate}) {
        const std::size_t detail = DetailOf(role);
        if (detail >= editors_.size()) {
            continue;
        }
        FieldEditor& editor = *editors_[detail];
        if (const auto error = editor.Commit()) {
            ui_.buffers.messages.Show(*error, MessageIcon::Error, MessageButtons::Ok);
            editor.Widget()->setFocus();
            return false;
        }
        const double value = framework::AsDouble(editor.Value());
        if (role == EditRole::Amount) {
            rows_->SetAmount(row, value);
        } else if (static_cast<float>(rows_->Rate(row)) != static_cast<float>(value)) {
            rows_->SetRate(row, value); // a rate left as shown keeps the row's own precision
        }
    }
    return true;
}

void TfrmCFDetail::Step(bool forward, bool byYear) {
    if (forward) {
        cursor_.Next(byYear);
    } else {
        cursor_.Prior(byYear);
    }
}

void TfrmCFDetail::CopyOver(EditRole role) {
    if (!StoreShown()) {
        return;
    }
    const std::size_t row = cursor_.Index();
    const int from = static_cast<int>(row) + 1;
    const int to = static_cast<int>(rows_->Count());
    if (role == EditRole::Amount) {
        TfrmFVCFAmountCopy::Ask(
            TfrmFVCFAmountCopy::Variant::Amount, {rows_->Amount(row), 0, from, to},
            [this](const editing::AmountCopy& copy) { rows_->CopyAmount(copy); }, ui_, this);
    } else {
        TfrmFVCFRateCopy::Ask(
            {static_cast<long double>(rows_->Rate(row)), from, to},
            [this](const editing::RateCopy& copy) { rows_->CopyRate(copy); }, ui_, this);
    }
    ShowRow();
}

} // namespace quarvex::ui
