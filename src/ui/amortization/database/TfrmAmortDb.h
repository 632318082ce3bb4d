#pragma once

#include "amortization/database/DatabaseLocation.h"
#include "amortization/database/TcbAmortDB.h"
#include "ui/amortization/database/DbNavigator.h"
#include "ui/amortization/database/EntryField.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

namespace quarvex::ui {

class RowsModel;
struct UiContext;

// The "Amort Database" window: the accounts (borrowers), the loans of the chosen account and
// the list of every loan, on three pages whose tabs are hidden; it saves the calculator's loan
// under an account ("Amort Database - Save") or gets a saved one back ("... - Get"). It shows
// what its buffer (TcbAmortDB) says and forwards the user's actions to it; the buffer's
// questions come as message boxes, its errors are shown and the window stays.
class TfrmAmortDb : public QDialog {
    Q_OBJECT
public:
    using Page = amortization::database::AmortDbPage;

    TfrmAmortDb(UiContext& ui, amortization::database::TcbAmortDB& buffer,
                QWidget* parent = nullptr);

    amortization::database::TcbAmortDB& Buffer() { return buffer_; }
    QStackedWidget* Pages() const { return pages_; }

    // The window's parts, for tests and pictures.
    QTableView* AccountGrid() const { return accountGrid_; }
    QTableView* LinkGrid() const { return linkGrid_; }
    QTableView* LoanGrid() const { return loanGrid_; }
    QComboBox* AccountSearchColumn() const { return searchColumn_; }
    QLineEdit* AccountSearchText() const { return searchText_; }
    QComboBox* LoanSearchBy() const { return searchBy_; }
    QComboBox* LoanComparison() const { return comparison_; }
    QLineEdit* LoanSearchText() const { return loanSearchText_; }
    QPushButton* SearchButton() const { return searchButton_; }
    QPushButton* ContinueButton() const { return continueButton_; }
    QLabel* SearchStatus() const { return searchStatus_; }
    DbNavigator* AccountNavigator() const { return accountNav_; }
    DbNavigator* LoanNavigator() const { return loanNav_; }
    DbNavigator* ListNavigator() const { return listNav_; }
    QRadioButton* UserInputChoice() const { return userInput_; }
    // The account page's fields in the order of AccountFields(), the loan page's property
    // fields in the order of LoanPropertyFields().
    const std::vector<EntryField>& AccountFields() const { return accountFields_; }
    const std::vector<EntryField>& LoanFields() const { return loanFields_; }
    // The loan page's figures: number, amount, periods, rate, payment.
    QLineEdit* LoanFigure(int index) const {
        return loanFigures_.at(static_cast<std::size_t>(index));
    }
    QLabel* LoanHeading() const { return loanHeading_; }
    // The buttons by their captions: "&Loans", "&Accounts", "New Acct", "New Loan",
    // "Link Additional Loan", "Remove Linked Loan", "Link Loan", "Don't Link", the commit
    // button ("&Save" / "&Get"), "Cancel", Help.
    QPushButton* Button(const char* name) const;

    // Shows everything as the buffer has it.
    void Refresh();
    // "Cancel", Esc: a change typed into a page is not dropped unasked ("Save changes ").
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildAccountPage();
    QWidget* BuildLoanPage();
    QWidget* BuildLoanListPage();
    QWidget* BuildButtons();
    QPushButton* AddButton(QLayout* row, const char* name, std::string_view caption,
                           std::string_view hint, const std::function<void()>& action);
    void Act(const std::function<void()>& action);
    void Commit();

    void ShowAccountPage();
    void ShowLoanPage();
    void ShowLoanListPage();
    void ShowButtons();
    void Select(QTableView* grid, std::optional<std::size_t> row);
    void OnAccountNavigator(DbNavigator::Button button);
    void OnLoanNavigator(DbNavigator::Button button);
    void OnListNavigator(DbNavigator::Button button);
    void OnAccountEdited();
    void OnLoanEdited();
    void ResetLoanSearch();
    void SearchLoans();

    UiContext& ui_;
    amortization::database::TcbAmortDB& buffer_;
    bool refreshing_ = false;
    QStackedWidget* pages_ = nullptr;

    QComboBox* searchColumn_ = nullptr;
    QLineEdit* searchText_ = nullptr;
    QTableView* accountGrid_ = nullptr;
    RowsModel* accountModel_ = nullptr;
    DbNavigator* accountNav_ = nullptr;
    QRadioButton* autoGenerate_ = nullptr;
    QRadioButton* userInput_ = nullptr;
    std::vector<EntryField> accountFields_;

    QLabel* loanHeading_ = nullptr;
    QTableView* linkGrid_ = nullptr;
    RowsModel* linkModel_ = nullptr;
    DbNavigator* loanNav_ = nullptr;
    std::vector<QLineEdit*> loanFigures_;
    std::vector<EntryField> loanFields_;

    QComboBox* searchBy_ = nullptr;
    QComboBox* comparison_ = nullptr;
    QLineEdit* loanSearchText_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* continueButton_ = nullptr;
    QLabel* searchStatus_ = nullptr;
    QTableView* loanGrid_ = nullptr;
    RowsModel* loanModel_ = nullptr;
    DbNavigator* listNav_ = nullptr;
};

// Opens the schedule database at `location` and runs the window modally on the request; true
// when it closed with Save or Get done. A database that cannot be opened (tables that cannot
// be read, a server that cannot be reached) fails with its message before the window shows.
bool RunAmortDatabase(UiContext& ui, const amortization::database::DatabaseLocation& location,
                      amortization::database::AmortDbRequest request, QWidget* parent);

} // namespace quarvex::ui
