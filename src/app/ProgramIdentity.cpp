#include "app/ProgramIdentity.h"

#include "ui/shell/AppIcon.h"

#include <QApplication>

namespace quarvex::app {

void NameTheApplication() {
    QApplication::setApplicationName(QStringLiteral("Quarvex!"));
    QApplication::setOrganizationName(QStringLiteral("Kelvarn Software"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quarvex"));
    QApplication::setWindowIcon(ui::ProgramIcon());
    // The program ends when its main window closes, whatever else (help) is still open.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace quarvex::app
