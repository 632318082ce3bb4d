// Feeds arbitrary bytes to the loaders of the future value (*.fv), present value of a series
// (*.pvs) and annuity (*.aty) files. Bytes must be refused with nothing changed, or taken
// whole; a file taken must write back to bytes that are taken again to the same bytes, and
// the schedule it holds must calculate or refuse with a message, never crash.
#include "FuzzContext.h"

#include "base/Exception.h"
#include "calculators/series/TcbFV.h"
#include "calculators/series/TcbPVSeries.h"
#include "specialized/annuity/calculator/TcbAnnuity.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using namespace quarvex;
using fuzz::Check;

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
    static fuzz::Context world;
    const std::span<const std::uint8_t> bytes(data, size);
    Load<calculators::series::TcbFV>(world.context, bytes);
    Load<calculators::series::TcbPVSeries>(world.context, bytes);
    Load<engines::TcbAnnuity>(world.context, bytes);
    return 0;
}
