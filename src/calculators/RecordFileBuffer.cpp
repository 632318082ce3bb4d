#include "calculators/RecordFileBuffer.h"

#include "framework/buffer/FieldRange.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/codec/WholeFile.h"
#include "framework/dates/Calendar.h"
#include "framework/store/RegIni.h"
#include "platform/Messages.h"

namespace quarvex::calculators {

namespace {

// What a file may bring into an input: a value of its kind within its list or the calendar,
// a real day rather than none, a number the field's mask can show.
bool Holdable(const framework::DataRecord& record) {
    for (std::size_t i = 0; i < record.Size(); ++i) {
        const framework::FieldSpec& spec = record.Spec(i);
        const framework::FieldValue& value = record.Value(i);
        if (spec.IsResult()) {
            continue;
        }
        if (!framework::FitsField(value, spec.type, spec.list) ||
            framework::OutsideFieldRange(spec, value)) {
            return false;
        }
        const auto* date = std::get_if<framework::Date>(&value);
        if (date != nullptr && !dates::IsValidDayNumber(date->day)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string TcbRecordFile::StoredName(std::size_t field) const {
    return Data().Prompt(field);
}

void TcbRecordFile::SaveLast() const {
    framework::RegIni& store = Context().store;
    framework::RegIni::Batch batch(store);
    store.SetCurSubKey(StoreKey());
    for (std::size_t field = 0; field < Data().Size(); ++field) {
        if (Data().Spec(field).IsStored()) {
            framework::WriteFieldValue(store, StoredName(field), Data().Value(field));
        }
    }
    batch.Commit();
}

bool TcbRecordFile::LoadLast() {
    Context().store.SetCurSubKey(StoreKey());
    for (std::size_t field = 0; field < Data().Size(); ++field) {
        const framework::FieldSpec& spec = Data().Spec(field);
        if (spec.IsStored()) {
            framework::FieldValue value = Data().Value(field);
            ReadStored(StoredName(field), spec.type, spec.list, value);
            Data().SetValue(field, std::move(value));
        }
    }
    return true;
}

std::optional<framework::DataRecord>
TcbRecordFile::ReadFile(std::span<const std::uint8_t> bytes) const {
    try {
        framework::DataRecord record = ParseFile(bytes);
        if (Holdable(record)) {
            return record;
        }
    } catch (const Exception&) {
    }
    return std::nullopt;
}

void TcbRecordFile::WriteDataFile(const std::string& path) const {
    codec::WriteWholeFile(path, FileBytes());
}

bool TcbRecordFile::ReadDataFile(const std::string& path) {
    const auto record = ReadFile(codec::ReadWholeFile(path));
    if (!record) {
        Context().messages.Show("Version Mismatch", MessageIcon::Information, MessageButtons::Ok);
        return false;
    }
    Data().CopyValuesFrom(*record);
    return true;
}

} // namespace quarvex::calculators
