#include "framework/buffer/DataFileLoad.h"

#include "framework/codec/CodecErrors.h"
#include "framework/codec/EValueOutOfRange.h"
#include "framework/codec/WholeFile.h"
#include "platform/Messages.h"

namespace quarvex::framework {

namespace {

constexpr const char* kVersionMismatch = "Version Mismatch";

} // namespace

std::string LastEntryRefusal(const std::string& path) {
    return std::string(kVersionMismatch) + "\r\rThe last entry kept in \"" + path +
           "\" could not be read; the calculator opens without it.";
}

bool ParseDataFileBytes(const BufferContext& context, const std::string& path, FileUse use,
                        const std::function<void(std::span<const std::uint8_t>)>& parse) {
    const auto tell = [&](const std::string& text, MessageIcon icon) {
        context.messages.Show(text, icon, MessageButtons::Ok);
        return false;
    };
    std::vector<std::uint8_t> bytes;
    try {
        bytes = codec::ReadWholeFile(path);
    } catch (const codec::EFileAccess& unreadable) {
        if (use == FileUse::Chosen) {
            throw;
        }
        return tell(unreadable.Message(), MessageIcon::Warning);
    }
    try {
        parse(bytes);
        return true;
    } catch (const codec::EValueOutOfRange& outside) {
        if (use == FileUse::Chosen) {
            throw outside.InFile(path);
        }
        return tell(outside.InFile(path).Message(), MessageIcon::Information);
    } catch (const Exception&) {
        return tell(use == FileUse::Chosen ? kVersionMismatch : LastEntryRefusal(path),
                    MessageIcon::Information);
    }
}

} // namespace quarvex::framework
