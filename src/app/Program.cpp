#include "app/Program.h"

#include "amortization/database/TableIndexing.h"
#include "framework/settings/DisplayLists.h"
#include "framework/store/StorePaths.h"
#include "ui/shell/IndexingDialog.h"
#include "ui/windows/AllWindows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace quarvex::app {

namespace {

std::filesystem::path CurrentDirectory() {
    std::error_code error;
    auto directory = std::filesystem::current_path(error);
    return error ? std::filesystem::path("/") : directory;
}

int ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size().width() : shell::kMinimumScreenWidth;
}

} // namespace

Program::Program(Printing* printing)
    : environment_(framework::ProcessEnvironment()),
      masks_(masks::TMasks::FromEnvironment(masks::ProcessEnvironment())),
      conventions_(masks::ConventionsForCountry(masks_.CountryCode)),
      store_(framework::SettingsFilePath(environment_)),
      help_(ui::QtHelp::ForProgram(environment_)),
      context_{
          store_, messages_,    clipboard_,          printing != nullptr ? *printing : printing_,
          clock_, conventions_, options_.reportFont, values_},
      ui_{context_, *help_, fileDialogs_, options_.window, masks_, &values_} {}

Program::~Program() {
    // The windows go before the services and values they use.
    window_.reset();
}

void Program::Start(const StartHooks& hooks) {
    state_ = shell::StartApplication(shell::StartUpInputs{store_, values_, clock_, environment_,
                                                          CurrentDirectory(), masks_.DateMask});
    // The services and the windows see these very objects, so they are filled in place.
    options_ = state_.options;
    ShowStartNotices();
    IndexDatabaseIfDue(hooks);
    framework::DisplayLists::Standard();
    ui::RegisterAllWindows();

    window_ = std::make_unique<ui::MainWindow>(ui::ShellContext{ui_, values_, options_});
    messages_.SetParent(window_.get());
    fileDialogs_.SetParent(window_.get());
    printing_.SetParent(window_.get());
    QObject::connect(window_.get(), &ui::MainWindow::ShutDownDone, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window_->show();
    if (hooks.tipOfTheDay) {
        // The tip shows over the main window once it is on the screen and active.
        ui::MainWindow* window = window_.get();
        QTimer::singleShot(0, window, [window] { window->OfferStartupTip(); });
    }
}

void Program::ShowStartNotices() {
    if (const auto notice = store_.TakeRecoveryNotice()) {
        messages_.Show(*notice, MessageIcon::Warning, MessageButtons::Ok);
    }
    if (shell::ShowsResolutionNotice(ScreenWidth(), state_.runTimesBefore)) {
        messages_.Show(shell::ResolutionNoticeText(), MessageIcon::Information, MessageButtons::Ok);
    }
}

void Program::IndexDatabaseIfDue(const StartHooks& hooks) {
    if (!values_.ScheduleDatabase().empty()) {
        // A server keeps its own indexes, and the data folder is not touched while a server
        // is the schedule database.
        options_.reindexDatabase = false;
        return;
    }
    const shell::DatabaseStart start = shell::DatabaseStartFor(
        state_, amortization::database::HoldsAmortTables(values_.DataPath()));
    if (start == shell::DatabaseStart::CreateQuietly) {
        ui::CreateDatabaseTables(values_.DataPath(), messages_);
    }
    if (start != shell::DatabaseStart::Index) {
        options_.reindexDatabase = false;
        return;
    }
    // The first start makes the database's index tags; "Reindex Database..." left checked
    // packs its tables. The request is already stored as cleared, so a failed run is not
    // repeated at the next start.
    ui::TfrmIndex dialog(messages_);
    dialog.SetDataFolder(values_.DataPath());
    dialog.SetReindexRequested(state_.options.reindexDatabase);
    if (hooks.indexingDone) {
        QObject::connect(&dialog, &ui::TfrmIndex::WorkFinished, &dialog, [&dialog, &hooks] {
            hooks.indexingDone(dialog);
            dialog.accept();
        });
    }
    dialog.exec();
    options_.reindexDatabase = false;
}

} // namespace quarvex::app
