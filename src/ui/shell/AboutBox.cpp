#include "ui/shell/AboutBox.h"

#include "ui/platform/QtText.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvex::ui {

namespace {

constexpr int kButtonWidth = 62;

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TAboutBox::TAboutBox(const shell::AboutTexts& texts, bool showMore,
                     const std::vector<std::string>& extraLines, const SystemFacts& facts,
                     QWidget* parent)
    : QDialog(parent), showMore_(showMore) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName(QStringLiteral("Notebook1"));

    auto* main = new QWidget(notebook_);
    main->setObjectName(QStringLiteral("Default"));
    auto* panel = new QFrame(main);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* icon = MakeLabel({}, "ProgramIcon", panel);
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    auto* product = MakeLabel(ToQString(texts.productName), "ProductName", panel);
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    auto* comments = MakeLabel(ToQString(texts.comments), "Comments", panel);
    comments->setWordWrap(true);
    auto* inside = new QGridLayout(panel);
    inside->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    inside->addWidget(product, 0, 1);
    inside->addWidget(MakeLabel(ToQString(texts.version), "Version", panel), 1, 1);
    inside->addWidget(MakeLabel(ToQString(texts.copyright), "Copyright", panel), 2, 0, 1, 2);
    inside->addWidget(comments, 3, 0, 1, 2);
    inside->setColumnStretch(1, 1);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    // The rows in three groups: the user, the system, the free room.
    const struct {
        int row;
        const char* caption;
        const char* name;
        QString value;
    } factRows[] = {{0, "User:", "UserName", facts.userName},
                    {1, "Company:", "CompanyName", facts.companyName},
                    {3, "OS Version:", "WinVersion", facts.osVersion},
                    {4, "Other OS Info:", "DosVersion", facts.otherOsInfo},
                    {5, "CPU:", "CPU", facts.cpu},
                    {6, "Screen Resolution:", "ScreenResolution", facts.screenResolution},
                    {8, "Free Memory:", "FreeMemory", facts.freeMemory},
                    {9, "Free Disk Space:", "FreeDisk", facts.freeDisk}};
    for (const auto& fact : factRows) {
        rows->addWidget(MakeLabel(QString::fromLatin1(fact.caption), "", main), fact.row, 0);
        rows->addWidget(MakeLabel(fact.value, fact.name, main), fact.row, 1);
    }
    const int gap = fontMetrics().lineSpacing() / 2;
    rows->setRowMinimumHeight(2, gap);
    rows->setRowMinimumHeight(7, gap);
    rows->setColumnStretch(1, 1);
    auto* mainColumn = new QVBoxLayout(main);
    mainColumn->addWidget(panel);
    mainColumn->addLayout(rows);
    mainColumn->addStretch();
    notebook_->addWidget(main);

    auto* morePage = new QWidget(notebook_);
    morePage->setObjectName(QStringLiteral("More"));
    auto* panel2 = new QFrame(morePage);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    memo_ = new QPlainTextEdit(panel2);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setFrameStyle(QFrame::NoFrame);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setBackgroundRole(QPalette::Button);
    QPalette facePalette = memo_->palette();
    facePalette.setColor(QPalette::Base, facePalette.color(QPalette::Button));
    memo_->setPalette(facePalette);
    QStringList lines;
    for (const std::string& line : texts.moreInfo) {
        lines << ToQString(line);
    }
    lines << QString(); // an empty line after the maker's
    for (const std::string& line : extraLines) {
        lines << ToQString(line);
    }
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    auto* panel2Column = new QVBoxLayout(panel2);
    panel2Column->addWidget(memo_);
    auto* moreColumn = new QVBoxLayout(morePage);
    moreColumn->addWidget(panel2);
    notebook_->addWidget(morePage);

    buttonRow_ = new QWidget(this);
    ok_ = new QPushButton(QStringLiteral("&OK"), buttonRow_);
    ok_->setObjectName(QStringLiteral("OKBTN"));
    ok_->setDefault(true);
    more_ = new QPushButton(QStringLiteral("Mo&re"), buttonRow_);
    more_->setObjectName(QStringLiteral("MoreBTN"));
    more_->setAutoDefault(false);
    more_->setVisible(showMore_);
    for (QPushButton* button : {ok_, more_}) {
        button->setFixedWidth(std::max(kButtonWidth, button->sizeHint().width()));
    }
    buttonRow_->setFixedHeight(ok_->sizeHint().height() + 8);
    buttonRow_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(more_, &QPushButton::clicked, this, &TAboutBox::TurnPage);

    auto* column = new QVBoxLayout(this);
    column->addWidget(notebook_);
    column->addWidget(buttonRow_);
    // The window keeps its size; both pages share it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    notebook_->setMinimumWidth(fontMetrics().averageCharWidth() * 52);
}

QLabel* TAboutBox::Label(const char* name) const {
    return findChild<QLabel*>(QString::fromLatin1(name));
}

void TAboutBox::TurnPage() {
    const bool toMore = notebook_->currentIndex() == 0;
    notebook_->setCurrentIndex(toMore ? 1 : 0);
    more_->setText(toMore ? QStringLiteral("P&rior") : QStringLiteral("Mo&re"));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buttonRow_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        PlaceButtons();
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::PlaceButtons() {
    const shell::AboutButtonLefts lefts =
        shell::PlaceAboutButtons(width(), ok_->width(), more_->width(), showMore_);
    const QPoint offset = buttonRow_->mapFrom(this, QPoint(0, 0));
    ok_->move(lefts.ok + offset.x(), 4);
    if (lefts.more) {
        more_->move(*lefts.more + offset.x(), 4);
    }
}

bool TAboutBoxDlg::Execute(const masks::NumberConventions& conventions, QWidget* parent,
                           const std::vector<std::string>& extraLines) {
    TAboutBox window(texts, showMore, extraLines, GatherSystemFacts(conventions), parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace quarvex::ui
