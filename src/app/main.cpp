// The desktop program.
#include "app/Measurement.h"
#include "app/Program.h"
#include "app/ProgramIdentity.h"
#include "app/ProgramOptions.h"
#include "framework/buffer/ErrorText.h"
#include "ui/shell/GuardedApplication.h"

#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

using namespace quarvex;
using app::ProgramOptions;
using SteadyClock = std::chrono::steady_clock;

// Prints one line such as "startup_ms 812.3" and flushes at once, so a reader on a pipe gets the
// number before the program ends.
void Report(const char* what, double value) {
    std::printf("%s %.1f\n", what, value);
    std::fflush(stdout);
}

// The benchmark's baseline: an empty window of the main window's size, nothing else.
int RunBareWindow(SteadyClock::time_point started) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quarvex!"));
    window.resize(545, 502);
    // Measures from main's first line to the window being on screen, then ends the event loop so
    // exec returns.
    app::WhenOnScreen(window, [&] {
        Report("startup_ms", app::MillisecondsSince(started));
        window.close();
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}

int RunProgram(const ProgramOptions& options, SteadyClock::time_point started) {
    app::Program program;
    app::StartHooks hooks;
    if (options.mode != ProgramOptions::Mode::Normal) {
        // The measurements run unattended: the indexing dialog closes itself and no tip
        // waits for an answer.
        hooks.tipOfTheDay = false;
        hooks.indexingDone = [](QDialog&) {
        };
    }
    program.Start(hooks);
    ui::MainWindow& window = program.Window();
    switch (options.mode) {
    case ProgramOptions::Mode::MeasureStartup:
        // Reports the time until the fully started main window is on screen, then closes it.
        app::WhenOnScreen(window, [&] {
            Report("startup_ms", app::MillisecondsSince(started));
            window.close();
        });
        break;
    case ProgramOptions::Mode::MeasureMemory:
        app::WhenOnScreen(window, [&] {
            // Opens two Loan calculators, then waits 300 ms on the window's timer before reading
            // the resident size, so the reading includes what those launches allocated.
            window.Launch("loan");
            window.Launch("loan");
            QTimer::singleShot(300, &window, [&] {
                Report("rss_kb", static_cast<double>(app::ResidentKilobytes()));
                window.close();
            });
        });
        break;
    case ProgramOptions::Mode::Normal:
    case ProgramOptions::Mode::BareWindow:
        break;
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // The clock starts before the application object is built, so startup_ms includes Qt's own
    // setup.
    const SteadyClock::time_point started = SteadyClock::now();
    ui::GuardedApplication application(argc, argv);
    app::NameTheApplication();

    const ProgramOptions options = app::ParseProgramOptions(QApplication::arguments());
    // Bad arguments exit with status 2, apart from the 1 of a failed start, before any window
    // exists.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    // The bare window skips Program entirely, so it runs outside the try below.
    if (options.mode == ProgramOptions::Mode::BareWindow) {
        return RunBareWindow(started);
    }
    try {
        // Only std::exception and its subclasses reach the error dialog. Anything else leaves main
        // uncaught.
        return RunProgram(options, started);
    } catch (const std::exception& error) {
        // The program cannot start (no settings file can be found or written): say why.
        ui::ShowUnexpectedError(QString::fromStdString(framework::ErrorText(error)));
        return 1;
    }
}
