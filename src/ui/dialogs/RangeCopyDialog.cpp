#include "ui/dialogs/RangeCopyDialog.h"

#include "base/Exception.h"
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
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

// Help contexts of the dialogs' parts.
constexpr int kRangeHelp = 351;
constexpr int kOkHelp = 381;
constexpr int kCancelHelp = 119;

// A row number: a schedule of daily payments has thousands of rows.
EditorSpec RowNumberSpec() {
    EditorSpec spec;
    spec.type = framework::FieldType::Int32;
    spec.designMask = "iiiii";
    spec.helpContext = kRangeHelp;
    return spec;
}

} // namespace

RangeCopyDialog::RangeCopyDialog(const QString& caption, UiContext& ui, QWidget* parent)
    : QDialog(parent), ui_(ui) {
    setWindowTitle(caption);
    setModal(true);
    SetHelpContext(this, kRangeHelp);
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
}

RangeCopyDialog::~RangeCopyDialog() = default;

FieldEditor& RangeCopyDialog::AddEditor(const QString& prompt, const EditorSpec& spec,
                                        const char* name) {
    editors_.push_back(std::make_unique<FieldEditor>(spec, ui_, this));
    FieldEditor& editor = *editors_.back();
    editor.Widget()->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(prompt, this);
    label->setBuddy(editor.Widget());
    form_->addRow(label, editor.Widget());
    return editor;
}

FieldEditor& RangeCopyDialog::AddField(const QString& prompt, const EditorSpec& spec,
                                       const char* name) {
    return AddEditor(prompt, spec, name);
}

void RangeCopyDialog::FinishLayout(int first, int last) {
    from_ = &AddEditor(QStringLiteral("From Period:"), RowNumberSpec(), "oedFrom");
    to_ = &AddEditor(QStringLiteral("To Period:"), RowNumberSpec(), "oedTo");
    from_->SetValue(std::int32_t{first});
    to_->SetValue(std::int32_t{last});

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton* help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    help->setObjectName(QStringLiteral("btnHelp"));
    SetHelpContext(ok, kOkHelp);
    SetHelpContext(cancel, kCancelHelp);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { ui_.help.ShowContext(kRangeHelp); });
    static_cast<QVBoxLayout*>(layout())->addWidget(buttons);
}

int RangeCopyDialog::First() const {
    return static_cast<int>(framework::AsDouble(from_->Value()));
}

int RangeCopyDialog::Last() const {
    return static_cast<int>(framework::AsDouble(to_->Value()));
}

void RangeCopyDialog::accept() {
    const MessageOwner owner(this);
    for (const auto& editor : editors_) {
        if (const auto error = editor->Commit()) {
            ui_.buffers.messages.Show(*error, MessageIcon::Error, MessageButtons::Ok);
            editor->Widget()->setFocus();
            return;
        }
    }
    try {
        Apply();
    } catch (const Exception& refused) {
        ui_.buffers.messages.Show(refused.Message(), MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    QDialog::accept();
}

} // namespace quarvex::ui
