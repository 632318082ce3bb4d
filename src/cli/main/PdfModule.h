#pragma once

#include "cli/PdfOutput.h"

namespace quarvex::cli {

// The name of the function the PDF module exports: it takes the file's path and returns a new
// print service writing there (or nullptr when it cannot make one).
inline constexpr const char* kPdfModuleEntry = "QuarvexNewPdfPrinting";
using PdfModuleEntry = Printing* (*)(const char* file);

// --pdf's print service from the PDF module beside the program (quarvex-calc-pdf.so), loaded
// on the first PDF asked for. The module holds the Qt drawing layer, so that the program
// starts without loading Qt: only a run that writes a PDF loads it. A module that cannot be
// loaded raises an error that says why.
PdfPrintingFactory PdfModuleFactory();

} // namespace quarvex::cli
