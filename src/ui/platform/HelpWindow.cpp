#include "ui/platform/HelpWindow.h"

#include "ui/platform/QtText.h"
#include "ui/platform/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace {

// How wide the list of pages found starts, in average characters.
constexpr int kResultsCharacters = 28;

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Quarvex! Help"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    // One look for every page, so that the pages themselves hold only their text.
    browser_->document()->setDefaultStyleSheet("body { font-family: sans-serif; }"
                                               "h1 { font-size: x-large; }"
                                               "h2 { font-size: large; margin-top: 16px; }"
                                               "h3 { font-size: medium; margin-top: 12px; }");
    contentsButton_ = new QPushButton(tr("&Contents"), this);
    backButton_ = new QPushButton(tr("&Back"), this);
    forwardButton_ = new QPushButton(tr("&Forward"), this);
    auto* closeButton = new QPushButton(tr("Close"), this);
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);

    searchBox_ = new QLineEdit(this);
    searchBox_->setObjectName(QStringLiteral("txtSearch"));
    searchBox_->setPlaceholderText(tr("Words to find"));
    searchBox_->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(searchBox_);
    auto* searchButton = new QPushButton(tr("F&ind"), this);
    searchButton->setObjectName(QStringLiteral("btnFind"));
    results_ = new QListWidget(this);
    results_->setObjectName(QStringLiteral("lstResults"));
    searchStatus_ = new QLabel(this);
    searchStatus_->setObjectName(QStringLiteral("lblSearchStatus"));
    searchStatus_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addSpacing(fontMetrics().averageCharWidth() * 2);
    buttons->addWidget(searchLabel);
    buttons->addWidget(searchBox_, 1);
    buttons->addWidget(searchButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* found = new QWidget(this);
    auto* foundColumn = new QVBoxLayout(found);
    foundColumn->setContentsMargins(0, 0, 0, 0);
    foundColumn->addWidget(searchStatus_);
    foundColumn->addWidget(results_, 1);
    found->hide(); // until the first search
    auto* split = new QSplitter(this);
    split->addWidget(found);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({fontMetrics().averageCharWidth() * kResultsCharacters,
                     fontMetrics().averageCharWidth() * 90});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);

    connect(contentsButton_, &QPushButton::clicked, this, [this] {
        if (contents_.isValid()) {
            browser_->setSource(contents_);
        }
    });
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QPushButton::setEnabled);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] { Search(searchBox_->text()); });
    connect(searchButton, &QPushButton::clicked, this, [this] { Search(searchBox_->text()); });
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenResult(results_->row(item)); });
    connect(results_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OpenResult(results_->row(item)); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    // A comfortable reading size that follows the font (and so the screen's scale).
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 110, metrics.height() * 36);
}

void HelpWindow::SetSearchFolder(std::optional<std::filesystem::path> folder) {
    searchFolder_ = std::move(folder);
    pages_.reset();
}

void HelpWindow::ShowSearch() {
    Raise();
    searchBox_->setFocus(Qt::OtherFocusReason);
    searchBox_->selectAll();
}

void HelpWindow::Search(const QString& words) {
    if (!pages_) {
        pages_ = searchFolder_ ? ReadHelpPages(*searchFolder_) : std::vector<HelpPageText>{};
    }
    if (searchBox_->text() != words) {
        searchBox_->setText(words);
    }
    if (QWidget* found = results_->parentWidget()) {
        found->show();
    }
    results_->clear();
    const std::vector<HelpHit> hits = SearchHelp(*pages_, words.toStdString());
    for (const HelpHit& hit : hits) {
        auto* item = new QListWidgetItem(ToQString(hit.title), results_);
        item->setData(Qt::UserRole, ToQString(hit.file));
        item->setToolTip(ToQString(hit.file));
    }
    if (HelpWords(words.toStdString()).empty()) {
        searchStatus_->setText(tr("Type the words to find, then press Enter."));
    } else if (hits.empty()) {
        searchStatus_->setText(tr("No page holds all of these words."));
    } else {
        searchStatus_->setText(hits.size() == 1 ? tr("1 page, best first:")
                                                : tr("%1 pages, best first:").arg(hits.size()));
        results_->setCurrentRow(0);
    }
}

void HelpWindow::OpenResult(int row) {
    const QListWidgetItem* item = results_->item(row);
    if (item == nullptr || !searchFolder_) {
        return;
    }
    const QString file = item->data(Qt::UserRole).toString();
    browser_->setSource(
        QUrl::fromLocalFile(QDir(ToQString(searchFolder_->string())).filePath(file)));
}

void HelpWindow::ShowPage(const QUrl& page) {
    browser_->setSource(page);
    Raise();
}

void HelpWindow::ShowNotice(const QString& text) {
    browser_->setPlainText(text);
    Raise();
}

QUrl HelpWindow::CurrentPage() const {
    return browser_->source();
}

void HelpWindow::Raise() {
    if (!isVisible()) {
        // Beside the window the user asked from, not in a corner of the screen.
        PlaceBeside(this, QApplication::activeWindow());
    }
    show();
    raise();
    activateWindow();
}

} // namespace quarvex::ui
