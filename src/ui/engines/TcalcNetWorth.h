#pragma once

#include "engines/business/calculator/TcbNetWorth.h"
#include "ui/framework/CalculatorWindow.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QStatusBar;

namespace quarvex::ui {

class FieldEditor;
class NetWorthPage;

// The net-worth calculator's window: a page of assets and a page of liabilities (the button
// beside them switches), each item a caption and an amount, each group with its total; the
// totals of assets and liabilities and the net worth under the pages; a status bar naming the
// page. "Edit Prompts" turns the captions into fields for renaming the items; while they show,
// Save and Load take a prompts file.
class TcalcNetWorth : public CalculatorWindow {
    Q_OBJECT
public:
    TcalcNetWorth(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                  QWidget* parent = nullptr);
    ~TcalcNetWorth() override;

    NetWorthPage* AssetsPage() const { return assets_; }
    NetWorthPage* LiabilitiesPage() const { return liabilities_; }
    NetWorthPage* ShownPage() const;
    // The page of an item.
    NetWorthPage* PageOf(std::size_t field) const;
    QPushButton* ToggleButton() const { return btnToggleInputPg_; }
    QPushButton* PromptsButton() const { return btnPrompts_; }
    QStatusBar* StatusBar() const { return status_; }
    FieldEditor& Result(std::size_t field) const;

    // Shows the other page, or the prompts instead of the amounts (and back).
    void TogglePage();
    void TogglePrompts();

protected:
    void RefreshForm() override;
    bool CommitForm() override;
    QWidget* FirstInput() const override;
    // What the window shows is what the calculator keeps as its last entry.
    bool ReadyToClose() override;
    // The report asks for the Account Information first.
    void PrintResults() override;

private:
    QWidget* BuildPanel();
    void ShowState();

    NetWorthPage* assets_ = nullptr;
    NetWorthPage* liabilities_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPushButton* btnToggleInputPg_ = nullptr;
    QPushButton* btnPrompts_ = nullptr;
    QStatusBar* status_ = nullptr;
    std::vector<std::pair<std::size_t, std::unique_ptr<FieldEditor>>> results_;
};

void RegisterNetWorthWindow();

} // namespace quarvex::ui
