#pragma once

#include "framework/masks/NumberConventions.h"

#include <QString>

namespace quarvex::ui {

// The computer as the about box describes it, in the texts of its value labels.
struct SystemFacts {
    QString userName;         // the user's full name, else the login name
    QString companyName;      // $ORGANIZATION, when set
    QString osVersion;        // the kernel and its version: "linux 6.1.0-18-amd64"
    QString otherOsInfo;      // the distribution: "Debian GNU/Linux 12 (bookworm)"
    QString cpu;              // the processor's architecture: "x86_64"
    QString screenResolution; // "1280 x 1024"
    QString freeMemory;       // "1,234,567 of 8,048,256 in KB"
    QString freeDisk;         // "51234 MB" (of the current folder's file system)
};

// What this machine offers: the passwd entry, the environment, Qt's system information, the
// primary screen, /proc/meminfo and the file system of the current folder. A fact that cannot
// be read is left empty ("Unknown" for the user).
SystemFacts GatherSystemFacts(const masks::NumberConventions& conventions);

} // namespace quarvex::ui
