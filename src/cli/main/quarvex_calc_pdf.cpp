// The PDF module of quarvex-calc (quarvex-calc-pdf.so): the Qt drawing layer, loaded by the
// program only for a run that writes a PDF.
#include "cli/main/PdfModule.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <exception>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) quarvex::Printing*
QuarvexNewPdfPrinting(const char* file) {
    try {
        return quarvex::ui::MakeOffscreenPdfPrinting(file).release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The program looks the entry up by name and calls it through this type.
static_assert(std::is_same_v<decltype(&QuarvexNewPdfPrinting), quarvex::cli::PdfModuleEntry>);
