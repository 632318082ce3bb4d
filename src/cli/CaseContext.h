#pragma once

#include "catalog/Catalog.h"
#include "cli/CliServices.h"
#include "framework/buffer/BufferContext.h"
#include "framework/buffer/CalcBuffer.h"
#include "framework/dates/Calendar.h"
#include "framework/masks/NumberConventions.h"
#include "framework/report/ReportFont.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/store/Environment.h"
#include "framework/store/RegIni.h"
#include "platform/Clock.h"

#include <memory>
#include <optional>

// What one calculation of the command line reaches outside its buffer, and how its buffer
// opens. Every case has a context of its own (its clock, number conventions, report font,
// clipboard and application values), so that cases calculated side by side share nothing they
// could change; the messages, the print service and the settings store come from the caller.
namespace quarvex::cli {

// What every case of a run starts from.
struct CaseSetup {
    // The day taken as today; none: the system's date whenever a calculator asks.
    std::optional<dates::DayNumber> today;
    // The desktop program's settings: opening as its windows open, from the stored values
    // (read, never written), with its data folder for the part of a last entry kept in files.
    bool settings = false;
    framework::ApplicationValues application;
};

// The setup of a run: with `settings`, the desktop program's data folder found from the
// environment (and the current folder, as the desktop program finds it).
CaseSetup MakeCaseSetup(std::optional<dates::DayNumber> today, bool settings,
                        const framework::EnvironmentLookup& environment);

// The settings store a case reads: the desktop program's settings file, read only, with
// `settings`; an empty store that reads no file otherwise.
std::unique_ptr<framework::RegIni> OpenCaseStore(bool settings,
                                                 const framework::EnvironmentLookup& environment);

class CaseContext {
public:
    CaseContext(const CaseSetup& setup, Messages& messages, Printing& printing,
                framework::RegIni& store);
    CaseContext(const CaseContext&) = delete;
    CaseContext& operator=(const CaseContext&) = delete;

    framework::BufferContext& Context() { return context_; }

private:
    NoClipboard clipboard_;
    std::unique_ptr<Clock> clock_;
    masks::NumberConventions conventions_;
    report::ReportFont font_;
    framework::ApplicationValues application_;
    framework::BufferContext context_;
};

// A new buffer of the calculator with the publisher's values, titled with its name.
std::unique_ptr<framework::CalcBuffer> NewBuffer(const calculators::CalculatorEntry& calculator,
                                                 framework::BufferContext& context);

// What the desktop program's window would open with: its options, then the last entered
// calculation or the defaults level they choose. The stored values it could not use are in
// the buffer's IgnoredStoredValues.
void OpenAsTheDesktopDoes(framework::CalcBuffer& buffer);

// Texts a file or the settings gave may carry the padding of their fixed-size field after a
// NUL (a length byte that claims more than the text): each text ends at its NUL.
void EndTextsAtNul(framework::DataRecord& data);

} // namespace quarvex::cli
