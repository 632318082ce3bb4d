#pragma once

#include "shell/AboutFacts.h"
#include "ui/shell/AboutSystem.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace quarvex::ui {

// The "About" window: page "Default" with the product's texts and the computer's facts, page
// "More" with the maker's address; "&OK" closes it, "Mo&re" / "P&rior" turns the pages. The
// buttons stand centred under the pages, "&OK" alone when "Mo&re" is not offered.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const shell::AboutTexts& texts, bool showMore,
              const std::vector<std::string>& extraLines, const SystemFacts& facts,
              QWidget* parent = nullptr);

    QStackedWidget* Notebook() const { return notebook_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* MoreButton() const { return more_; }
    QPlainTextEdit* Memo() const { return memo_; }
    // A label by its object name: "ProductName", "Version", "Copyright", "Comments",
    // "UserName", "CompanyName", "WinVersion", "DosVersion", "CPU", "ScreenResolution",
    // "FreeMemory", "FreeDisk".
    QLabel* Label(const char* name) const;

    // "Mo&re" and "P&rior".
    void TurnPage();

protected:
    // The buttons are placed whenever their row moves or changes its size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceButtons();

    QStackedWidget* notebook_ = nullptr;
    QWidget* buttonRow_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* more_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    bool showMore_ = true;
};

// The about box as the main window keeps it: its texts, and whether "Mo&re" is offered.
// Execute shows the window modally, the computer's facts read afresh, `extraLines` after the
// maker's lines on the "More" page; true when it closed with "&OK".
class TAboutBoxDlg {
public:
    shell::AboutTexts texts;
    bool showMore = true;

    bool Execute(const masks::NumberConventions& conventions, QWidget* parent,
                 const std::vector<std::string>& extraLines = {});
};

} // namespace quarvex::ui
