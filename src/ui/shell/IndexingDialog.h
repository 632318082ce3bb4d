#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quarvex {
class Messages;
}

namespace quarvex::ui {

// The tables of the schedule database made in a folder that has none, with their tags, and no
// dialog; a failure (a folder that cannot be written) is shown in a message box.
void CreateDatabaseTables(const std::filesystem::path& folder, Messages& messages);

// The "Indexing..." dialog of the program's start: the index tags of the schedule database
// made afresh (the first start), or its tables packed ("Reindex Database..." left checked),
// with one bar over the whole work. The work runs beside the window, which stays responsive
// and repaints at every report; it cannot be closed before the work is over. Then the status
// reads "Done...Click on the below door to close." and "Close" closes it. A failure (another
// program holding the tables, a file that cannot be written) is shown in a message box and
// "Close" is offered at once.
class TfrmIndex : public QDialog {
    Q_OBJECT
public:
    TfrmIndex(Messages& messages, QWidget* parent = nullptr);
    ~TfrmIndex() override;

    // The folder of the tables (empty: the current folder) and the mode: packing when true,
    // tags made afresh when false. Set before the window shows.
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    void SetReindexRequested(bool pack) { reindexRequested_ = pack; }

    QProgressBar* ProgressBar() const { return progress_; }
    QLabel* Status() const { return status_; }
    QPushButton* CloseButton() const { return close_; }
    bool Working() const { return working_; }
    bool Finished() const { return finished_; }
    // The error that ended the work; nothing after a success.
    const std::optional<std::string>& Failure() const { return failure_; }

signals:
    // The work is over, done or failed.
    void WorkFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Start();
    void ShowProgress(int shown, const QString& status);
    void Finish(std::optional<std::string> failure);

    Messages& messages_;
    std::filesystem::path dataFolder_;
    bool reindexRequested_ = false;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* close_ = nullptr;
    std::thread work_;
    bool started_ = false;
    bool working_ = false;
    bool finished_ = false;
    std::optional<std::string> failure_;
};

} // namespace quarvex::ui
