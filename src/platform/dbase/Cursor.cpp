/*
 * Walks a Table in record order, skipping records deleted on disk, or in the entry order of a tag
 * index. The cursor remembers a position, the record number and key found there, and the table
 * generation at which it took them. Positions are 1-based record numbers without a tag and 0-based
 * entry indexes with one. When the table's generation has moved on, CurrentPosition finds the
 * record again, and onFollower_ marks that the cursor already stands on the entry after a record
 * that is gone, so Next and Continue do not skip that entry. Find keeps its query for later
 * Continue calls, and the Seek family needs a tag.
 */
#include "platform/dbase/Cursor.h"

#include "framework/codec/Windows1252.h"
#include "platform/dbase/DbaseErrors.h"
#include "platform/dbase/Table.h"
#include "platform/dbase/TagIndex.h"

namespace quarvex::dbase {

Cursor::Cursor(Table& table, std::string_view tag) : table_(&table) {
    SetTag(tag);
}

void Cursor::SetTag(std::string_view tag) {
    // Taken before the current record is located under the old tag and then found again under the
    // new one.
    Table::ReadLock lock(*table_, tag_ != nullptr || !tag.empty());
    // CurrentPosition may itself move the cursor after the last entry, so the record is kept only
    // while it is still found; 0 stands for none.
    const RecNo current = HasRecord() && CurrentPosition() ? record_ : 0;
    tag_ = tag.empty() ? nullptr : &table_->TagNamed(tag);
    tagName_ = tag_ != nullptr ? tag_->Name() : std::string();
    // GoTo fails when the record has no entry in the new tag at its key, and the cursor then
    // starts before the first entry.
    if (current == 0 || !GoTo(current)) {
        GoBeforeFirst();
    }
}

// Positions are indexes into the tag's entries, or record numbers in record order.

std::optional<std::size_t> Cursor::FirstPosition() {
    if (tag_ != nullptr) {
        return tag_->Size() > 0 ? std::optional<std::size_t>(0) : std::nullopt;
    }
    // After(0) scans from record 1, which gives the lowest record number not deleted on disk.
    return After(0);
}

std::optional<std::size_t> Cursor::LastPosition() {
    if (tag_ != nullptr) {
        return tag_->Size() > 0 ? std::optional<std::size_t>(tag_->Size() - 1) : std::nullopt;
    }
    // For 5 records, Before(6) scans 5, 4, … down to 1.
    return Before(std::size_t{table_->header_.recordCount} + 1);
}

std::optional<std::size_t> Cursor::After(std::size_t position) {
    if (tag_ != nullptr) {
        return position + 1 < tag_->Size() ? std::optional<std::size_t>(position + 1)
                                           : std::nullopt;
    }
    // Without a tag, positions are record numbers themselves, so this scan runs from the next
    // record up to the header's count.
    for (std::size_t record = position + 1; record <= table_->header_.recordCount; ++record) {
        if (!table_->IsDeletedOnDisk(static_cast<RecNo>(record))) {
            return record;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Cursor::Before(std::size_t position) {
    if (tag_ != nullptr) {
        return position > 0 ? std::optional<std::size_t>(position - 1) : std::nullopt;
    }
    // The test `record-- > 1` runs before the body, so the first record looked at is one below the
    // clamped start and the last is 1. For position 3: 2, then 1. A position past the count starts
    // from the last record.
    for (std::size_t record = std::min<std::size_t>(position, table_->header_.recordCount + 1);
         record-- > 1;) {
        if (!table_->IsDeletedOnDisk(static_cast<RecNo>(record))) {
            return record;
        }
    }
    return std::nullopt;
}

// The position of the current record, found again when the table changed since it was
// taken; a record that is gone leaves the cursor on the one that followed it.
std::optional<std::size_t> Cursor::CurrentPosition() {
    if (!HasRecord()) {
        return std::nullopt;
    }
    if (generation_ != table_->generation_) {
        if (tag_ != nullptr) {
            // Locate yields the entry of (key, record) or where it would now lie.
            const std::size_t position = tag_->Locate(key_, record_);
            if (position >= tag_->Size()) {
                GoAfterLast();
                return std::nullopt;
            }
            // Another record or another key at that spot means the record left the tag or was
            // rekeyed, so the cursor stays on the entry that follows it.
            const bool gone = tag_->RecNoAt(position) != record_ || tag_->KeyAt(position) != key_;
            Place(position);
            onFollower_ = gone;
        } else if (record_ > table_->header_.recordCount) {
            GoAfterLast();
            return std::nullopt;
        } else {
            generation_ = table_->generation_;
        }
    }
    return position_;
}

// Sets every field that a move must refresh, including the generation, so that the next
// CurrentPosition needs no lookup.
void Cursor::Place(std::size_t position) {
    position_ = position;
    record_ = tag_ != nullptr ? tag_->RecNoAt(position) : static_cast<RecNo>(position);
    key_ = tag_ != nullptr ? std::string(tag_->KeyAt(position)) : std::string();
    generation_ = table_->generation_;
    eof_ = false;
    bof_ = false;
    onFollower_ = false;
}

// Without a tag, a table whose records are all deleted on disk also counts as empty.
bool Cursor::IsEmpty() {
    return !FirstPosition().has_value();
}

void Cursor::GoAfterLast() {
    onFollower_ = false;
    record_ = 0;
    key_.clear();
    eof_ = true;
    // On an empty table both bof_ and eof_ end up set.
    bof_ = IsEmpty();
}

void Cursor::GoBeforeFirst() {
    onFollower_ = false;
    record_ = 0;
    key_.clear();
    bof_ = true;
    eof_ = IsEmpty();
}

bool Cursor::First() {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    if (const auto position = FirstPosition()) {
        Place(*position);
        return true;
    }
    GoAfterLast();
    return false;
}

bool Cursor::Last() {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    if (const auto position = LastPosition()) {
        Place(*position);
        return true;
    }
    GoAfterLast();
    return false;
}

bool Cursor::Next() {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    std::optional<std::size_t> position;
    if (HasRecord()) {
        const auto current = CurrentPosition();
        if (!current) {
            // The current record was lost at the end of the tag, and CurrentPosition has already
            // moved the cursor after the last entry.
            return false;
        }
        if (onFollower_) {
            onFollower_ = false;
            return true; // already on the record that follows the one that is gone
        }
        position = After(*current);
    } else if (bof_) {
        position = FirstPosition();
    }
    if (position) {
        Place(*position);
        return true;
    }
    GoAfterLast();
    return false;
}

bool Cursor::Prior() {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    std::optional<std::size_t> position;
    if (HasRecord()) {
        const auto current = CurrentPosition();
        // A lost current position falls back to the last entry. Prior does not look at
        // onFollower_, so from a follower it steps to the entry before that follower.
        position = current ? Before(*current) : LastPosition();
    } else if (eof_) {
        position = LastPosition();
    }
    if (position) {
        Place(*position);
        return true;
    }
    GoBeforeFirst();
    return false;
}

// Only reached through the Seek calls, which have already made sure tag_ is set. The cursor lands
// on the lower-bound entry even when `found` is false, so a failed Seek leaves it on the next
// greater key.
bool Cursor::SeekAt(std::size_t position, bool found) {
    if (position < tag_->Size()) {
        Place(position);
        return found;
    }
    GoAfterLast();
    return false;
}

namespace {

const TagIndex& RequireTag(const TagIndex* tag, const Table& table) {
    if (tag == nullptr) {
        throw EInvalidRequest("A search by key in \"" + table.FileName() +
                              "\" needs an index tag; the cursor walks in record order.");
    }
    return *tag;
}

} // namespace

bool Cursor::Seek(std::string_view key) {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    const TagIndex& tag = RequireTag(tag_, *table_);
    // The text is turned into the tag's key form before it is compared with the entries.
    const std::string sought = tag.Expression().KeyOfText(key);
    const std::size_t position = tag.LowerBound(sought);
    return SeekAt(position, position < tag.Size() && tag.KeyAt(position) == sought);
}

bool Cursor::SoftSeek(std::string_view key) {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    const TagIndex& tag = RequireTag(tag_, *table_);
    // Returns true whenever some entry is at or after the key.
    return SeekAt(tag.LowerBound(tag.Expression().KeyOfText(key)), true);
}

bool Cursor::SeekPrefix(std::string_view prefix) {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    const TagIndex& tag = RequireTag(tag_, *table_);
    const std::string sought = tag.Expression().KeyOfText(prefix);
    const std::size_t position = tag.LowerBound(sought);
    // The lower bound of the prefix is the first key that could start with it. If that key does
    // not start with it, no key does.
    return SeekAt(position, position < tag.Size() && tag.KeyAt(position).starts_with(sought));
}

bool Cursor::GoTo(RecNo record) {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    // Record 0, numbers past the count and records deleted on disk are all refused.
    if (record == 0 || record > table_->header_.recordCount || table_->IsDeletedOnDisk(record)) {
        return false;
    }
    if (tag_ == nullptr) {
        Place(record);
        return true;
    }
    // With a tag, the record's key is computed from its bytes on disk, and the record is placed
    // only if the tag holds that exact record at that key.
    std::vector<std::uint8_t> image(table_->header_.recordLength);
    table_->ReadImage(record, image);
    const std::size_t position = tag_->Locate(tag_->Expression().KeyOf(image), record);
    if (position >= tag_->Size() || tag_->RecNoAt(position) != record) {
        return false;
    }
    Place(position);
    return true;
}

Record Cursor::Current() {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    if (!CurrentPosition()) {
        throw EInvalidRequest("No record of \"" + table_->FileName() + "\" is current.");
    }
    // Clearing the flag makes the next Next move past this record.
    onFollower_ = false; // read, the follower is now the current record
    std::vector<std::uint8_t> image(table_->header_.recordLength);
    table_->ReadImage(record_, image);
    return Record(table_->layout_, record_, image);
}

// Does not check the generation: it returns the key stored at the last placement, converted from
// Windows-1252 to UTF-8.
std::string Cursor::Key() const {
    if (tag_ == nullptr || !HasRecord()) {
        throw EInvalidRequest("No key of \"" + table_->FileName() + "\" is current.");
    }
    return codec::Windows1252ToUtf8(key_);
}

// Tests each position from `from` onward against the stored query, using the table's buffered
// record bytes. An empty `from` finds nothing.
std::optional<std::size_t> Cursor::Search(std::optional<std::size_t> from) {
    for (auto position = from; position; position = After(*position)) {
        const RecNo record =
            tag_ != nullptr ? tag_->RecNoAt(*position) : static_cast<RecNo>(*position);
        if (query_->Matches(table_->BufferedImage(record), record)) {
            return position;
        }
    }
    return std::nullopt;
}

bool Cursor::Find(const Query& query) {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    // The query is kept even when nothing matches, and the cursor then stays where it was.
    query_.emplace(query, table_->layout_);
    if (const auto position = Search(FirstPosition())) {
        Place(*position);
        return true;
    }
    return false;
}

bool Cursor::Continue() {
    Table::ReadLock lock(*table_, tag_ != nullptr);
    if (!query_) {
        throw EInvalidRequest("Continue needs a search made with Find.");
    }
    std::optional<std::size_t> from;
    if (const auto current = CurrentPosition()) {
        // A follower has not been visited yet, so the search includes it. Otherwise it starts
        // after the current record; after the last entry, `from` stays empty and nothing is found.
        from = onFollower_ ? current : After(*current);
    } else if (bof_) {
        from = FirstPosition();
    }
    if (const auto position = Search(from)) {
        Place(*position);
        return true;
    }
    return false;
}

} // namespace quarvex::dbase
