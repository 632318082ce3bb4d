// Feeds arbitrary text to the settings store as the settings file, and opens a calculator on it
// as a window opens: its options, its last entry or the defaults they choose, the local
// and the global defaults. Whatever the file holds, every input a calculator takes from it is
// one its field can hold and show (of its type, within its list, the calendar and its mask's
// range), and the calculator copies its results without a crash.
#include "FuzzContext.h"

#include "catalog/Catalog.h"
#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/codec/WholeFile.h"
#include "framework/settings/TbufGlobals.h"
#include "framework/store/RegIni.h"
#include "platform/Exception.h"
#include "support/TempDirectory.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

using namespace quarvex;
using fuzz::Check;

void CheckInputs(const framework::CalcBuffer& buffer) {
    const framework::DataRecord& data = buffer.Data();
    for (std::size_t i = 0; i < data.Size(); ++i) {
        const framework::FieldSpec& field = data.Spec(i);
        if (field.IsResult()) {
            continue;
        }
        Check(framework::FitsField(data.Value(i), field.type, field.list));
        Check(!framework::OutsideFieldRange(field, data.Value(i)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Files in memory where the machine has a file system there; an empty data folder, so
    // that the last entries kept in files are those of a first start.
    static const testing::TempDirectory folder(testing::MemoryFolderBase());
    static testing::QuietContext world;
    world.application.SetDefaultDataFolder((folder.Path() / "data").string() + "/");
    const std::filesystem::path file = folder.Path() / "settings.ini";
    codec::WriteWholeFile(file, std::span<const std::uint8_t>(data, size));
    framework::RegIniOptions options;
    options.readOnly = true; // as the command line reads it: a damaged file stays
    framework::RegIni store(file, options);
    framework::BufferContext context{store,          world.services,   world.services,
                                     world.services, world.clock,      world.conventions,
                                     world.font,     world.application};

    framework::TbufGlobals globals;
    globals.SetPublisherValues();
    globals.LoadFromRegistry(store, world.application.DefaultDataFolder());

    // One calculator an input, chosen by the input's length, so that a run tries many files:
    // every calculator opens on the same store and would only repeat the reading.
    const auto entries = calculators::Calculators();
    {
        const calculators::CalculatorEntry& entry = entries[size % entries.size()];
        auto buffer = entry.create(context);
        try {
            buffer->InitData();
            buffer->LoadOptions();
            buffer->UseOpeningValues();
            CheckInputs(*buffer);
            buffer->UseLocalDefaults();
            CheckInputs(*buffer);
            buffer->UseGlobalDefaults();
            CheckInputs(*buffer);
            buffer->CopyText();
        } catch (const Exception&) {
            // a calculator may refuse what it reads with its own message; never a crash
        }
    }
    return 0;
}
