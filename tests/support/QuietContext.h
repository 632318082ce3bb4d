#pragma once

// A world for buffers that nobody watches (benchmarks, fuzz targets): a settings store in
// memory, services that say nothing, keep nothing and print nothing, the United States
// conventions and a fixed day (15 March 2021 unless given).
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

#include <cstdint>
#include <filesystem>
#include <string>

namespace quarvex::testing {

struct Silent : Messages, Clipboard, Printing {
    MessageResult Show(const std::string&, MessageIcon, MessageButtons) override {
        return MessageResult::Ok;
    }
    void SetText(const std::string&) override {}
    bool Print(const std::string&, Kind, const std::function<void(ReportCanvas&)>&) override {
        return false;
    }
};

struct QuietContext {
    framework::RegIni store{std::filesystem::path()};
    Silent services;
    dates::FixedClock clock;
    masks::NumberConventions conventions;
    report::ReportFont font;
    framework::ApplicationValues application;
    framework::BufferContext context{store, services,    services, services,
                                     clock, conventions, font,     application};

    explicit QuietContext(std::int32_t today = dates::DMYToDayNumber(15, 3, 2021)) : clock(today) {}
};

} // namespace quarvex::testing
