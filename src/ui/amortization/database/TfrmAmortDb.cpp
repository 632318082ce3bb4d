#include "ui/amortization/database/TfrmAmortDb.h"

#include "platform/Help.h"
#include "ui/amortization/database/RowsModel.h"
#include "ui/framework/GuardedCall.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"
#include "ui/platform/UiContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

// The window, its buttons below the pages and what they do. (The pages: TfrmAmortDbAccounts.cpp
// and TfrmAmortDbLoans.cpp.)
namespace quarvex::ui {

namespace texts = amortization::database::texts;
using amortization::database::AmortDbPage;

TfrmAmortDb::TfrmAmortDb(UiContext& ui, amortization::database::TcbAmortDB& buffer, QWidget* parent)
    : QDialog(parent), ui_(ui), buffer_(buffer) {
    setObjectName(QStringLiteral("frmAmortDb"));
    setWindowTitle(ToQString(buffer_.Caption()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    pages_ = new QStackedWidget(this);
    pages_->addWidget(BuildAccountPage());
    pages_->addWidget(BuildLoanPage());
    pages_->addWidget(BuildLoanListPage());
    auto* column = new QVBoxLayout(this);
    column->addWidget(pages_, 1);
    column->addWidget(BuildButtons());
    Refresh();
}

QPushButton* TfrmAmortDb::AddButton(QLayout* row, const char* name, std::string_view caption,
                                    std::string_view hint, const std::function<void()>& action) {
    auto* button = new QPushButton(ToQString(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(ToQString(hint));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action] { Act(action); });
    row->addWidget(button);
    return button;
}

QWidget* TfrmAmortDb::BuildButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    AddButton(row, "btnLoans", texts::kLoansButton, texts::kLoansHint,
              [this] { buffer_.GoToPage(AmortDbPage::LoanInfo); });
    AddButton(row, "btnAccounts", texts::kAccountsButton, texts::kAccountsHint,
              [this] { buffer_.GoToPage(AmortDbPage::AccountInfo); });
    AddButton(row, "btnNewAcct", texts::kNewAccountButton, texts::kNewAccountHint,
              [this] { buffer_.NewAccount(); });
    AddButton(row, "btnNewLoan", texts::kNewLoanButton, texts::kNewLoanHint,
              [this] { buffer_.NewLoan(); });
    AddButton(row, "btnLinkLoan", texts::kLinkLoanButton, texts::kLinkLoanHint,
              [this] { buffer_.LinkSelectedLoan(); });
    AddButton(row, "btnDontLink", texts::kDontLinkButton, texts::kDontLinkHint,
              [this] { buffer_.DontLink(); });
    row->addStretch();
    QPushButton* commit = AddButton(row, "btnCommit", buffer_.CommitCaption(), buffer_.CommitHint(),
                                    [this] { Commit(); });
    commit->setDefault(true);
    AddButton(row, "btnCancel", texts::kCancelButton, buffer_.CancelHint(), [this] { reject(); });
    AddButton(row, "btnHelp", "Help", texts::kHelpHint,
              [this] { ui_.help.ShowContext(texts::kHelpContext); });
    return bar;
}

QPushButton* TfrmAmortDb::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TfrmAmortDb::Act(const std::function<void()>& action) {
    const MessageOwner owner(this);
    RunGuarded(ui_.buffers.messages, action);
    Refresh();
}

void TfrmAmortDb::Commit() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool done = false;
    try {
        done = buffer_.Commit();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (done) {
        accept();
    }
}

void TfrmAmortDb::reject() {
    // A change typed into a page is not dropped unasked.
    bool settled = false;
    Act([this, &settled] { settled = buffer_.SettlePending(); });
    if (settled) {
        QDialog::reject();
    }
}

void TfrmAmortDb::closeEvent(QCloseEvent* event) {
    bool settled = false;
    Act([this, &settled] { settled = buffer_.SettlePending(); });
    if (settled) {
        event->accept();
        QDialog::reject();
    } else {
        event->ignore();
    }
}

void TfrmAmortDb::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ui_.help.ShowContext(texts::kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAmortDb::Select(QTableView* grid, std::optional<std::size_t> row) {
    QItemSelectionModel* selection = grid->selectionModel();
    if (!row) {
        selection->clearSelection();
        selection->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = grid->model()->index(static_cast<int>(*row), 0);
    if (selection->currentIndex().row() != index.row() || !selection->isRowSelected(index.row())) {
        selection->setCurrentIndex(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    grid->scrollTo(index);
}

void TfrmAmortDb::Refresh() {
    if (refreshing_) {
        return;
    }
    refreshing_ = true;
    pages_->setCurrentIndex(static_cast<int>(buffer_.Page()));
    ShowAccountPage();
    ShowLoanPage();
    ShowLoanListPage();
    ShowButtons();
    refreshing_ = false;
}

void TfrmAmortDb::ShowButtons() {
    const AmortDbPage page = buffer_.Page();
    const bool accounts = page == AmortDbPage::AccountInfo;
    const bool loans = page == AmortDbPage::LoanInfo;
    const bool list = page == AmortDbPage::LoanList;
    Button("btnLoans")->setVisible(accounts);
    Button("btnAccounts")->setVisible(loans);
    Button("btnNewAcct")->setVisible(accounts);
    Button("btnNewAcct")->setEnabled(buffer_.CanCreate());
    Button("btnNewLoan")->setVisible(loans);
    Button("btnNewLoan")->setEnabled(buffer_.CanCreate() && buffer_.CurrentAccount().has_value());
    Button("btnLinkLoan")->setVisible(list);
    Button("btnLinkLoan")->setEnabled(buffer_.CurrentLoanListRow().has_value());
    Button("btnDontLink")->setVisible(list);
    Button("btnCommit")->setEnabled(buffer_.CanCommit());
    Button("btnCancel")->setEnabled(!list);
}

bool RunAmortDatabase(UiContext& ui, const amortization::database::DatabaseLocation& location,
                      amortization::database::AmortDbRequest request, QWidget* parent) {
    std::unique_ptr<amortization::database::ScheduleDatabase> database;
    {
        // Connecting to a server may take its time (at most the connect timeout).
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            database = amortization::database::OpenScheduleDatabase(location);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    }
    amortization::database::TcbAmortDB buffer(*database, request, ui.buffers.messages);
    {
        const MessageOwner owner(parent);
        RunGuarded(ui.buffers.messages, [&buffer] { buffer.Open(); });
    }
    TfrmAmortDb window(ui, buffer, parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace quarvex::ui
