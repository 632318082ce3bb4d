#pragma once

#include <QGroupBox>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvex::ui {

// "Schedule database" in Preferences: the data folder's tables, or a PostgreSQL server given
// as a connection string or URI (its password kept by libpq: ~/.pgpass, a service file or
// PGPASSWORD), with "Test connection", which connects in the background (at most the
// connect timeout) and says what it found beneath.
class ScheduleDatabaseBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ScheduleDatabaseBox(QWidget* parent = nullptr);
    ~ScheduleDatabaseBox() override;

    // Shows a choice: empty for the data folder, else the server's connection string.
    void Show(const std::string& database);
    // The choice as shown, checked: nullopt and `fault` set when a server is chosen without
    // a usable connection string (none, one libpq cannot read, one holding a password).
    std::optional<std::string> Chosen(std::string& fault) const;

    void TestConnection();
    bool Testing() const { return testing_; }
    QLabel* Status() const { return status_; }
    QLineEdit* ServerField() const { return server_; }
    QRadioButton* ServerChoice() const { return serverChoice_; }
    QRadioButton* FolderChoice() const { return folderChoice_; }

signals:
    // The test's answer has been shown.
    void TestDone();

private:
    void ShowChoice();

    QRadioButton* folderChoice_ = nullptr;
    QRadioButton* serverChoice_ = nullptr;
    QLineEdit* server_ = nullptr;
    QPushButton* test_ = nullptr;
    QLabel* status_ = nullptr;
    bool testing_ = false;
};

} // namespace quarvex::ui
