#include "ui/shell/TipOfTheDayDialog.h"

#include "platform/Help.h"
#include "shell/TipOfTheDay.h"
#include "ui/platform/QtText.h"
#include "ui/platform/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QVBoxLayout>

#include <chrono>

namespace quarvex::ui {

namespace {

// Room for the longest tip: about forty characters a line, seven lines.
constexpr int kTipCharactersPerLine = 40;
constexpr int kTipLines = 7;

QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setMinimumWidth(89);
    return button;
}

} // namespace

TLumTipDialogFm::TLumTipDialogFm(const TipSettings& settings, std::vector<std::string> tips,
                                 std::size_t first, Help& help, QWidget* parent)
    : QDialog(parent), tips_(std::move(tips)), tipIndex_(first) {
    setObjectName(QStringLiteral("LumTipDialogFm"));
    setWindowTitle(settings.caption.empty() ? ToQString(shell::kTipCaption)
                                            : ToQString(settings.caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    title_ = new QLabel(settings.tipTitle.empty() ? ToQString(shell::kTipTitle)
                                                  : ToQString(settings.tipTitle),
                        panel);
    title_->setObjectName(QStringLiteral("TipTitleLb"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    tip_ = new QLabel(panel);
    tip_->setObjectName(QStringLiteral("TipLb"));
    tip_->setWordWrap(true);
    tip_->setTextFormat(Qt::PlainText);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tip_->setFixedSize(fontMetrics().averageCharWidth() * kTipCharactersPerLine,
                       fontMetrics().lineSpacing() * kTipLines);
    auto* inside = new QGridLayout(panel);
    inside->addWidget(image, 0, 0, Qt::AlignTop);
    inside->addWidget(title_, 0, 1);
    // The tip stands under the heading, at its left edge.
    inside->addWidget(tip_, 1, 1);
    inside->setColumnMinimumWidth(0, 40);

    close_ = MakeButton("CloseBt", "&Close", this);
    close_->setDefault(true);
    next_ = MakeButton("NextTipBt", "&Next Tip", this);
    moreTips_ = MakeButton("MoreTipsBt", "&More Tips...", this);
    help_ = MakeButton("HelpBt", "&Help", this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(close_);
    buttons->addWidget(next_);
    // "&Help" takes the place of "&More Tips..." when that one is hidden.
    buttons->addSpacing(close_->sizeHint().height() / 2);
    buttons->addWidget(moreTips_);
    buttons->addWidget(help_);
    buttons->addStretch();
    moreTips_->setVisible(settings.moreTipsContext != 0);
    help_->setVisible(settings.helpContext != 0);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(next_, &QPushButton::clicked, this, &TLumTipDialogFm::NextTip);
    const int moreTipsContext = settings.moreTipsContext;
    const int helpContext = settings.helpContext;
    connect(moreTips_, &QPushButton::clicked, this,
            [&help, moreTipsContext] { help.ShowContext(moreTipsContext); });
    connect(help_, &QPushButton::clicked, this,
            [&help, helpContext] { help.ShowContext(helpContext); });

    showTips_ = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    showTips_->setObjectName(QStringLiteral("ShowTipsCb"));
    showTips_->setChecked(settings.showAtStartup);

    auto* top = new QHBoxLayout;
    top->addWidget(panel);
    top->addLayout(buttons);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(showTips_);
    column->setSizeConstraint(QLayout::SetFixedSize);
    ShowTip();
}

void TLumTipDialogFm::ShowTip() {
    tip_->setText(tips_.empty() ? QString() : ToQString(tips_.at(tipIndex_)));
}

void TLumTipDialogFm::NextTip() {
    tipIndex_ = shell::NextTipIndex(tipIndex_, tips_.size());
    ShowTip();
}

void TLumTipDialog::Execute(Help& help, QWidget* parent) {
    std::vector<std::string> tips = settings.tips;
    for (const std::string_view tip : shell::BuiltInTips()) {
        tips.emplace_back(tip);
    }
    // A new start at each showing, seeded from the clock.
    QRandomGenerator random(
        static_cast<quint32>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::size_t first = shell::FirstTipIndex(tips.size(), random.generate());
    TLumTipDialogFm window(settings, std::move(tips), first, help, parent);
    PlaceCentred(&window); // in the middle of the screen, not over its owner
    window.exec();
    settings.showAtStartup = window.ShowTipsBox()->isChecked();
}

} // namespace quarvex::ui
