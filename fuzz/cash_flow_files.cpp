// Feeds arbitrary bytes to the loaders of the net present value (*.npv) and IRR (*.irr) files,
// as a file chosen to load. A file must be refused with nothing changed (a message shown, or
// an error naming the file), or taken whole; a file taken must write back to a file that is
// taken again to the same bytes, and must calculate or refuse with a message, never crash.
#include "FuzzContext.h"

#include "calculators/IRR.h"
#include "calculators/NetPV.h"
#include "framework/codec/WholeFile.h"
#include "platform/Exception.h"
#include "support/TempDirectory.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace quarvex;
using fuzz::Check;

template <class Buffer>
void Load(framework::BufferContext& context, const std::string& folder,
          std::span<const std::uint8_t> bytes) {
    const std::string path = folder + "/fuzzed";
    const std::string again = folder + "/again";
    codec::WriteWholeFile(path, bytes);
    Buffer buffer(context);
    buffer.InitData();
    const framework::DataRecord before = buffer.Data();
    bool taken = false;
    try {
        taken = buffer.ReadDataFile(path);
    } catch (const Exception&) {
    }
    if (!taken) {
        Check(buffer.Data() == before);
        return;
    }
    buffer.WriteDataFile(again);
    const std::vector<std::uint8_t> written = codec::ReadWholeFile(again);
    Buffer other(context);
    other.InitData();
    Check(other.ReadDataFile(again) && other.Data() == buffer.Data());
    other.WriteDataFile(again);
    Check(codec::ReadWholeFile(again) == written);
    try {
        buffer.Calculate();
        buffer.CopyText();
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Context world;
    // Files in memory where the machine has a file system there: every save is flushed.
    static const testing::TempDirectory folder(testing::MemoryFolderBase());
    const std::span<const std::uint8_t> bytes(data, size);
    Load<calculators::TcbNetPV>(world.context, folder.Path().string(), bytes);
    Load<calculators::TcbIRR>(world.context, folder.Path().string(), bytes);
    return 0;
}
