#pragma once

#include "ui/platform/HelpSearch.h"

#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace quarvex::ui {

// The help window: one page of the help folder at a time, with links between pages, the
// contents, back and forward through the pages seen, and a search over every page: the
// words typed list the pages that hold them all, best first, and a page chosen opens. It
// opens beside the window that asked for it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page (a local file URL, possibly with an anchor) and brings the window up.
    void ShowPage(const QUrl& page);
    // Shows a short explanation instead of a page (the help pages are missing).
    void ShowNotice(const QString& text);
    void SetContents(const QUrl& contents) { contents_ = contents; }
    // The folder whose pages the search reads (at its first use); none: nothing is found.
    void SetSearchFolder(std::optional<std::filesystem::path> folder);
    // Brings the window up with the keyboard in the search box.
    void ShowSearch();
    // Lists the pages that hold the words, as the search box does.
    void Search(const QString& words);

    QUrl CurrentPage() const;
    QTextBrowser& Browser() const { return *browser_; }
    QLineEdit* SearchBox() const { return searchBox_; }
    QListWidget* Results() const { return results_; }
    QLabel* SearchStatus() const { return searchStatus_; }

private:
    void Raise();
    void OpenResult(int row);

    QTextBrowser* browser_ = nullptr;
    QPushButton* contentsButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QListWidget* results_ = nullptr;
    QLabel* searchStatus_ = nullptr;
    QUrl contents_;
    std::optional<std::filesystem::path> searchFolder_;
    std::optional<std::vector<HelpPageText>> pages_;
};

} // namespace quarvex::ui
