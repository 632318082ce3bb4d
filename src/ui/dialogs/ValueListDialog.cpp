#include "ui/dialogs/ValueListDialog.h"

#include "platform/Exception.h"
#include "platform/Help.h"
#include "platform/Messages.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"
#include "ui/platform/UiContext.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

constexpr int kVisibleEntries = 12;

} // namespace

ValueListDialog::ValueListDialog(const QString& caption, int helpContext, UiContext& ui,
                                 QWidget* parent)
    : QDialog(parent), ui_(ui) {
    setWindowTitle(caption);
    setModal(true);
    SetHelpContext(this, helpContext);
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setWidgetResizable(true);
    auto* inside = new QWidget(scroll);
    form_ = new QFormLayout(inside);
    scroll->setWidget(inside);
    layout->addWidget(scroll);
    layout->addWidget(new QLabel(QStringLiteral("Please use the [Tab] key to move cursor"), this));
    extras_ = new QVBoxLayout;
    layout->addLayout(extras_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* copy = buttons->addButton(QStringLiteral("Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("btnCopy"));
    QPushButton* help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copy, &QPushButton::clicked, this, [this] { CopyEntries(); });
    connect(help, &QPushButton::clicked, this,
            [this, helpContext] { ui_.help.ShowContext(helpContext); });
    layout->addWidget(buttons);
}

ValueListDialog::~ValueListDialog() = default;

void ValueListDialog::AddEntries(const std::vector<std::string>& labels, const EditorSpec& spec) {
    QWidget* inside = form_->parentWidget();
    for (const std::string& label : labels) {
        entries_.push_back(std::make_unique<FieldEditor>(spec, ui_, inside));
        QWidget* field = entries_.back()->Widget();
        field->setObjectName(QStringLiteral("oedEntry%1").arg(entries_.size()));
        auto* prompt = new QLabel(ToQString(label), inside);
        prompt->setFont(QFont(QStringLiteral("Monospace")));
        prompt->setBuddy(field);
        form_->addRow(prompt, field);
    }
    // As high as a dozen entries; the scroll box reaches the others.
    if (!entries_.empty()) {
        const int row = entries_.front()->Widget()->sizeHint().height() + form_->verticalSpacing();
        form_->parentWidget()->parentWidget()->setMinimumHeight(
            std::min<int>(kVisibleEntries, static_cast<int>(entries_.size())) * row + row / 2);
    }
}

void ValueListDialog::ShowError(const std::string& text) {
    const MessageOwner owner(this);
    ui_.buffers.messages.Show(text, MessageIcon::Error, MessageButtons::Ok);
}

void ValueListDialog::accept() {
    for (const auto& entry : entries_) {
        if (const auto error = entry->Commit()) {
            ShowError(*error);
            entry->Widget()->setFocus();
            return;
        }
    }
    try {
        TakeEntries();
    } catch (const Exception& error) {
        ShowError(error.Message()); // a setting not kept; the entries are taken all the same
    }
    QDialog::accept();
}

} // namespace quarvex::ui
