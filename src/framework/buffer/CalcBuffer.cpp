/*
 * Implements the buffer shared by every calculator. It holds the data record built from the spec's
 * fields and the options record of local defaults and five flags, and it keeps both under StoreKey
 * in the settings store. It also chooses the opening values and produces the copied and printed
 * output. Stored values pass through ReadStored, which notes unusable ones in ignored_ rather than
 * failing; InitData empties that list. Defaults from either level are applied only after they pass
 * conversion, the field's type and list, and its range; a value out of range is noted and not
 * applied. The virtual methods whose defaults do nothing or throw are where a calculator adds its
 * own behaviour.
 */
#include "framework/buffer/CalcBuffer.h"

#include "framework/buffer/FieldArg.h"
#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/buffer/ValueConversion.h"
#include "framework/dates/DateText.h"
#include "framework/report/Format.h"
#include "framework/report/ResultPage.h"
#include "framework/settings/ApplicationValues.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/TbufGlobals.h"
#include "framework/store/RegIni.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Printing.h"

namespace quarvex::framework {

namespace {

// The stored names of the five option flags, in their stored order.
constexpr std::string_view kFlagLocal = "DefaultLocal";
constexpr std::string_view kFlagGlobal = "DefaultGlobal";
constexpr std::string_view kFlagPublisher = "DefaultPublisher's";
constexpr std::string_view kFlagLastCalculation = "DefaultLast entered calculation";
constexpr std::string_view kFlagDefaults = "DefaultDefaults";
// A local default is stored under this prefix and its prompt, for example prompt "Rate" as
// "DefaultRate".
constexpr std::string_view kDefaultPrefix = "Default";

std::string DefaultName(std::string_view prompt) {
    return std::string(kDefaultPrefix) + std::string(prompt);
}

// The two radio groups of the options page hold exactly one choice each; stored flags that
// do not (edited by hand) fall back to the first choice that is set, else the initial one.
void KeepOneChoiceEach(OptionFlags& flags) {
    // lastCalculation and defaults form one group: both set or both clear becomes lastCalculation
    // alone.
    if (flags.lastCalculation == flags.defaults) {
        flags.lastCalculation = true;
        flags.defaults = false;
    }
    // Example: local and global both set leaves local alone; none set selects publisher; global
    // and publisher both set leaves global.
    if (int(flags.local) + int(flags.global) + int(flags.publisher) != 1) {
        flags.global = flags.global && !flags.local;
        flags.publisher = !flags.local && !flags.global;
    }
}

} // namespace

CalcBuffer::CalcBuffer(const CalculatorSpec& spec, BufferContext& context)
    : spec_(spec), context_(context), data_(spec.fields) {
    // The options start from the spec's initial local defaults and default-constructed flags
    // before anything is loaded.
    InitOptions();
}

void CalcBuffer::InitData() {
    ignored_.clear();
    data_.Reset();
    for (std::size_t field = 0; field < data_.Size(); ++field) {
        // After Reset, fields marked startsToday take the clock's current date in place of their
        // publisher value.
        if (data_.Spec(field).startsToday) {
            data_.Set(field, Date{context_.clock.Today()});
        }
    }
}

void CalcBuffer::ClearResults() {
    for (std::size_t field = 0; field < data_.Size(); ++field) {
        const FieldSpec& spec = data_.Spec(field);
        if (spec.IsResult()) {
            // A result marked startsToday returns to today, as InitData sets it, rather than to
            // its publisher value.
            data_.SetValue(field, spec.startsToday ? FieldValue(Date{context_.clock.Today()})
                                                   : spec.publisherValue);
        }
    }
}

void CalcBuffer::FormFieldChanged(DataRecord&, std::size_t) const {}

void CalcBuffer::FormFieldLeft(DataRecord&, std::size_t) const {}

void CalcBuffer::InitOptions() {
    options_.localDefaults.clear();
    for (const LocalDefaultSpec& local : spec_.localDefaults) {
        options_.localDefaults.push_back(local.initial);
    }
    options_.flags = OptionFlags{};
}

std::string CalcBuffer::StoreKey() const {
    return std::string(settings_keys::kRootKey) + "\\" + std::string(spec_.name);
}

void CalcBuffer::SaveLast() const {
    RegIni& store = context_.store;
    // Commit is reached only when every write before it has returned.
    RegIni::Batch batch(store);
    store.SetCurSubKey(StoreKey());
    for (std::size_t field = 0; field < data_.Size(); ++field) {
        // Only fields whose spec says IsStored are written; LoadLast reads the same set back.
        if (data_.Spec(field).IsStored()) {
            WriteFieldValue(store, data_.Prompt(field), data_.Value(field));
        }
    }
    batch.Commit();
}

bool CalcBuffer::LoadLast() {
    RegIni& store = context_.store;
    store.SetCurSubKey(StoreKey());
    for (std::size_t field = 0; field < data_.Size(); ++field) {
        const FieldSpec& spec = data_.Spec(field);
        if (spec.IsStored()) {
            // The current value goes in as the fallback, so an absent stored value leaves the
            // field as it was.
            FieldValue value = data_.Value(field);
            ReadStored(data_.Prompt(field), spec, value);
            data_.SetValue(field, std::move(value));
        }
    }
    // Always true here; an override returns false when the part it keeps elsewhere is missing.
    return true;
}

void CalcBuffer::ReadStored(std::string_view name, const FieldSpec& field, FieldValue& into,
                            int firstCode) {
    StoredField stored = ReadStoredField(context_.store, name, field, into, firstCode);
    if (stored.ignored) {
        IgnoreStored(name, std::move(*stored.ignored));
    }
    // The value is taken whether or not a reason came back, so ReadStoredField decides what an
    // ignored value leaves in `into`.
    into = std::move(stored.value);
}

void CalcBuffer::IgnoreStored(std::string_view name, std::string reason) {
    ignored_.push_back({std::string(name), std::move(reason)});
}

void CalcBuffer::TakeArgument(const GivenArgument& argument) {
    // The base declares no arguments, so any argument that reaches it is refused with the
    // calculator's stem named.
    throw EBadArgument(std::string(spec_.stem) + " takes no argument '" + argument.name + "'");
}

std::string CalcBuffer::OutputFlagText(std::string_view) const {
    return {};
}

void CalcBuffer::WriteDataFile(const std::string&) const {}

bool CalcBuffer::ReadDataFile(const std::string&) {
    return false;
}

bool CalcBuffer::OptionIsSet(std::size_t localDefault) const {
    // at() throws std::out_of_range for an index past the local defaults. Only a Choice other than
    // the first counts as set; any other kind of value counts as not set.
    const FieldValue& value = options_.localDefaults.at(localDefault);
    const auto* choice = std::get_if<Choice>(&value);
    return choice != nullptr && choice->index != 0;
}

void CalcBuffer::SaveOptions() const {
    RegIni& store = context_.store;
    RegIni::Batch batch(store);
    store.SetCurSubKey(StoreKey());
    for (std::size_t i = 0; i < spec_.localDefaults.size(); ++i) {
        const LocalDefaultSpec& local = spec_.localDefaults[i];
        WriteFieldValue(store, DefaultName(local.prompt), options_.localDefaults[i],
                        local.firstCode);
    }
    const OptionFlags& flags = options_.flags;
    store.WriteInteger(kFlagLastCalculation, flags.lastCalculation ? 1 : 0);
    store.WriteInteger(kFlagDefaults, flags.defaults ? 1 : 0);
    store.WriteInteger(kFlagLocal, flags.local ? 1 : 0);
    store.WriteInteger(kFlagGlobal, flags.global ? 1 : 0);
    store.WriteInteger(kFlagPublisher, flags.publisher ? 1 : 0);
    batch.Commit();
}

void CalcBuffer::LoadOptions() {
    RegIni& store = context_.store;
    store.SetCurSubKey(StoreKey());
    for (std::size_t i = 0; i < spec_.localDefaults.size(); ++i) {
        const LocalDefaultSpec& local = spec_.localDefaults[i];
        // The value is checked against FieldOf(local) with the same firstCode that SaveOptions
        // wrote it with.
        ReadStored(DefaultName(local.prompt), FieldOf(local), options_.localDefaults[i],
                   local.firstCode);
    }
    OptionFlags& flags = options_.flags;
    // The current flag serves as the fallback, so a missing entry keeps the value InitOptions
    // gave.
    const auto flag = [&store](std::string_view name, bool current) {
        return store.ReadInteger(name, current ? 1 : 0) != 0;
    };
    flags.lastCalculation = flag(kFlagLastCalculation, flags.lastCalculation);
    flags.defaults = flag(kFlagDefaults, flags.defaults);
    flags.local = flag(kFlagLocal, flags.local);
    flags.global = flag(kFlagGlobal, flags.global);
    flags.publisher = flag(kFlagPublisher, flags.publisher);
    // Normalized only after all five flags are read, since each group depends on several of them.
    KeepOneChoiceEach(flags);
}

void CalcBuffer::UseLocalDefaults() {
    for (std::size_t i = 0; i < spec_.localDefaults.size(); ++i) {
        const LocalDefaultSpec& local = spec_.localDefaults[i];
        // Entries that are the calculator's own options, not defaults for a field, are skipped.
        if (local.IsOption()) {
            continue;
        }
        const FieldSpec& target = data_.Spec(local.target);
        const FieldValue& stored = options_.localDefaults[i];
        // The optional convert runs first, then ConvertValue to the target's type. A value that
        // does not convert or fit is skipped silently; one out of range is noted.
        const auto value =
            ConvertValue(local.convert ? local.convert(stored) : stored, target.type);
        if (!value || !FitsField(*value, target.type, target.list)) {
            continue;
        }
        if (const auto outside = OutsideFieldRange(target, *value)) {
            IgnoreStored(DefaultName(local.prompt),
                         ValueText(*value) + " is out of range: " + *outside);
            continue;
        }
        data_.SetValue(local.target, *value);
    }
}

void CalcBuffer::UseGlobalDefaults() {
    // The settings are read at the moment of use, so a change made in the settings dialog
    // reaches the calculator the next time it applies its defaults.
    TbufGlobals settings;
    // Publisher values are set first, so a setting that is absent from the store keeps its
    // publisher value.
    settings.SetPublisherValues();
    settings.LoadFromRegistry(context_.store, context_.application.DefaultDataFolder());
    for (const GlobalDefaultSpec& global : spec_.globalDefaults) {
        // A setting the loader refused is reported under its value name, and its field keeps its
        // current value.
        if (const auto& refused = settings.Refused(global.setting)) {
            IgnoreStored(RowOf(global.setting).valueName, *refused);
            continue;
        }
        const FieldSpec& target = data_.Spec(global.target);
        const FieldValue setting =
            std::visit([](const auto& v) -> FieldValue { return FieldValue(v); },
                       settings.Value(global.setting));
        const auto value =
            ConvertValue(global.convert ? global.convert(setting) : setting, target.type);
        if (!value || !FitsField(*value, target.type, target.list)) {
            continue;
        }
        if (const auto outside = OutsideFieldRange(target, *value)) {
            // A global setting beyond what this calculator's field shows.
            IgnoreStored(RowOf(global.setting).valueName,
                         ValueText(*value) + " is out of range: " + *outside);
            continue;
        }
        data_.SetValue(global.target, *value);
    }
}

void CalcBuffer::UseOpeningValues() {
    const OptionFlags& flags = options_.flags;
    // "Last entered calculation" comes first. Under defaults, local is checked before global; the
    // publisher choice leaves the values as they are.
    if (flags.lastCalculation) {
        if (!LoadLast()) {
            // What was kept of the last calculation is missing (a first start): open on the
            // local defaults this time, but keep "Last entered calculation" chosen, so that
            // closing keeps what the user enters now.
            UseLocalDefaults();
        }
    } else if (flags.defaults && flags.local) {
        UseLocalDefaults();
    } else if (flags.defaults && flags.global) {
        UseGlobalDefaults();
    }
}

std::string CalcBuffer::FormatRow(const OutputRow& row, bool forPrint) const {
    // A custom formatter replaces the pattern entirely.
    if (row.custom) {
        return row.custom(data_, forPrint);
    }
    const FieldSpec& spec = data_.Spec(row.field);
    const std::string& pattern = forPrint ? row.printFormat : row.copyFormat;
    const report::FormatArg value = FieldArg(spec, data_.Value(row.field));
    // A valueOnly row gives the pattern one argument; otherwise the caption comes first, taken
    // from the prompt unless the row names its own.
    if (row.valueOnly) {
        return report::Format(pattern, {value}, context_.conventions);
    }
    const std::string caption =
        row.caption.empty() ? Caption(data_.Prompt(row.field)) : row.caption;
    return report::Format(pattern, {caption, value}, context_.conventions);
}

std::string CalcBuffer::CopyText() const {
    // Rows are appended with nothing between them, so each row's line break has to come from its
    // own copy format.
    std::string text = title_ + "\r\n\r\n";
    for (const OutputRow& row : spec_.rows) {
        text += FormatRow(row, false);
    }
    return text;
}

void CalcBuffer::CopyToClipboard() const {
    context_.clipboard.SetText(CopyText());
}

std::vector<std::string> CalcBuffer::PrintRows() const {
    std::vector<std::string> rows;
    for (const OutputRow& row : spec_.rows) {
        rows.push_back(FormatRow(row, true));
    }
    return rows;
}

std::string CalcBuffer::ReportText(std::string_view name) const {
    // The base declares no reports, so every name is refused and nothing is ever returned.
    throw EBadArgument(std::string(spec_.stem) + " has no report '" + std::string(name) + "'");
}

bool CalcBuffer::PrintReport(std::string_view name) const {
    throw EBadArgument(std::string(spec_.stem) + " has no report '" + std::string(name) + "'");
}

void CalcBuffer::TakeCalculationOf(const CalcBuffer& other) {
    // Only the record's values are copied; a calculator that keeps more beside them copies that in
    // its override.
    data_.CopyValuesFrom(other.Data());
}

bool CalcBuffer::Print() const {
    // The rows are formatted once, before the job starts, so the page callback only lays out ready
    // text.
    const std::vector<std::string> rows = PrintRows();
    return context_.printing.Print(title_, Printing::Kind::ResultPage, [&](ReportCanvas& canvas) {
        report::PrintResultPage(canvas, context_.reportFont, title_, rows);
    });
}

} // namespace quarvex::framework
