#include "ui/dialogs/ScheduleDatabaseBox.h"

#include "amortization/database/postgres/ServerCheck.h"
#include "platform/postgres/ConnectionString.h"
#include "platform/postgres/PgErrors.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include <memory>

namespace quarvex::ui {

ScheduleDatabaseBox::ScheduleDatabaseBox(QWidget* parent)
    : QGroupBox(tr("Schedule database"), parent) {
    setObjectName(QStringLiteral("gbxScheduleDatabase"));
    folderChoice_ = new QRadioButton(tr("The data &folder"), this);
    folderChoice_->setObjectName(QStringLiteral("rbDataFolder"));
    serverChoice_ = new QRadioButton(tr("A PostgreSQ&L server:"), this);
    serverChoice_->setObjectName(QStringLiteral("rbServer"));
    server_ = new QLineEdit(this);
    server_->setObjectName(QStringLiteral("oedServer"));
    server_->setPlaceholderText(QStringLiteral("host=db.office.lan dbname=quarvex user=ann"));
    server_->setToolTip(
        tr("A libpq connection string or URI, such as\n"
           "host=db.office.lan dbname=quarvex user=ann or\n"
           "postgresql://ann@db.office.lan/quarvex\n"
           "Its password goes in ~/.pgpass, a service file or PGPASSWORD, never here."));
    test_ = new QPushButton(tr("&Test connection"), this);
    test_->setObjectName(QStringLiteral("btnTestConnection"));
    test_->setAutoDefault(false);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lConnectionStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new QGridLayout(this);
    // The connection string gets a line of its own: it is often longer than a field.
    grid->addWidget(folderChoice_, 0, 0, 1, 2);
    grid->addWidget(serverChoice_, 1, 0, 1, 2);
    grid->addWidget(server_, 2, 0);
    grid->addWidget(test_, 2, 1);
    grid->addWidget(status_, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    connect(folderChoice_, &QRadioButton::toggled, this, [this] { ShowChoice(); });
    connect(server_, &QLineEdit::textEdited, this, [this] {
        serverChoice_->setChecked(true);
        status_->clear();
    });
    connect(test_, &QPushButton::clicked, this, &ScheduleDatabaseBox::TestConnection);
    Show({});
}

ScheduleDatabaseBox::~ScheduleDatabaseBox() = default;

void ScheduleDatabaseBox::Show(const std::string& database) {
    if (!database.empty()) {
        server_->setText(ToQString(database));
    }
    (database.empty() ? folderChoice_ : serverChoice_)->setChecked(true);
    status_->clear();
    ShowChoice();
}

void ScheduleDatabaseBox::ShowChoice() {
    const bool server = serverChoice_->isChecked();
    server_->setEnabled(server);
    test_->setEnabled(server && !testing_);
}

std::optional<std::string> ScheduleDatabaseBox::Chosen(std::string& fault) const {
    if (!serverChoice_->isChecked()) {
        return std::string();
    }
    const std::string text = ToStdString(server_->text().trimmed());
    if (text.empty()) {
        fault = "Give the PostgreSQL server's connection string, or choose the data folder.";
        return std::nullopt;
    }
    try {
        postgres::CheckConnectionString(text);
    } catch (const postgres::EConnectionString& error) {
        fault = error.Message();
        return std::nullopt;
    }
    return text;
}

void ScheduleDatabaseBox::TestConnection() {
    std::string fault;
    const std::optional<std::string> chosen = Chosen(fault);
    if (!chosen || chosen->empty()) {
        status_->setText(ToQString(fault));
        return;
    }
    testing_ = true;
    ShowChoice();
    status_->setText(tr("Connecting..."));
    // The answer lives beyond this box: the test may outlast the dialog.
    auto answer = std::make_shared<amortization::database::server::ServerCheck>();
    QThread* worker = QThread::create([answer, server = *chosen] {
        *answer = amortization::database::server::CheckServer(server);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, answer] {
        testing_ = false;
        status_->setText(ToQString(answer->text));
        ShowChoice();
        emit TestDone();
    });
    worker->start();
}

} // namespace quarvex::ui
