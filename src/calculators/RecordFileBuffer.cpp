/*
 * Keeps a calculator's stored inputs in the settings store, under names from StoredName, and loads
 * its data files whole. A file goes through ParseFile, then RequireHoldable checks its inputs.
 * Only a record that passes both is copied into the buffer by TakeRecord.
 */
#include "calculators/RecordFileBuffer.h"

#include "framework/buffer/DataFileLoad.h"
#include "framework/buffer/FieldStorage.h"
#include "framework/buffer/HoldableRecord.h"
#include "framework/codec/WholeFile.h"
#include "framework/store/RegIni.h"

namespace quarvex::calculators {

std::string TcbRecordFile::StoredName(std::size_t field) const {
    return Data().Prompt(field);
}

// Writes go through a Batch on the store and are committed after the loop; only fields whose spec
// says stored are written.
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
            // Each stored field's current value is handed to ReadStored, and the result is set
            // back into the record.
            framework::FieldValue value = Data().Value(field);
            ReadStored(StoredName(field), spec, value);
            Data().SetValue(field, std::move(value));
        }
    }
    // Reports success on every path.
    return true;
}

framework::DataRecord TcbRecordFile::ReadFile(std::span<const std::uint8_t> bytes) const {
    framework::DataRecord record = ParseFile(bytes);
    // Only the inputs are checked, and a day count is required.
    framework::RequireHoldable(record, {.inputsOnly = true, .daysRequired = true});
    return record;
}

void TcbRecordFile::WriteDataFile(const std::string& path) const {
    codec::WriteWholeFile(path, FileBytes());
}

bool TcbRecordFile::ReadDataFile(const std::string& path) {
    return TakeDataFile(path, framework::FileUse::Chosen);
}

bool TcbRecordFile::TakeDataFile(const std::string& path, framework::FileUse use) {
    const auto record =
        framework::ParseDataFile(Context(), path, use, [this](std::span<const std::uint8_t> bytes) {
            return ReadFile(bytes);
        });
    // ParseDataFile gives no record for an unusable file, and the buffer is then left untouched.
    if (!record) {
        return false;
    }
    TakeRecord(*record);
    return true;
}

void TcbRecordFile::TakeRecord(const framework::DataRecord& record) {
    Data().CopyValuesFrom(record);
}

} // namespace quarvex::calculators
