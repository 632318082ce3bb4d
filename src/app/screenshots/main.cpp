// The screenshot tool: starts the desktop program as a user would and saves pictures of its
// windows, its dialogs and its printouts into FOLDER (scripts/screenshot runs it on a
// virtual screen).
//   quarvex-screenshots FOLDER
#include "app/Program.h"
#include "app/ProgramIdentity.h"
#include "app/screenshots/Screenshots.h"
#include "framework/buffer/ErrorText.h"
#include "ui/shell/GuardedApplication.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace quarvex;
    ui::GuardedApplication application(argc, argv);
    app::NameTheApplication();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2 || arguments[1].isEmpty()) {
        std::fprintf(stderr, "usage: quarvex-screenshots FOLDER\n");
        return 2;
    }
    const QString folder = arguments[1];
    try {
        QDir().mkpath(folder);
        app::PicturePrinting pictures(folder);
        app::Program program(&pictures);
        // The tool runs unattended: the indexing dialog closes itself once its picture is
        // taken, and no tip waits for an answer.
        app::StartHooks hooks;
        hooks.tipOfTheDay = false;
        hooks.indexingDone = [&folder](QDialog& dialog) {
            app::SaveIndexingPicture(dialog, folder);
        };
        program.Start(hooks);
        return app::TakeScreenshots(program, pictures, folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarvex-screenshots: %s\n", framework::ErrorText(error).c_str());
        return 1;
    }
}
