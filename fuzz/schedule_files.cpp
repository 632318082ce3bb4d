// Feeds arbitrary bytes to the loaders of the future value (*.fv), present value of a series
// (*.pvs) and annuity (*.aty) files. Bytes must be refused with nothing changed, or taken
// whole; a file taken must write back to bytes that are taken again to the same bytes, and
// the schedule it holds must calculate or refuse with a message, never crash.
#include "calculators/series/TcbFV.h"
#include "calculators/series/TcbPVSeries.h"
#include "engines/annuity/calculator/TcbAnnuity.h"
#include "framework/buffer/BufferContext.h"
#include "framework/dates/Calendar.h"
#include "framework/dates/SystemClock.h"
#include "framework/masks/NumberConventions.h"
#include "framework/report/ReportFont.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/store/RegIni.h"
#include "platform/Clipboard.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Printing.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using namespace quarvex;

void Check(bool condition) {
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

template <class Buffer>
void Load(framework::BufferContext& context, std::span<const std::uint8_t> bytes) {
    Buffer buffer(context);
    buffer.InitData();
    const framework::DataRecord before = buffer.Data();
    if (!buffer.TakeFile(bytes)) {
        Check(buffer.Data() == before && !buffer.HasSchedule());
        return;
    }
    const std::vector<std::uint8_t> written = buffer.FileBytes();
    Buffer again(context);
    again.InitData();
    Check(again.TakeFile(written) && again.FileBytes() == written);
    try {
        buffer.Calculate();
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Context world;
    const std::span<const std::uint8_t> bytes(data, size);
    Load<calculators::series::TcbFV>(world.context, bytes);
    Load<calculators::series::TcbPVSeries>(world.context, bytes);
    Load<engines::TcbAnnuity>(world.context, bytes);
    return 0;
}
