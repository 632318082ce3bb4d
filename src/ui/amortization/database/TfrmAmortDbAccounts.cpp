// The "Account Info" page of the database window.
#include "ui/amortization/database/TfrmAmortDb.h"

#include "amortization/database/AccountList.h"
#include "ui/amortization/database/RowsModel.h"
#include "ui/platform/QtText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace texts = amortization::database::texts;
namespace database = amortization::database;
using database::RecordState;
using NavButton = DbNavigator::Button;

namespace {

// The account page's fields by their place in AccountFields().
enum AccountFieldIndex : std::size_t {
    kAccountNo,
    kFirstName,
    kMI,
    kLastName,
    kBusiness,
    kAddress1,
    kAddress2,
    kCity,
    kState,
    kZip,
    kCountry,
    kPhone1,
    kPhone2,
    kExt,
    kSSNumber,
    kComment,
};

} // namespace

QWidget* TfrmAmortDb::BuildAccountPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pgAccountInfo"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);

    auto* search = new QHBoxLayout;
    auto* searchLabel = new QLabel(ToQString(texts::kSearchByPrompt), page);
    searchColumn_ = new QComboBox(page);
    searchColumn_->setObjectName(QStringLiteral("cbxSearchBy"));
    for (const std::string_view name : database::kAccountSearchList) {
        searchColumn_->addItem(ToQString(name));
    }
    searchColumn_->setCurrentIndex(static_cast<int>(database::kDefaultAccountOrder));
    searchText_ = new QLineEdit(page);
    searchText_->setObjectName(QStringLiteral("oedSearch"));
    searchText_->setMaxLength(static_cast<int>(texts::kSearchTextLength));
    search->addWidget(searchLabel);
    search->addWidget(searchColumn_);
    search->addWidget(searchText_, 1);
    column->addLayout(search);
    connect(searchColumn_, &QComboBox::activated, this, [this](int index) {
        Act([this, index] {
            buffer_.SetSearchColumn(static_cast<database::AccountColumn>(index));
            searchText_->clear();
            accountModel_->Reset();
        });
    });
    connect(searchText_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Act([this, text] { buffer_.SearchAccounts(text.toStdString()); });
    });

    accountGrid_ = MakeRecordGrid("grdAccounts", page);
    accountModel_ = new RowsModel(
        Headings(texts::kAccountColumns), [this] { return buffer_.AccountRows().Count(); },
        [this](std::size_t row, int column) -> QString {
            const database::TAccountRec& account = buffer_.AccountRows().At(row);
            const std::string* const cells[] = {&account.AccountNo, &account.LastName,
                                                &account.FirstName, &account.City,
                                                &account.State,     &account.SSNumber};
            return column >= 0 && column < 6 ? ToQString(*cells[column]) : QString();
        },
        {}, this);
    accountGrid_->setModel(accountModel_);
    accountGrid_->setMinimumHeight(accountGrid_->verticalHeader()->defaultSectionSize() * 7);
    for (const auto& [column, width] : {std::pair{0, 110}, {1, 140}, {2, 120}, {3, 120}, {4, 50}}) {
        accountGrid_->setColumnWidth(column, width);
    }
    connect(accountGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!refreshing_ && current.isValid()) {
                    Act([this, current] {
                        buffer_.SelectAccountRow(static_cast<std::size_t>(current.row()));
                    });
                }
            });
    column->addWidget(accountGrid_, 1);

    accountNav_ = new DbNavigator(texts::kAccountNavigatorHints, page);
    accountNav_->setObjectName(QStringLiteral("navAccounts"));
    connect(accountNav_, &DbNavigator::Clicked, this,
            [this](NavButton button) { OnAccountNavigator(button); });
    column->addWidget(accountNav_);

    auto* numbering = new QGroupBox(ToQString(texts::kAccountNoGroup), page);
    numbering->setObjectName(QStringLiteral("gbxAccountNo"));
    auto* choices = new QHBoxLayout(numbering);
    autoGenerate_ = new QRadioButton(ToQString(texts::kAutoGenerate), numbering);
    autoGenerate_->setObjectName(QStringLiteral("rbAutoGenerate"));
    userInput_ = new QRadioButton(ToQString(texts::kUserInput), numbering);
    userInput_->setObjectName(QStringLiteral("rbUserInput"));
    autoGenerate_->setChecked(true);
    choices->addWidget(autoGenerate_);
    choices->addWidget(userInput_);
    choices->addStretch();
    connect(userInput_, &QRadioButton::toggled, this,
            [this](bool on) { Act([this, on] { buffer_.SetUserInputAccountNo(on); }); });

    accountFields_ =
        MakeEntryFields(database::AccountFields(), page, [this] { OnAccountEdited(); });
    auto* grid = new QGridLayout;
    const auto& f = accountFields_;
    PlaceEntryField(grid, f[kAccountNo], 0, 0);
    grid->addWidget(numbering, 0, 2, 1, 4);
    PlaceEntryField(grid, f[kFirstName], 1, 0);
    PlaceEntryField(grid, f[kMI], 1, 2);
    PlaceEntryField(grid, f[kLastName], 1, 4);
    PlaceEntryField(grid, f[kBusiness], 2, 0, 5);
    PlaceEntryField(grid, f[kAddress1], 3, 0, 5);
    PlaceEntryField(grid, f[kAddress2], 4, 0, 5);
    PlaceEntryField(grid, f[kCity], 5, 0);
    PlaceEntryField(grid, f[kState], 5, 2);
    PlaceEntryField(grid, f[kZip], 5, 4);
    PlaceEntryField(grid, f[kCountry], 6, 0);
    PlaceEntryField(grid, f[kSSNumber], 6, 4);
    PlaceEntryField(grid, f[kPhone1], 7, 0);
    PlaceEntryField(grid, f[kPhone2], 7, 2);
    PlaceEntryField(grid, f[kExt], 7, 4);
    PlaceEntryField(grid, f[kComment], 8, 0, 5);
    // The short fields keep to their few characters.
    const int character = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    f[kMI].edit->setMaximumWidth(character * 2 + 12);
    f[kState].edit->setMaximumWidth(character * 3 + 12);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(5, 2);
    column->addLayout(grid);
    return page;
}

void TfrmAmortDb::OnAccountEdited() {
    if (refreshing_) {
        return;
    }
    Act([this] {
        buffer_.EditAccount(
            ReadRecord(database::AccountFields(), accountFields_, buffer_.AccountShown()));
    });
}

void TfrmAmortDb::OnAccountNavigator(NavButton button) {
    NavigatorActions actions;
    actions.move = [this](database::Move move) {
        buffer_.MoveAccount(move);
    };
    actions.insert = [this] {
        buffer_.InsertAccount();
    };
    actions.remove = [this] {
        buffer_.DeleteAccount();
    };
    actions.edit = [this] {
        if (buffer_.CurrentAccount() && buffer_.AccountState() == RecordState::Browse) {
            buffer_.EditAccount(buffer_.AccountShown());
        }
        accountFields_[kFirstName].edit->setFocus();
    };
    actions.post = [this] {
        buffer_.PostAccount();
    };
    actions.cancel = [this] {
        buffer_.CancelAccount();
    };
    actions.refresh = [this] {
        buffer_.RefreshData();
        accountModel_->Reset();
    };
    Act([&actions, button] { Perform(actions, button); });
}

void TfrmAmortDb::ShowAccountPage() {
    if (accountModel_->rowCount() != static_cast<int>(buffer_.AccountRows().Count())) {
        accountModel_->Reset();
    } else {
        // The rows may show other values (an account posted): the grid reads them again.
        accountGrid_->viewport()->update();
    }
    Select(accountGrid_, buffer_.CurrentAccountRow());
    searchColumn_->setCurrentIndex(static_cast<int>(buffer_.SearchColumn()));
    ShowRecord(database::AccountFields(), accountFields_, buffer_.AccountShown());
    const RecordState state = buffer_.AccountState();
    const bool account = buffer_.CurrentAccount().has_value();
    const bool editing = state != RecordState::Browse;
    // A number is typed only for a new account, under "User Input".
    const bool numberTyped =
        buffer_.UserInputAccountNo() && (state == RecordState::Insert || (!account && !editing));
    accountFields_[kAccountNo].edit->setReadOnly(!numberTyped);
    userInput_->setChecked(buffer_.UserInputAccountNo());
    autoGenerate_->setChecked(!buffer_.UserInputAccountNo());
    accountNav_->SetEnabled(NavButton::Post, editing);
    accountNav_->SetEnabled(NavButton::Cancel, editing);
    accountNav_->SetEnabled(NavButton::Delete, account || state == RecordState::Insert);
    accountNav_->SetEnabled(NavButton::Edit, account && !editing);
    for (const NavButton move :
         {NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last}) {
        accountNav_->SetEnabled(move, account);
    }
}

} // namespace quarvex::ui
