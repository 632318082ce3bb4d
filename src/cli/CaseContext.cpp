/*
 * Prepares one command-line calculation. MakeCaseSetup fixes the day and, only with settings, the
 * data folder. OpenCaseStore gives the read-only settings store. CaseContext builds a clock from
 * that setup and wires it, with the case's own services, into one BufferContext. Callers then use
 * NewBuffer, OpenAsTheDesktopDoes and EndTextsAtNul, in that order, to bring a buffer to the state
 * it opens in.
 */
#include "cli/CaseContext.h"

#include "cli/TerminalText.h"
#include "framework/dates/SystemClock.h"
#include "framework/settings/DataFolders.h"
#include "framework/store/StorePaths.h"

#include <filesystem>

namespace quarvex::cli {

CaseSetup MakeCaseSetup(std::optional<dates::DayNumber> today, bool settings,
                        const framework::EnvironmentLookup& environment) {
    // Without settings no data folder is looked for, and the application values stay at their
    // defaults.
    CaseSetup setup{today, settings, {}};
    if (!settings) {
        return setup;
    }
    try {
        setup.application.SetDefaultDataFolder(
            framework::FindDefaultDataFolder(environment, std::filesystem::current_path()));
    } catch (const Exception&) {
        // No home folder, so no per-user data folder: the calculators that keep part of their
        // last entry there open without it, as on a first start.
    }
    return setup;
}

std::unique_ptr<framework::RegIni> OpenCaseStore(bool settings,
                                                 const framework::EnvironmentLookup& environment) {
    framework::RegIniOptions options;
    // Read only, so a run with --settings never changes the desktop settings file; without
    // settings the empty path gives a store that reads no file.
    options.readOnly = true;
    return std::make_unique<framework::RegIni>(
        settings ? framework::SettingsFilePath(environment) : std::filesystem::path(), options);
}

namespace {

// Without a given day the system clock is asked each time a calculator wants today.
std::unique_ptr<Clock> ClockOf(const CaseSetup& setup) {
    if (setup.today) {
        return std::make_unique<dates::FixedClock>(*setup.today);
    }
    return std::make_unique<dates::SystemClock>();
}

} // namespace

CaseContext::CaseContext(const CaseSetup& setup, Messages& messages, Printing& printing,
                         framework::RegIni& store)
    : clock_(ClockOf(setup)),
      application_(setup.application), context_{store,   messages,     clipboard_, printing,
                                                *clock_, conventions_, font_,      application_} {}

std::unique_ptr<framework::CalcBuffer> NewBuffer(const calculators::CalculatorEntry& calculator,
                                                 framework::BufferContext& context) {
    auto buffer = calculator.create(context);
    buffer->SetTitle(std::string(calculator.Spec().name));
    buffer->InitData();
    return buffer;
}

void OpenAsTheDesktopDoes(framework::CalcBuffer& buffer) {
    buffer.LoadOptions();
    buffer.OptionsLoaded();
    buffer.UseOpeningValues();
}

void EndTextsAtNul(framework::DataRecord& data) {
    // Only string fields holding a NUL are rewritten; for example "ABC", a NUL and "xyz" become
    // "ABC", and other values are left alone.
    for (std::size_t i = 0; i < data.Size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&data.Value(i));
            text != nullptr && text->find('\0') != std::string::npos) {
            data.SetValue(i, framework::FieldValue(std::string(UpToNul(*text))));
        }
    }
}

} // namespace quarvex::cli
