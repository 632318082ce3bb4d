#include "ui/framework/ItemGroupsPage.h"

#include "framework/buffer/DataRecord.h"
#include "ui/framework/HelpContext.h"
#include "ui/framework/PromptValidator.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace quarvex::ui {

ItemGroupsPage::ItemGroupsPage(const ItemGroupsLayout& layout, UiContext& ui, QWidget* parent)
    : QWidget(parent) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* column = nullptr;
    const std::size_t perColumn = (layout.groups.size() + 1) / 2;
    for (std::size_t g = 0; g < layout.groups.size(); ++g) {
        if (g % perColumn == 0) {
            column = new QVBoxLayout;
            columns->addLayout(column);
        }
        column->addWidget(MakeGroup(layout, layout.groups[g], ui));
    }
    for (int c = 0; c < columns->count(); ++c) {
        static_cast<QVBoxLayout*>(columns->itemAt(c)->layout())->addStretch();
    }
}

ItemGroupsPage::~ItemGroupsPage() = default;

int ItemGroupsPage::CaptionWidth(std::span<const framework::FieldSpec> fields, const QFont& font) {
    QLineEdit probe;
    probe.setFont(font);
    int widest = 0;
    for (const framework::FieldSpec& field : fields) {
        widest = std::max(widest, probe.fontMetrics().horizontalAdvance(ToQString(field.prompt)));
    }
    constexpr int kFieldPadding = 16; // the field's frame and text margins
    return widest + kFieldPadding;
}

QWidget* ItemGroupsPage::MakeGroup(const ItemGroupsLayout& layout, const ItemGroup& group,
                                   UiContext& ui) {
    auto* box = new QGroupBox(group.title, this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const std::size_t field : group.items) {
        const framework::FieldSpec& spec = layout.fields[field];
        ItemControls controls;
        controls.amount = std::make_unique<FieldEditor>(EditorSpec::Of(spec), ui, box);
        controls.amount->Widget()->setObjectName(ToQString(spec.control));
        controls.caption = new QLabel(box);
        controls.caption->setBuddy(controls.amount->Widget());
        controls.prompt = new QLineEdit(box);
        controls.prompt->setObjectName(ToQString(spec.control) + "Prompt");
        controls.prompt->setValidator(new PromptValidator(layout.promptCapacity, controls.prompt));
        SetHelpContext(controls.prompt, layout.promptsHelpContext);
        controls.prompt->hide();
        controls.caption->setMinimumWidth(layout.captionWidth);
        controls.prompt->setMinimumWidth(layout.captionWidth);
        grid->addWidget(controls.caption, row, 0);
        grid->addWidget(controls.prompt, row, 0);
        grid->addWidget(controls.amount->Widget(), row++, 1);
        controls.amount->OnEdited(this, [this, field](const framework::FieldValue& value) {
            if (edited) {
                edited(field, value);
            }
        });
        QLabel* caption = controls.caption;
        connect(controls.prompt, &QLineEdit::textEdited, this,
                [this, field, caption](const QString& text) {
                    caption->setText(text);
                    if (renamed) {
                        renamed(field, ToStdString(text));
                    }
                });
        items_.push_back(field);
        controls_.push_back(std::move(controls));
    }
    if (group.total) {
        const framework::FieldSpec& spec = layout.fields[*group.total];
        auto total = std::make_unique<FieldEditor>(EditorSpec::Of(spec), ui, box);
        auto* caption = new QLabel(ToQString(spec.prompt), box);
        caption->setMinimumWidth(layout.captionWidth);
        grid->addWidget(caption, row, 0);
        grid->addWidget(total->Widget(), row, 1);
        totals_.emplace_back(*group.total, std::move(total));
    }
    // A box wider than its rows need widens the captions: the amounts keep their size, at the
    // right edge as the totals under the page are.
    grid->setColumnStretch(0, 1);
    return box;
}

bool ItemGroupsPage::Holds(std::size_t field) const {
    return std::find(items_.begin(), items_.end(), field) != items_.end();
}

const ItemGroupsPage::ItemControls& ItemGroupsPage::ControlsOf(std::size_t field) const {
    const auto at = std::find(items_.begin(), items_.end(), field);
    if (at == items_.end()) {
        throw std::out_of_range("the item is not on this page");
    }
    return controls_[static_cast<std::size_t>(at - items_.begin())];
}

FieldEditor& ItemGroupsPage::Amount(std::size_t field) const {
    return *ControlsOf(field).amount;
}

QLabel* ItemGroupsPage::Caption(std::size_t field) const {
    return ControlsOf(field).caption;
}

QLineEdit* ItemGroupsPage::PromptEdit(std::size_t field) const {
    return ControlsOf(field).prompt;
}

FieldEditor& ItemGroupsPage::Total(std::size_t field) const {
    const auto at = std::find_if(totals_.begin(), totals_.end(),
                                 [field](const auto& total) { return total.first == field; });
    if (at == totals_.end()) {
        throw std::out_of_range("no group on this page has that total");
    }
    return *at->second;
}

QWidget* ItemGroupsPage::FirstInput() const {
    return prompts_ ? static_cast<QWidget*>(controls_.front().prompt)
                    : controls_.front().amount->Widget();
}

void ItemGroupsPage::Show(const framework::DataRecord& form) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        ItemControls& controls = controls_[i];
        const QString prompt = ToQString(form.Prompt(items_[i]));
        controls.caption->setText(prompt);
        if (controls.prompt->text() != prompt) {
            controls.prompt->setText(prompt);
        }
        if (!(controls.amount->Value() == form.Value(items_[i]))) {
            controls.amount->SetValue(form.Value(items_[i]));
        }
    }
    for (auto& [field, total] : totals_) {
        total->SetValue(form.Value(field));
    }
}

void ItemGroupsPage::ShowPrompts(bool prompts) {
    prompts_ = prompts;
    for (ItemControls& controls : controls_) {
        controls.caption->setVisible(!prompts);
        controls.prompt->setVisible(prompts);
        controls.amount->Widget()->setEnabled(!prompts);
    }
}

} // namespace quarvex::ui
