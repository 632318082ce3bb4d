/*
 * Opens a dBASE table file and keeps its header, field layout and index tags in memory in step
 * with the file on disk, then answers reads from them. Each read shown here takes a ReadLock,
 * which enters the database's shared folder lock and runs EnsureFresh. EnsureFresh compares a
 * stamp of the file (device, inode, size, times, and the record count and change counter from the
 * header) with the stamp last seen, and reloads the header when they differ. Tags are filled
 * lazily: LoadTags tries the index cache and falls back to rebuilding from the records, while
 * RecordsWithKey can answer from a cache view without loading them. Record images come through a
 * read-ahead buffer, which LoadHeader and Forget drop.
 */
#include "platform/dbase/Table.h"

#include "framework/codec/CodecErrors.h"
#include "platform/dbase/Database.h"
#include "platform/dbase/DbaseErrors.h"
#include "platform/dbase/FileIo.h"
#include "platform/dbase/Flock.h"
#include "platform/dbase/IndexCacheView.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex::dbase {

namespace {

// Divided by the record length in BufferedImage; with 100-byte records, one read fetches 655
// records.
constexpr std::size_t kReadAhead = 64 * 1024; // records read at once while walking
// With 200-byte records, RebuildTags reads 5242 records per chunk.
constexpr std::size_t kScanChunk = 1 << 20;   // bytes read at once while scanning

// Tag and field names are compared and reported in the one form CanonicalFieldName gives them, so
// a lookup matches however the caller spelled the name.
std::string UpperName(std::string_view name) {
    return CanonicalFieldName(name);
}

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Seconds and nanoseconds are folded into one count so that stamps compare both; 2 s and 5 ns give
// 2000000005.
std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

// The shared lock is entered before EnsureFresh so the file cannot be replaced midway; a throwing
// constructor runs no destructor, so the lock is left here by hand.
Table::ReadLock::ReadLock(Table& table, bool withTags) : table_(table) {
    table_.database_.EnterRead();
    try {
        table_.EnsureFresh();
        if (withTags) {
            table_.EnsureTags();
        }
    } catch (...) {
        table_.database_.LeaveRead();
        throw;
    }
}

Table::ReadLock::~ReadLock() {
    table_.database_.LeaveRead();
}

// Same pattern as ReadLock, with the folder's exclusive lock.
Table::WriteLock::WriteLock(Table& table) : table_(table) {
    table_.database_.EnterWrite();
    try {
        table_.EnsureFresh();
    } catch (...) {
        table_.database_.LeaveWrite();
        throw;
    }
}

Table::WriteLock::~WriteLock() {
    table_.database_.LeaveWrite();
}

Table::Table(Database& database, std::filesystem::path path, const TableSchema& schema,
             OpenMode mode)
    : database_(database), path_(std::move(path)), fileName_(path_.filename().string()),
      mode_(mode) {
    // The file's own lock first, then the folder's: a program packing the table holds the
    // first and may be waiting for the second.
    OpenFile();
    // If the folder lock cannot be entered, the descriptor is closed here, because the destructor
    // never runs for a constructor that throws.
    try {
        database_.EnterRead();
    } catch (...) {
        CloseFile();
        throw;
    }
    try {
        const TableStamp stamp = CurrentStamp();
        LoadHeader(stamp.size);
        CheckSchema(schema);
        // Tag names must be non-empty and unique after canonicalising; each tag's expression is
        // compiled against the layout just loaded.
        for (const TagSpec& tag : schema.tags) {
            const std::string name = UpperName(tag.name);
            if (name.empty() || HasTag(name)) {
                throw EInvalidRequest("The index tag \"" + tag.name + "\" of " + Quoted(fileName_) +
                                      " is empty or named twice.");
            }
            tags_.push_back(
                std::make_unique<TagIndex>(name, TagExpression(tag.expression, *layout_)));
        }
        // The stamp and serial are stored only once everything has succeeded, so the first
        // EnsureFresh skips rereading; with tags, tagsLoaded_ stays false until a read needs them.
        stamp_ = stamp;
        tagsLoaded_ = tags_.empty();
        checkedSerial_ = database_.Serial();
    } catch (...) {
        database_.LeaveRead();
        CloseFile();
        throw;
    }
    database_.LeaveRead();
}

Table::~Table() {
    CloseFile();
}

// Tries read-write and falls back to read-only on permission errors; writable_ records which open
// succeeded, and RequireWritable checks it.
void Table::OpenFile() {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    writable_ = fd_ >= 0;
    if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd_ < 0) {
        throw codec::EFileAccess("Cannot open the table " + Quoted(path_.string()) + ": " +
                                 ErrorText(errno) + ".");
    }
    // Directories, devices and other non-regular files are refused even when open() succeeds.
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        CloseFile();
        throw codec::EFileAccess("Cannot open the table " + Quoted(path_.string()) +
                                 ": it is not a regular file.");
    }
    const std::string what = "the table " + Quoted(path_.string());
    // Exclusive mode fails at once if any other flock is held; shared mode waits up to
    // lockTimeout, so it blocks only while another program holds the file exclusively.
    if (mode_ == OpenMode::Exclusive) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            CloseFile();
            throw ETableInUse("The table " + Quoted(fileName_) +
                              " is open in another program; close it there first.");
        }
    } else if (!FlockWithin(fd_, LOCK_SH, database_.options_.lockTimeout, what.c_str())) {
        CloseFile();
        throw ETableInUse("The table " + Quoted(fileName_) +
                          " is being packed or reindexed by another program; please try again "
                          "in a moment.");
    }
}

// Can be called twice safely; resetting fd_ to -1 keeps the destructor from closing a descriptor
// already closed after a failed OpenFile.
void Table::CloseFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void Table::RequireWritable() const {
    if (!writable_) {
        throw codec::EFileAccess("Cannot change the table " + Quoted(path_.string()) +
                                 ": the file is read-only.");
    }
}

void Table::RequireExclusive(const char* work) const {
    if (mode_ != OpenMode::Exclusive) {
        throw ETableInUse("The table " + Quoted(fileName_) + " must be opened for exclusive use " +
                          work + ".");
    }
}

// Record count is bytes 4–7 and change counter bytes 16–19, little-endian; bytes 0x10 0x27 0 0
// give 10000. Byte 7 is widened before the 24-bit shift so a high bit does not overflow a signed
// int. A file shorter than the prefix leaves both at their defaults.
TableStamp Table::CurrentStamp(std::array<std::uint8_t, kHeaderPrefix>* prefix) const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        throw codec::EFileAccess("Cannot read the table " + Quoted(path_.string()) + ": " +
                                 ErrorText(errno) + ".");
    }
    TableStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modifiedNs = Nanoseconds(status.st_mtim);
    stamp.changedNs = Nanoseconds(status.st_ctim);
    std::array<std::uint8_t, kHeaderPrefix> bytes{};
    if (stamp.size >= kHeaderPrefix && ReadAt(fd_, 0, bytes, path_)) {
        stamp.recordCount = static_cast<std::uint32_t>(bytes[4] | bytes[5] << 8 | bytes[6] << 16 |
                                                       static_cast<std::uint32_t>(bytes[7]) << 24);
        stamp.changeCounter =
            static_cast<std::uint32_t>(bytes[16] | bytes[17] << 8 | bytes[18] << 16 |
                                       static_cast<std::uint32_t>(bytes[19]) << 24);
    }
    if (prefix != nullptr) {
        *prefix = bytes;
    }
    return stamp;
}

// The header length comes from the prefix, is raised to at least the prefix and capped at the file
// size; a claimed 1000 bytes in a 600-byte file reads 600. If any read fails, DecodeHeader gets no
// bytes.
void Table::LoadHeader(std::uint64_t fileSize) {
    std::array<std::uint8_t, kHeaderPrefix> prefix{};
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 1> last{};
    if (fileSize >= kHeaderPrefix && ReadAt(fd_, 0, prefix, path_) &&
        ReadAt(fd_, fileSize - 1, last, path_)) {
        const std::size_t length = std::min<std::uint64_t>(
            std::max<std::size_t>(HeaderLengthOf(prefix), kHeaderPrefix), fileSize);
        bytes.resize(length);
        if (!ReadAt(fd_, 0, bytes, path_)) {
            bytes.clear();
        }
    }
    TableHeader header = DecodeHeader(bytes, fileSize, last[0], fileName_);
    // Records share the layout, so a reload must find the very same fields or the table refuses to
    // continue.
    if (!layout_) {
        layout_ = std::make_shared<const Layout>(fileName_, header.fields);
    } else if (layout_->Fields() != header.fields) {
        throw ETableMismatch("The table " + Quoted(fileName_) +
                             " was changed by another program and no longer has the fields it "
                             "was opened with; close it and open it again.");
    }
    header_ = std::move(header);
    // Buffered images may belong to the file as it was before the reload.
    DropBuffer();
}

// Only the fields the program asks for are checked; extra fields in the file are allowed. Numeric
// and Float stand in for each other, so asking for N and finding F passes.
void Table::CheckSchema(const TableSchema& schema) const {
    for (const FieldSpec& wanted : schema.fields) {
        const auto index = layout_->Find(wanted.name);
        if (!index) {
            throw ETableMismatch("The table " + Quoted(fileName_) + " has no field " +
                                 UpperName(wanted.name) + ", which this program needs.");
        }
        const FieldType type = layout_->Field(*index).type;
        const bool numbers = (type == FieldType::Numeric || type == FieldType::Float) &&
                             (wanted.type == FieldType::Numeric || wanted.type == FieldType::Float);
        if (type != wanted.type && !numbers) {
            throw ETableMismatch(
                "The field " + UpperName(wanted.name) + " of the table " + Quoted(fileName_) +
                " is of type " + std::string(1, static_cast<char>(type)) + ", not of type " +
                std::string(1, static_cast<char>(wanted.type)) + " as this program needs.");
        }
    }
}

// Raw pointers into tags_, valid while the table lives; the cache functions fill these tags
// through them.
std::vector<TagIndex*> Table::Tags() const {
    std::vector<TagIndex*> tags;
    for (const auto& tag : tags_) {
        tags.push_back(tag.get());
    }
    return tags;
}

void Table::LoadTags() {
    ++generation_;
    // With no tags there is nothing to load; otherwise ReadIndexCache fills the tags and cache_
    // when the cache matches stamp_. With a base of 8000 and a length of 9500, 1500 exceeds 1000,
    // so the cache is rewritten.
    if (tags_.empty() || ReadIndexCache(path_, stamp_, Tags(), cache_)) {
        tagsLoaded_ = true;
        // Tags read whole with many changes to sum up: written whole, so that the next reading
        // of them is quick. (Commits keep the changes within a quarter of the base; this keeps
        // the programs that read the tags whole within an eighth.)
        if (cache_.length - cache_.baseLength > cache_.baseLength / 8) {
            SaveIndexCache();
        }
        return;
    }
    // The cache does not match, so the tags are built from the records and the cache is written,
    // letting the next load read it.
    RebuildTags({});
    SaveIndexCache();
}

void Table::EnsureTags() {
    if (!tagsLoaded_) {
        LoadTags();
    }
}

// The view is reopened when it is missing or was opened for another stamp; nullopt comes back when
// no view opens or the block is damaged.
std::optional<std::vector<RecNo>> Table::LookUpInCache(const TagIndex& tag, std::string_view key) {
    if (!view_ || view_->Stamp() != stamp_) {
        view_ = IndexCacheView::Open(path_, stamp_, Tags(), cache_);
    }
    std::optional<std::vector<RecNo>> found;
    if (view_) {
        found = view_->RecordsWithKey(tag, key);
        if (!found) {
            view_.reset(); // a damaged block: the tags are loaded (or rebuilt) instead
        }
    }
    return found;
}

// If cache_ alone cannot take the change and no view matches the stamp, a view of the current file
// is opened before asking IndexCacheTakes again.
bool Table::CacheTakes(const std::vector<TagChange>& changes) {
    const std::uint64_t size = CacheChangeSize(Tags(), changes);
    if (!IndexCacheTakes(cache_, stamp_, size) && !(view_ && view_->Stamp() == stamp_)) {
        view_ = IndexCacheView::Open(path_, stamp_, Tags(), cache_); // what the file holds
    }
    return IndexCacheTakes(cache_, stamp_, size);
}

// Scans the records in chunks of about kScanChunk bytes, skips deleted ones, and collects one
// entry per tag per record in record order. For 12000 records at 5242 per chunk, progress hears 0,
// 5242, 10484 and 12000.
void Table::RebuildTags(const Progress& progress) {
    const std::uint32_t total = header_.recordCount;
    const std::size_t length = header_.recordLength;
    std::vector<std::vector<TagIndex::Entry>> entries(tags_.size());
    for (auto& list : entries) {
        list.reserve(total);
    }
    if (progress) {
        progress(0, total);
    }
    const std::size_t perChunk = std::max<std::size_t>(1, kScanChunk / length);
    std::vector<std::uint8_t> chunk;
    for (std::uint32_t first = 1; first <= total;) {
        const std::size_t count = std::min<std::size_t>(perChunk, total - first + 1);
        chunk.resize(count * length);
        // A short read means the header counts more records than the file holds.
        if (!ReadAt(fd_, header_.headerLength + std::uint64_t{first - 1} * length, chunk, path_)) {
            throw EDamagedTable("The table " + Quoted(fileName_) +
                                " is damaged: the file ends before its last record.");
        }
        for (std::size_t at = 0; at < count; ++at) {
            const std::span<const std::uint8_t> image(chunk.data() + at * length, length);
            if (image[0] == kRecordDeleted) {
                continue;
            }
            const RecNo record = first + static_cast<RecNo>(at);
            for (std::size_t tag = 0; tag < tags_.size(); ++tag) {
                entries[tag].emplace_back(tags_[tag]->Expression().KeyOf(image), record);
            }
        }
        first += static_cast<std::uint32_t>(count);
        if (progress) {
            progress(first - 1, total);
        }
    }
    // Tags are replaced only after the whole scan succeeds, so a throw midway leaves the previous
    // entries.
    for (std::size_t tag = 0; tag < tags_.size(); ++tag) {
        tags_[tag]->Assign(std::move(entries[tag]));
    }
    ++generation_;
    tagsLoaded_ = true;
}

void Table::SaveIndexCache() {
    if (!tags_.empty()) {
        WriteIndexCache(path_, stamp_, Tags(), cache_);
    }
}

// Zeroing the stamp and serial makes EnsureFresh's fast check fail, so the next lock rereads the
// file.
void Table::Forget() {
    view_.reset();
    stamp_ = TableStamp{};
    checkedSerial_ = 0;
    DropBuffer();
}

// Fast path: nothing changed in the folder since the last check and a stamp is known.
void Table::EnsureFresh() {
    if (checkedSerial_ == database_.Serial() && stamp_ != TableStamp{}) {
        return;
    }
    struct stat onDisk {};
    if (::stat(path_.c_str(), &onDisk) != 0) {
        throw codec::EFileAccess("The table " + Quoted(path_.string()) +
                                 " can no longer be found: " + ErrorText(errno) + ".");
    }
    struct stat open {};
    // The path is compared with the open descriptor by inode and device; a difference means the
    // name now points at another file.
    if (::fstat(fd_, &open) != 0 || open.st_ino != onDisk.st_ino || open.st_dev != onDisk.st_dev) {
        // Another program put a new file in its place (a pack, a restored copy).
        CloseFile();
        OpenFile();
        // A zero stamp cannot equal the new one, so the header is reloaded below.
        stamp_ = TableStamp{};
    }
    const TableStamp stamp = CurrentStamp();
    if (stamp != stamp_) {
        LoadHeader(stamp.size);
        stamp_ = stamp;
        // Entries in the tags belong to the old stamp; bumping generation_ marks state derived
        // from them as outdated.
        tagsLoaded_ = tags_.empty(); // loaded again when a read needs them
        ++generation_;
    }
    checkedSerial_ = database_.Serial();
}

// An unknown tag raises EInvalidRequest rather than returning nothing.
const TagIndex& Table::TagNamed(std::string_view tag) const {
    const std::string name = UpperName(tag);
    for (const auto& index : tags_) {
        if (index->Name() == name) {
            return *index;
        }
    }
    throw EInvalidRequest("The table " + Quoted(fileName_) + " has no index tag " + name + ".");
}

bool Table::HasTag(std::string_view tag) const {
    const std::string name = UpperName(tag);
    return std::any_of(tags_.begin(), tags_.end(),
                       [&](const auto& index) { return index->Name() == name; });
}

// Callers pass 1 to recordCount. On a miss, up to kReadAhead/length records are read from `record`
// on, capped at the end: record 9990 of 10000 reads 11. The span dies when the next miss resizes
// buffer_.
std::span<const std::uint8_t> Table::BufferedImage(RecNo record) {
    const std::size_t length = header_.recordLength;
    if (record < bufferFirst_ || record >= bufferFirst_ + bufferCount_) {
        const std::size_t count = std::min<std::size_t>(
            std::max<std::size_t>(1, kReadAhead / length), header_.recordCount - record + 1);
        buffer_.resize(count * length);
        if (!ReadAt(fd_, header_.headerLength + std::uint64_t{record - 1} * length, buffer_,
                    path_)) {
            DropBuffer();
            throw EDamagedTable("The table " + Quoted(fileName_) +
                                " is damaged: the file ends before record " +
                                std::to_string(record) + ".");
        }
        bufferFirst_ = record;
        bufferCount_ = static_cast<std::uint32_t>(count);
    }
    return std::span<const std::uint8_t>(buffer_).subspan(
        std::size_t{record - bufferFirst_} * length, length);
}

// Copies so the image outlives the buffer; `image` must hold the record length.
void Table::ReadImage(RecNo record, std::span<std::uint8_t> image) {
    const auto buffered = BufferedImage(record);
    std::copy(buffered.begin(), buffered.end(), image.begin());
}

bool Table::IsDeletedOnDisk(RecNo record) {
    return BufferedImage(record)[0] == kRecordDeleted;
}

// Counts deleted records as well; the lock refreshes the header first.
std::uint32_t Table::RecordCount() {
    ReadLock lock(*this);
    return header_.recordCount;
}

// Numbers outside 1..recordCount raise before the buffer is touched, which BufferedImage relies
// on.
Record Table::Read(RecNo record) {
    ReadLock lock(*this);
    if (record == 0 || record > header_.recordCount) {
        throw EInvalidRequest("The table " + Quoted(fileName_) + " has no record " +
                              std::to_string(record) + "; it holds " +
                              std::to_string(header_.recordCount) + ".");
    }
    std::vector<std::uint8_t> image(header_.recordLength);
    ReadImage(record, image);
    return Record(layout_, record, image);
}

// The key is normalised by the tag's expression first. If the tags are not loaded, the cache view
// is tried, and only when it cannot tell are the tags loaded.
std::vector<RecNo> Table::RecordsWithKey(std::string_view tag, std::string_view key) {
    ReadLock lock(*this);
    const TagIndex& index = TagNamed(tag);
    const std::string sought = index.Expression().KeyOfText(key);
    if (!tagsLoaded_) {
        if (auto found = LookUpInCache(index, sought)) {
            return std::move(*found);
        }
        EnsureTags();
    }
    // Equal keys sit together, so [LowerBound, UpperBound) is exactly the matching run.
    const std::size_t first = index.LowerBound(sought);
    const std::size_t last = index.UpperBound(sought);
    std::vector<RecNo> records;
    records.reserve(last - first);
    for (std::size_t at = first; at < last; ++at) {
        records.push_back(index.RecNoAt(at));
    }
    return records;
}

std::size_t Table::CountWithPrefix(std::string_view tag, std::string_view prefix) {
    // Prefix counting needs the tags in memory, so the lock loads them.
    ReadLock lock(*this, true);
    const TagIndex& index = TagNamed(tag);
    const std::string sought = index.Expression().KeyOfText(prefix);
    const std::size_t first = index.LowerBound(sought);
    return index.PrefixEnd(first, sought) - first;
}

std::vector<RecNo> Table::Order(std::string_view tag) {
    ReadLock lock(*this, true);
    if (!tag.empty()) {
        return TagNamed(tag).RecNos();
    }
    // The first tag's entries mark the kept records, so no record is read from disk; walking the
    // marks gives them in record order.
    if (!tags_.empty()) {
        // Every tag holds exactly the records that are not deleted.
        std::vector<bool> kept(std::size_t{header_.recordCount} + 1, false);
        tags_.front()->ForEachRun([&kept](std::span<const RecNo> recnos, std::span<const char>) {
            for (const RecNo record : recnos) {
                kept[record] = true;
            }
        });
        std::vector<RecNo> records;
        records.reserve(tags_.front()->Size());
        for (RecNo record = 1; record <= header_.recordCount; ++record) {
            if (kept[record]) {
                records.push_back(record);
            }
        }
        return records;
    }
    // Without tags, each record's deleted flag is read through the read-ahead buffer.
    std::vector<RecNo> records;
    for (RecNo record = 1; record <= header_.recordCount; ++record) {
        if (!IsDeletedOnDisk(record)) {
            records.push_back(record);
        }
    }
    return records;
}

} // namespace quarvex::dbase
