// The "Loan Info" page (the loans of the account) and the "Loan List" page (every loan) of
// the database window.
#include "ui/amortization/database/TfrmAmortDb.h"

#include "amortization/database/LoanSearch.h"
#include "ui/amortization/database/CellText.h"
#include "ui/amortization/database/RowsModel.h"
#include "ui/platform/QtText.h"
#include "ui/platform/UiContext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvex::ui {

namespace texts = amortization::database::texts;
namespace database = amortization::database;
using database::RecordState;
using NavButton = DbNavigator::Button;

namespace {

// The figure columns of both loan grids: amount, the two dates, periods, rate, payment.
const std::vector<int> kFigureColumns = {1, 2, 3, 4, 5, 6};

// A loan's cell as both grids show it; `column` as kLinkColumns numbers them.
QString LoanCell(int column, const std::string& loanNo, double amount, dates::DayNumber originated,
                 dates::DayNumber firstPayment, std::int64_t periods, double rate, double payment,
                 const masks::NumberConventions& conventions) {
    switch (column) {
    case 0:
        return ToQString(loanNo);
    case 1:
        return cell_text::Money(amount, conventions);
    case 2:
        return cell_text::Date(originated);
    case 3:
        return cell_text::Date(firstPayment);
    case 4:
        return cell_text::Count(periods);
    case 5:
        return cell_text::Rate(rate, conventions);
    case 6:
        return cell_text::Money(payment, conventions);
    default:
        return {};
    }
}

void SizeLoanColumns(QTableView* grid) {
    const int widths[] = {70, 110, 85, 85, 60, 65, 95};
    for (int column = 0; column < 7; ++column) {
        grid->setColumnWidth(column, widths[column]);
    }
}

} // namespace

QWidget* TfrmAmortDb::BuildLoanPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pgLoanInfo"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    loanHeading_ = new QLabel(page);
    loanHeading_->setObjectName(QStringLiteral("lAccount"));
    QFont bold = loanHeading_->font();
    bold.setBold(true);
    loanHeading_->setFont(bold);
    column->addWidget(loanHeading_);

    const masks::NumberConventions& conventions = ui_.buffers.conventions;
    linkGrid_ = MakeRecordGrid("grdLoans", page);
    linkModel_ = new RowsModel(
        Headings(texts::kLinkColumns), [this] { return buffer_.Links().size(); },
        [this, &conventions](std::size_t row, int column) -> QString {
            const database::LinkedLoan& link = buffer_.Links().at(row);
            if (column == 7) {
                return ToQString(link.Primary);
            }
            if (!link.LoanFound && column > 0) {
                return {}; // the link's loan record is missing
            }
            return LoanCell(column, link.LoanNo, link.Principal, link.OrigDate, link.FirstPmtDt,
                            link.NumPmts, link.Rate, link.Pmt, conventions);
        },
        kFigureColumns, this);
    linkGrid_->setModel(linkModel_);
    SizeLoanColumns(linkGrid_);
    linkGrid_->setMinimumHeight(linkGrid_->verticalHeader()->defaultSectionSize() * 6);
    connect(linkGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!refreshing_ && current.isValid()) {
                    Act([this, current] {
                        buffer_.SelectLink(static_cast<std::size_t>(current.row()));
                    });
                }
            });
    column->addWidget(linkGrid_, 1);

    auto* commands = new QHBoxLayout;
    loanNav_ = new DbNavigator(texts::kLoanNavigatorHints, page);
    loanNav_->setObjectName(QStringLiteral("navLoans"));
    loanNav_->SetVisible(NavButton::Insert, false); // "New Loan" makes loans
    connect(loanNav_, &DbNavigator::Clicked, this,
            [this](NavButton button) { OnLoanNavigator(button); });
    commands->addWidget(loanNav_);
    commands->addStretch();
    AddButton(commands, "btnLinkAdditional", texts::kLinkAdditionalButton,
              texts::kLinkAdditionalHint, [this] {
                  buffer_.GoToPage(database::AmortDbPage::LoanList);
                  ResetLoanSearch();
              });
    AddButton(commands, "btnRemoveLink", texts::kRemoveLinkButton, texts::kRemoveLinkHint,
              [this] { buffer_.RemoveLinkedLoan(); });
    column->addLayout(commands);

    auto* grid = new QGridLayout;
    const struct {
        std::string_view prompt;
        const char* name;
    } figures[] = {{texts::kLoanNoPrompt, "oedLoanNo"},
                   {texts::kLoanAmountPrompt, "oedLoanAmount"},
                   {texts::kPeriodsPrompt, "oedPeriods"},
                   {texts::kRatePrompt, "oedRate"},
                   {texts::kPaymentPrompt, "oedPayment"}};
    int at = 0;
    for (const auto& figure : figures) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(figure.name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        // Room for the largest amount, 999,999,999.99.
        edit->setMinimumWidth(
            edit->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.99")) + 12);
        auto* label = new QLabel(ToQString(figure.prompt), page);
        label->setBuddy(edit);
        grid->addWidget(label, at / 3, (at % 3) * 2);
        grid->addWidget(edit, at / 3, (at % 3) * 2 + 1);
        loanFigures_.push_back(edit);
        ++at;
    }
    loanFields_ = MakeEntryFields(database::LoanPropertyFields(), page, [this] { OnLoanEdited(); });
    // Collateral, address, block, lot, city, state, zip, country, other collateral.
    const auto& f = loanFields_;
    PlaceEntryField(grid, f[0], 2, 0, 3);
    PlaceEntryField(grid, f[8], 2, 4);
    PlaceEntryField(grid, f[1], 3, 0, 3);
    PlaceEntryField(grid, f[2], 3, 4);
    PlaceEntryField(grid, f[4], 4, 0);
    PlaceEntryField(grid, f[5], 4, 2);
    PlaceEntryField(grid, f[3], 4, 4);
    PlaceEntryField(grid, f[6], 5, 0);
    PlaceEntryField(grid, f[7], 5, 2, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 2);
    column->addLayout(grid);
    return page;
}

QWidget* TfrmAmortDb::BuildLoanListPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pgLoanList"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(ToQString(texts::kSearchByPrompt), page));
    searchBy_ = new QComboBox(page);
    searchBy_->setObjectName(QStringLiteral("cbxLoanSearchBy"));
    for (const std::string_view name : database::kLoanSearchByList) {
        searchBy_->addItem(ToQString(name));
    }
    comparison_ = new QComboBox(page);
    comparison_->setObjectName(QStringLiteral("cbxComparison"));
    for (const std::string_view name : database::kLoanComparisonList) {
        comparison_->addItem(ToQString(name));
    }
    loanSearchText_ = new QLineEdit(page);
    loanSearchText_->setObjectName(QStringLiteral("oedLoanSearch"));
    loanSearchText_->setMaxLength(static_cast<int>(texts::kSearchTextLength));
    search->addWidget(searchBy_);
    search->addWidget(comparison_);
    search->addWidget(loanSearchText_, 1);
    searchButton_ = new QPushButton(ToQString(texts::kSearchButton), page);
    searchButton_->setObjectName(QStringLiteral("btnSearch"));
    searchButton_->setAutoDefault(false);
    continueButton_ = new QPushButton(ToQString(texts::kContinueButton), page);
    continueButton_->setObjectName(QStringLiteral("btnContinue"));
    continueButton_->setAutoDefault(false);
    search->addWidget(searchButton_);
    search->addWidget(continueButton_);
    column->addLayout(search);
    searchStatus_ = new QLabel(page);
    searchStatus_->setObjectName(QStringLiteral("lSearchStatus"));
    connect(searchButton_, &QPushButton::clicked, this, [this] { Act([this] { SearchLoans(); }); });
    connect(continueButton_, &QPushButton::clicked, this, [this] {
        Act([this] {
            const bool found = buffer_.ContinueSearch();
            searchStatus_->setText(found ? QString() : ToQString(texts::kNoLoanFoundText));
        });
    });
    connect(loanSearchText_, &QLineEdit::returnPressed, searchButton_, &QPushButton::click);
    const auto changed = [this] {
        buffer_.SearchFieldsChanged();
        searchStatus_->clear();
        continueButton_->setEnabled(false);
    };
    connect(searchBy_, &QComboBox::currentIndexChanged, this, changed);
    connect(comparison_, &QComboBox::currentIndexChanged, this, changed);
    connect(loanSearchText_, &QLineEdit::textEdited, this, changed);

    const masks::NumberConventions& conventions = ui_.buffers.conventions;
    loanGrid_ = MakeRecordGrid("grdLoanList", page);
    loanModel_ = new RowsModel(
        Headings(texts::kLoanColumns), [this] { return buffer_.LoanRows().Count(); },
        [this, &conventions](std::size_t row, int column) -> QString {
            const database::LoanSummary& loan = buffer_.LoanRows().At(row);
            return LoanCell(column, loan.LoanNo, loan.PV, loan.OrgDate, loan.FirstPmtDate,
                            loan.NumPmts, loan.Rate, loan.Pmt, conventions);
        },
        kFigureColumns, this);
    loanGrid_->setModel(loanModel_);
    SizeLoanColumns(loanGrid_);
    connect(loanGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!refreshing_ && current.isValid()) {
                    Act([this, current] {
                        buffer_.SelectLoanListRow(static_cast<std::size_t>(current.row()));
                    });
                }
            });
    // A double click links the loan, as "Link Loan" does.
    connect(loanGrid_, &QTableView::doubleClicked, this,
            [this] { Act([this] { buffer_.LinkSelectedLoan(); }); });
    column->addWidget(loanGrid_, 1);
    listNav_ = new DbNavigator(texts::kLoanNavigatorHints, page);
    listNav_->setObjectName(QStringLiteral("navLoanList"));
    for (const NavButton hidden : {NavButton::Insert, NavButton::Delete, NavButton::Edit,
                                   NavButton::Post, NavButton::Cancel}) {
        listNav_->SetVisible(hidden, false);
    }
    connect(listNav_, &DbNavigator::Clicked, this,
            [this](NavButton button) { OnListNavigator(button); });
    // What a search found nothing for is said beside the navigator.
    auto* below = new QHBoxLayout;
    below->addWidget(listNav_);
    below->addWidget(searchStatus_, 1);
    column->addLayout(below);
    return page;
}

void TfrmAmortDb::ResetLoanSearch() {
    const QSignalBlocker by(searchBy_);
    const QSignalBlocker comparison(comparison_);
    searchBy_->setCurrentIndex(0);
    comparison_->setCurrentIndex(0);
    loanSearchText_->clear();
    searchStatus_->clear();
    loanModel_->Reset();
}

void TfrmAmortDb::SearchLoans() {
    searchStatus_->clear();
    const bool found =
        buffer_.SearchLoans(static_cast<database::LoanSearchBy>(searchBy_->currentIndex()),
                            static_cast<database::LoanComparison>(comparison_->currentIndex()),
                            loanSearchText_->text().toStdString());
    if (!found && buffer_.CanContinue()) {
        searchStatus_->setText(ToQString(texts::kNoLoanFoundText));
    }
}

void TfrmAmortDb::OnLoanEdited() {
    if (refreshing_) {
        return;
    }
    Act([this] {
        buffer_.EditLoanProperties(
            ReadRecord(database::LoanPropertyFields(), loanFields_, buffer_.LoanPropertiesShown()));
    });
}

void TfrmAmortDb::OnLoanNavigator(NavButton button) {
    NavigatorActions actions;
    actions.move = [this](database::Move move) {
        buffer_.MoveLink(move);
    };
    actions.remove = [this] {
        buffer_.DeleteLoan();
    };
    actions.edit = [this] {
        buffer_.EditLoanProperties(buffer_.LoanPropertiesShown());
        loanFields_.front().edit->setFocus();
    };
    actions.post = [this] {
        buffer_.PostLoan();
    };
    actions.cancel = [this] {
        buffer_.CancelLoan();
    };
    actions.refresh = [this] {
        buffer_.RefreshData();
    };
    Act([&actions, button] { Perform(actions, button); });
}

void TfrmAmortDb::OnListNavigator(NavButton button) {
    NavigatorActions actions;
    actions.move = [this](database::Move move) {
        buffer_.MoveLoanList(move);
    };
    actions.refresh = [this] {
        buffer_.RefreshData();
        loanModel_->Reset();
    };
    Act([&actions, button] { Perform(actions, button); });
}

void TfrmAmortDb::ShowLoanPage() {
    const std::optional<database::TAccountRec> account = buffer_.CurrentAccount();
    loanHeading_->setText(account ? ToQString(account->AccountNo + "   " + account->FirstName +
                                              " " + account->LastName)
                                  : QString());
    linkModel_->Reset();
    Select(linkGrid_, buffer_.CurrentLinkRow());
    const auto row = buffer_.CurrentLinkRow();
    const masks::NumberConventions& conventions = ui_.buffers.conventions;
    const database::LinkedLoan* link = row ? &buffer_.Links().at(*row) : nullptr;
    const bool found = link != nullptr && link->LoanFound;
    loanFigures_[0]->setText(link != nullptr ? ToQString(link->LoanNo) : QString());
    loanFigures_[1]->setText(found ? cell_text::Money(link->Principal, conventions) : QString());
    loanFigures_[2]->setText(found ? cell_text::Count(link->NumPmts) : QString());
    loanFigures_[3]->setText(found ? cell_text::Rate(link->Rate, conventions) : QString());
    loanFigures_[4]->setText(found ? cell_text::Money(link->Pmt, conventions) : QString());
    ShowRecord(database::LoanPropertyFields(), loanFields_, buffer_.LoanPropertiesShown());
    for (const EntryField& field : loanFields_) {
        field.edit->setEnabled(found);
    }
    const bool editing = buffer_.LoanState() != RecordState::Browse;
    loanNav_->SetEnabled(NavButton::Post, editing);
    loanNav_->SetEnabled(NavButton::Cancel, editing);
    loanNav_->SetEnabled(NavButton::Delete, link != nullptr);
    loanNav_->SetEnabled(NavButton::Edit, found && !editing);
    for (const NavButton move :
         {NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last}) {
        loanNav_->SetEnabled(move, !buffer_.Links().empty());
    }
    Button("btnRemoveLink")->setEnabled(link != nullptr);
    Button("btnLinkAdditional")->setEnabled(account.has_value());
}

void TfrmAmortDb::ShowLoanListPage() {
    if (loanModel_->rowCount() != static_cast<int>(buffer_.LoanRows().Count())) {
        loanModel_->Reset();
    }
    Select(loanGrid_, buffer_.CurrentLoanListRow());
    continueButton_->setEnabled(buffer_.CanContinue());
}

} // namespace quarvex::ui
