#pragma once

// The world a fuzz target's buffers live in: a settings store in memory, services that say
// nothing and print nothing, a fixed day and the United States conventions.
#include "framework/buffer/BufferContext.h"
#include "framework/dates/Calendar.h"
#include "framework/dates/SystemClock.h"
#include "framework/masks/NumberConventions.h"
#include "framework/report/ReportFont.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/store/RegIni.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/Printing.h"

#include <filesystem>
#include <string>

namespace quarvex::fuzz {

// Stops the run where a loader breaks its promise.
inline void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

struct Silent : Messages, Clipboard, Printing {
    MessageResult Show(const std::string&, MessageIcon, MessageButtons) override {
        return MessageResult::Ok;
    }
    void SetText(const std::string&) override {}
    bool Print(const std::string&, Kind, const std::function<void(ReportCanvas&)>&) override {
        return false;
    }
};

struct Context {
    framework::RegIni store{std::filesystem::path()};
    Silent services;
    dates::FixedClock clock{dates::DMYToDayNumber(15, 3, 2021)};
    masks::NumberConventions conventions;
    report::ReportFont font;
    framework::ApplicationValues application;
    framework::BufferContext context{store, services,    services, services,
                                     clock, conventions, font,     application};
};

} // namespace quarvex::fuzz
