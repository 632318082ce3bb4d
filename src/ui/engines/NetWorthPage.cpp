#include "ui/engines/NetWorthPage.h"

#include "engines/business/calculator/TcbNetWorth.h"
#include "framework/buffer/DataRecord.h"
#include "framework/codec/Windows1252.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace quarvex::ui {

namespace {

using engines::NetWorthGroup;
using engines::TcbNetWorth;

constexpr std::array<const char*, engines::kNetWorthGroups> kGroupTitles = {
    " Liquid Assets ",   " Retirement Assets ",      " Investment Assets ",
    " Personal Assets ", " Short Term Liabilities ", " Long Term Liabilities "};

// A name the net-worth files can keep: characters of their character set only.
class StorableText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return codec::IsStorableAsWindows1252(ToStdString(input)) ? Acceptable : Invalid;
    }
};

std::size_t GroupSize(NetWorthGroup group) {
    return engines::kNetWorthGroupSizes[static_cast<std::size_t>(group)];
}

// The captions' column on every page: as wide as the longest published name in a field, so
// that a caption and the field that renames it take the same room and the page keeps its size.
int CaptionWidth(const QWidget& page) {
    QLineEdit probe;
    probe.setFont(page.font());
    int widest = 0;
    for (const framework::FieldSpec& field : TcbNetWorth::Definition().fields) {
        widest = std::max(widest, probe.fontMetrics().horizontalAdvance(ToQString(field.prompt)));
    }
    constexpr int kFieldPadding = 16; // the field's frame and text margins
    return widest + kFieldPadding;
}

} // namespace

NetWorthPage::NetWorthPage(const std::vector<NetWorthGroup>& groups, UiContext& ui, QWidget* parent)
    : QWidget(parent) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* column = nullptr;
    const std::size_t perColumn = (groups.size() + 1) / 2;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g % perColumn == 0) {
            column = new QVBoxLayout;
            columns->addLayout(column);
        }
        column->addWidget(MakeGroup(groups[g], ui));
    }
    for (int c = 0; c < columns->count(); ++c) {
        static_cast<QVBoxLayout*>(columns->itemAt(c)->layout())->addStretch();
    }
}

NetWorthPage::~NetWorthPage() = default;

QWidget* NetWorthPage::MakeGroup(NetWorthGroup group, UiContext& ui) {
    const auto fields = TcbNetWorth::Definition().fields;
    const int captionWidth = CaptionWidth(*this);
    auto* box =
        new QGroupBox(QString::fromLatin1(kGroupTitles[static_cast<std::size_t>(group)]), this);
    auto* grid = new QGridLayout(box);
    const std::size_t first = TcbNetWorth::FirstItem(group);
    int row = 0;
    for (std::size_t field = first; field < first + GroupSize(group); ++field, ++row) {
        ItemControls controls;
        controls.amount = std::make_unique<FieldEditor>(EditorSpec::Of(fields[field]), ui, box);
        controls.caption = new QLabel(box);
        controls.caption->setBuddy(controls.amount->Widget());
        controls.prompt = new QLineEdit(box);
        controls.prompt->setMaxLength(static_cast<int>(TcbNetWorth::kPromptCapacity));
        controls.prompt->setValidator(new StorableText(controls.prompt));
        controls.prompt->hide();
        controls.caption->setFixedWidth(captionWidth);
        controls.prompt->setFixedWidth(captionWidth);
        grid->addWidget(controls.caption, row, 0);
        grid->addWidget(controls.prompt, row, 0);
        grid->addWidget(controls.amount->Widget(), row, 1);
        controls.amount->OnEdited(this, [this, field](const framework::FieldValue& value) {
            if (edited) {
                edited(field, value);
            }
        });
        connect(controls.prompt, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            if (renamed) {
                renamed(field, ToStdString(text));
            }
        });
        items_.push_back(field);
        controls_.push_back(std::move(controls));
    }
    const std::size_t totalField = TcbNetWorth::TotalOf(group);
    auto total = std::make_unique<FieldEditor>(EditorSpec::Of(fields[totalField]), ui, box);
    auto* caption = new QLabel(ToQString(fields[totalField].prompt), box);
    caption->setFixedWidth(captionWidth);
    grid->addWidget(caption, row, 0);
    grid->addWidget(total->Widget(), row, 1);
    totals_.emplace_back(group, std::move(total));
    return box;
}

FieldEditor& NetWorthPage::Amount(std::size_t field) const {
    const auto at = std::find(items_.begin(), items_.end(), field);
    return *controls_.at(static_cast<std::size_t>(at - items_.begin())).amount;
}

QLabel* NetWorthPage::Caption(std::size_t field) const {
    const auto at = std::find(items_.begin(), items_.end(), field);
    return controls_.at(static_cast<std::size_t>(at - items_.begin())).caption;
}

QLineEdit* NetWorthPage::PromptEdit(std::size_t field) const {
    const auto at = std::find(items_.begin(), items_.end(), field);
    return controls_.at(static_cast<std::size_t>(at - items_.begin())).prompt;
}

FieldEditor& NetWorthPage::Total(NetWorthGroup group) const {
    const auto at = std::find_if(totals_.begin(), totals_.end(),
                                 [group](const auto& total) { return total.first == group; });
    return *at->second;
}

QWidget* NetWorthPage::FirstInput() const {
    return prompts_ ? static_cast<QWidget*>(controls_.front().prompt)
                    : controls_.front().amount->Widget();
}

void NetWorthPage::Show(const framework::DataRecord& form) {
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
    for (auto& [group, total] : totals_) {
        total->SetValue(form.Value(TcbNetWorth::TotalOf(group)));
    }
}

void NetWorthPage::ShowPrompts(bool prompts) {
    prompts_ = prompts;
    for (ItemControls& controls : controls_) {
        controls.caption->setVisible(!prompts);
        controls.prompt->setVisible(prompts);
        controls.amount->Widget()->setEnabled(!prompts);
    }
}

} // namespace quarvex::ui
