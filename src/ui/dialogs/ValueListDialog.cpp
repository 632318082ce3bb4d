#include "ui/dialogs/ValueListDialog.h"

#include "base/Exception.h"
#include "platform/Help.h"
#include "platform/Messages.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/UiContext.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

constexpr int kVisibleEntries = 12;

} // namespace

ValueListDialog::ValueListDialog(const QString& caption, int helpContext, const EditorSpec& entry,
                                 UiContext& ui, QWidget* parent)
    : QDialog(parent), ui_(ui) {
    setWindowTitle(caption);
    setModal(true);
    SetHelpContext(this, helpContext);
    auto* layout = new QVBoxLayout(this);
    entries_ = new EntryListView(entry, ui, this);
    entries_->setObjectName(QStringLiteral("EntryList"));
    entries_->SetVisibleRows(kVisibleEntries);
    SetHelpContext(entries_, helpContext);
    layout->addWidget(entries_);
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

void ValueListDialog::SetLabels(const std::vector<std::string>& labels) {
    entries_->SetLabels(labels);
}

void ValueListDialog::ShowError(const std::string& text) {
    const MessageOwner owner(this);
    ui_.buffers.messages.Show(text, MessageIcon::Error, MessageButtons::Ok);
}

bool ValueListDialog::ReadEntries() {
    if (const auto refusal = entries_->Commit()) {
        ShowError(refusal->message);
        entries_->EditEntry(refusal->entry);
        return false;
    }
    return true;
}

std::size_t ValueListDialog::ChosenEntry() const {
    const int row = entries_->currentIndex().row();
    return row < 0 ? 0 : static_cast<std::size_t>(row);
}

void ValueListDialog::accept() {
    if (!ReadEntries()) {
        return;
    }
    try {
        TakeEntries();
    } catch (const Exception& error) {
        ShowError(error.Message()); // a setting not kept; the entries are taken all the same
    }
    QDialog::accept();
}

} // namespace quarvex::ui
