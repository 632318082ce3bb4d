#include "ui/shell/AboutSystem.h"

#include "shell/AboutFacts.h"
#include "ui/platform/QtText.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <cstdlib>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace quarvex::ui {

namespace {

QString UserName() {
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_name != nullptr) {
        return ToQString(shell::UserNameFromGecos(entry->pw_gecos != nullptr ? entry->pw_gecos : "",
                                                  entry->pw_name));
    }
    if (const char* login = std::getenv("USER"); login != nullptr && *login != 0) {
        return QString::fromLocal8Bit(login);
    }
    return QStringLiteral("Unknown");
}

QString FreeMemory(const masks::NumberConventions& conventions) {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = meminfo.readAll();
    const auto facts = shell::ParseMemInfo(std::string_view(text.constData(), text.size()));
    return facts ? ToQString(
                       shell::FreeMemoryText(facts->availableBytes, facts->totalBytes, conventions))
                 : QString();
}

QString FreeDisk() {
    struct statvfs disk {};
    if (::statvfs(".", &disk) != 0) {
        return {};
    }
    return ToQString(
        shell::FreeDiskText(static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize));
}

} // namespace

SystemFacts GatherSystemFacts(const masks::NumberConventions& conventions) {
    SystemFacts facts;
    facts.userName = UserName();
    if (const char* company = std::getenv("ORGANIZATION"); company != nullptr) {
        facts.companyName = QString::fromLocal8Bit(company);
    }
    facts.osVersion = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    facts.otherOsInfo = QSysInfo::prettyProductName();
    facts.cpu = QSysInfo::currentCpuArchitecture();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.screenResolution =
            QStringLiteral("%1 x %2").arg(screen->size().width()).arg(screen->size().height());
    }
    facts.freeMemory = FreeMemory(conventions);
    facts.freeDisk = FreeDisk();
    return facts;
}

} // namespace quarvex::ui
