#include "cli/main/PdfModule.h"

#include "base/Exception.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

namespace quarvex::cli {
namespace {

constexpr const char* kModuleName = "quarvex-calc-pdf.so";

// The module's path: beside the running program, as its data files are.
std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(kModuleName) : program.parent_path() / kModuleName;
}

PdfModuleEntry LoadEntry() {
    const std::filesystem::path path = ModulePath();
    // Kept loaded for the rest of the run: its Qt application lives as long as the program.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = dlerror();
        throw Exception("PDF output needs " + path.string() +
                        ", which cannot be loaded: " + (why != nullptr ? why : "not found"));
    }
    auto entry = reinterpret_cast<PdfModuleEntry>(dlsym(module, kPdfModuleEntry));
    if (entry == nullptr) {
        throw Exception(path.string() + " is not this program's PDF module.");
    }
    return entry;
}

} // namespace

PdfPrintingFactory PdfModuleFactory() {
    return [](const std::filesystem::path& file) {
        static const PdfModuleEntry entry = LoadEntry();
        std::unique_ptr<Printing> printing(entry(file.c_str()));
        if (!printing) {
            throw Exception("The PDF module could not start its drawing layer.");
        }
        return printing;
    };
}

} // namespace quarvex::cli
