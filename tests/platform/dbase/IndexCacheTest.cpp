#include "LoanVersions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sys/stat.h>

// The tags kept up to date change by change: in memory, and in the index cache, where each
// commit appends its entries. Every tag is checked against the order worked out here from the
// records themselves, never against the engine's own index code.
namespace quarvex::dbase {
namespace {

using namespace testing;
namespace fs = std::filesystem;

std::string Capitals(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// The walk of a tag on `field` as dBASE orders it: the records not deleted, by key, and among
// equal keys by record number; read from the file record by record.
std::vector<RecNo> OrderFromRecords(Table& table, const std::string& field, bool upper) {
    std::vector<std::pair<std::string, RecNo>> entries;
    for (RecNo record = 1; record <= table.RecordCount(); ++record) {
        const Record values = table.Read(record);
        if (!values.IsDeleted()) {
            const std::string key = values.Text(field);
            entries.emplace_back(upper ? Capitals(key) : key, record);
        }
    }
    std::sort(entries.begin(), entries.end());
    std::vector<RecNo> order;
    for (const auto& entry : entries) {
        order.push_back(entry.second);
    }
    return order;
}

std::string TrimmedCopy(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// 3 000 rows of the loans 100 to 199, whose keys come before loan 7's in the tag.
void AddRowsOfOtherLoans(Database& database) {
    Table& rows = database.Open("Trans.dbf", RowSchema());
    AppendRecords(database, rows, 3000, [](Record& record, int index) {
        record.SetText("LOANNO", std::to_string(100 + index / 30));
    });
}

// Loan 7, version 1, saved after the rows of the other loans.
void SaveLoanBesideOtherLoans(const fs::path& folder) {
    Database database(folder);
    AddRowsOfOtherLoans(database);
    SaveLoanVersion(database, 1);
}

struct CacheFile {
    std::uint64_t inode = 0;
    Bytes bytes;
};

CacheFile ReadCache(const fs::path& path) {
    struct stat status {};
    CacheFile file;
    if (::stat(path.c_str(), &status) == 0) {
        file.inode = status.st_ino;
    }
    file.bytes = FileBytes(path);
    return file;
}

// The records of each last name, as a walk of the tag by names gives them.
std::map<std::string, std::vector<RecNo>> RecordsByName(Table& table,
                                                        const std::vector<RecNo>& byName) {
    std::map<std::string, std::vector<RecNo>> records;
    for (const RecNo record : byName) {
        records[Capitals(table.Read(record).Text("LASTNAME"))].push_back(record);
    }
    return records;
}

// Two programs take turns changing the accounts: appends, deletions and renamings, thousands
// of records whose many equal names span the tags' blocks. The first walks its tags, which it
// keeps in memory; the second only looks names up, which it does in the index cache without
// loading the tags. After every commit both, and a third program opening the folder, find
// what the records say.
TEST(IndexCacheTest, TagsChangedCommitByCommitAgreeWithTheRecords) {
    quarvex::testing::TempDirectory folder;
    Database first(folder.Path());
    Database second(folder.Path());
    Table& accounts = first.Open("Accnts.dbf", AccountSchema());
    Table& others = second.Open("Accnts.dbf", AccountSchema());
    std::mt19937 random(20240305);
    const std::vector<std::string> names = {"Adams", "adams", "Baker", "Clark", "", "Zed"};
    int number = 0;
    for (int commit = 0; commit < 24; ++commit) {
        Database& database = commit % 2 == 0 ? first : second;
        Table& table = commit % 2 == 0 ? accounts : others;
        Transaction change = database.Begin();
        const RecNo count = table.RecordCount();
        for (int index = 0, appended = static_cast<int>(random() % 400); index < appended;
             ++index) {
            Record record = table.NewRecord();
            record.SetText("ACCOUNTNO", "A" + std::to_string(100000 + number++ * 7 % 5003));
            record.SetText("LASTNAME", names[random() % names.size()]);
            change.Append(table, record);
        }
        for (int index = 0; count > 0 && index < 60; ++index) {
            const RecNo record = 1 + static_cast<RecNo>(random() % count);
            if (index % 2 == 0) {
                change.Delete(table, record);
            } else {
                Record renamed = table.Read(record);
                renamed.SetText("LASTNAME", names[random() % names.size()]);
                change.Replace(table, record, renamed);
            }
        }
        change.Commit();

        Database third(folder.Path());
        Table& fresh = third.Open("Accnts.dbf", AccountSchema());
        const auto byName = OrderFromRecords(fresh, "LASTNAME", true);
        const auto byNumber = OrderFromRecords(fresh, "ACCOUNTNO", true);
        const auto named = RecordsByName(fresh, byName);
        for (const std::string name : {"ADAMS", "BAKER", "", "ZED", "NOBODY"}) {
            const auto found = named.find(name);
            const std::vector<RecNo> expected =
                found == named.end() ? std::vector<RecNo>{} : found->second;
            ASSERT_EQ(fresh.RecordsWithKey("LASTNAME", name), expected) << "commit " << commit;
            ASSERT_EQ(others.RecordsWithKey("LASTNAME", name), expected) << "commit " << commit;
        }
        for (Table* reader : {&accounts, &fresh}) {
            ASSERT_EQ(reader->Order("LASTNAME"), byName) << "after commit " << commit;
            ASSERT_EQ(reader->Order("ACCOUNTNO"), byNumber) << "after commit " << commit;
        }
        const std::size_t beginning = static_cast<std::size_t>(
            std::count_if(byNumber.begin(), byNumber.end(), [&](RecNo record) {
                return fresh.Read(record).Text("ACCOUNTNO").starts_with("A1025");
            }));
        EXPECT_EQ(fresh.CountWithPrefix("ACCOUNTNO", "a1025"), beginning);
    }
    EXPECT_GT(accounts.Order("LASTNAME").size(), 2000u); // more than one block of entries
}

// A save adds its entries to the end of the cache: the file keeps its identity and every byte
// it had, whatever the size of the table; and another program opening the folder uses the
// cache as it stands, without writing it anew.
TEST(IndexCacheTest, ASaveAppendsToTheIndexCacheAndNeverWritesItAnew) {
    quarvex::testing::TempDirectory folder;
    const fs::path cache = folder.Path() / "Trans.qix";
    SaveLoanBesideOtherLoans(folder.Path());
    for (const int version : {2, 3, 4}) {
        const CacheFile before = ReadCache(cache);
        ASSERT_FALSE(before.bytes.empty());
        Database database(folder.Path());
        SaveLoanVersion(database, version);
        const CacheFile after = ReadCache(cache);
        EXPECT_EQ(after.inode, before.inode) << "version " << version;
        ASSERT_GT(after.bytes.size(), before.bytes.size());
        EXPECT_LT(after.bytes.size() - before.bytes.size(), before.bytes.size() / 4);
        EXPECT_TRUE(std::equal(before.bytes.begin(), before.bytes.end(), after.bytes.begin()))
            << "version " << version << ": the bytes before the change were rewritten";
    }
    const CacheFile saved = ReadCache(cache);
    EXPECT_EQ(SavedLoanVersion(folder.Path()), 4);
    const CacheFile read = ReadCache(cache);
    EXPECT_EQ(read.inode, saved.inode);
    EXPECT_EQ(read.bytes, saved.bytes);
}

// Saving a loan reads, of the cache, its header, its changes and the few blocks of entries
// between the start of the binary search and the loan's own: a block of other loans' entries
// that could not be read (damaged here, to show that it was not read) is no matter to it.
// Reading the whole tag, as walking it does, finds the damage and rebuilds the tag.
TEST(IndexCacheTest, SavingALoanReadsTheCacheOnlyAroundItsOwnEntries) {
    quarvex::testing::TempDirectory folder;
    const fs::path cache = folder.Path() / "Trans.qix";
    SaveLoanBesideOtherLoans(folder.Path());
    fs::remove(cache);
    EXPECT_EQ(SavedLoanVersion(folder.Path()), 1); // the cache written whole, one base
    Bytes bytes = FileBytes(cache);
    const std::size_t firstBlock = 8 + (bytes[8] | bytes[9] << 8 | bytes[10] << 16) + 8;
    ASSERT_LT(firstBlock + 100, bytes.size());
    bytes[firstBlock + 100] ^= 0x5A; // the entries of loans 100 to 117
    WriteBytes(cache, bytes);
    const std::uint64_t inode = ReadCache(cache).inode;
    {
        Database database(folder.Path());
        SaveLoanVersion(database, 2);
        EXPECT_EQ(database.Open("Trans.dbf", RowSchema()).RecordsWithKey("LOANNO", "7").size(), 5u);
    }
    EXPECT_EQ(ReadCache(cache).inode, inode) << "the cache was written anew";
    EXPECT_EQ(SavedLoanVersion(folder.Path()), 2);
    Database database(folder.Path());
    Table& rows = database.Open("Trans.dbf", RowSchema());
    EXPECT_EQ(rows.RecordsWithKey("LOANNO", "100").size(), 30u);
}

// A lookup in the cache, in its base and in the changes after it, finds exactly the key
// sought: never a longer or a shorter one that begins alike, nor a key cut to the field's
// width.
TEST(IndexCacheTest, LookupsInTheCacheFindExactKeysOnly) {
    quarvex::testing::TempDirectory folder;
    const std::vector<std::string> loans = {"123456789", "12345678", "1234567", "7", "70"};
    {
        Database database(folder.Path());
        Table& rows = database.Open("Trans.dbf", RowSchema());
        AppendRecords(database, rows, 400, [&](Record& record, int index) {
            record.SetText("LOANNO", loans[static_cast<std::size_t>(index) % loans.size()]);
        });
        rows.RecordsWithKey("LOANNO", "7"); // the cache written whole
        AppendRecords(database, rows, 5, [&](Record& record, int index) {
            record.SetText("LOANNO", loans[static_cast<std::size_t>(index)]);
        }); // and a change appended to it
    }
    struct Case {
        std::string sought;
        std::size_t found;
    };
    const Case cases[] = {{"123456789", 81}, {"12345678", 81}, {"1234567", 81},
                          {"7", 81},         {"7  ", 81},      {"70", 81},
                          {"1234567890", 0}, {"123", 0},       {"", 0}};
    for (const Case& c : cases) {
        Database database(folder.Path());
        Table& rows = database.Open("Trans.dbf", RowSchema());
        const std::vector<RecNo> found = rows.RecordsWithKey("LOANNO", c.sought);
        EXPECT_EQ(found.size(), c.found) << "\"" << c.sought << "\"";
        for (const RecNo record : found) {
            EXPECT_EQ(rows.Read(record).Text("LOANNO"), TrimmedCopy(c.sought));
        }
    }
}

// A program that reads the tags whole from a cache of many changes writes the cache whole, so
// that the next reading is quick; another program that had read the cache before, and saves
// a loan afterwards, appends its change to the new file rather than leaving the cache stale
// for every program after it to rebuild from the records.
TEST(IndexCacheTest, ACacheAnotherProgramWroteAnewIsAppendedTo) {
    quarvex::testing::TempDirectory folder;
    const fs::path cache = folder.Path() / "Trans.qix";
    {
        Database database(folder.Path());
        AddRowsOfOtherLoans(database);
        for (int save = 0; save < 24; ++save) {
            SaveLoanVersion(database, 2 + save % 2);
        }
    }
    Database saving(folder.Path());
    EXPECT_EQ(saving.Open("Trans.dbf", RowSchema()).RecordsWithKey("LOANNO", "7").size(), 6u);
    const std::uint64_t appended = ReadCache(cache).inode;
    {
        Database walking(folder.Path());
        Cursor cursor(walking.Open("Trans.dbf", RowSchema()), "LOANNO");
        EXPECT_TRUE(cursor.Seek("7"));
    }
    const std::uint64_t rewritten = ReadCache(cache).inode;
    EXPECT_NE(rewritten, appended) << "the tags read whole did not write the cache anew";
    SaveLoanVersion(saving, 4);
    const CacheFile saved = ReadCache(cache);
    EXPECT_EQ(saved.inode, rewritten) << "the save did not append to the new cache";
    EXPECT_EQ(SavedLoanVersion(folder.Path()), 4);
    EXPECT_EQ(ReadCache(cache).inode, rewritten) << "the cache was stale and rebuilt";
}

// Saves that each append to the cache would grow it without end: once the changes outgrow the
// tags they change, the next save writes the cache whole, so that it stays within twice the
// size of the tags as they stand (and opening reads no more than that).
TEST(IndexCacheTest, TheIndexCacheStaysWithinTwiceTheTags) {
    quarvex::testing::TempDirectory folder;
    const fs::path cache = folder.Path() / "Trans.qix";
    std::uintmax_t largest = 0;
    for (int save = 0; save < 40; ++save) {
        Database database(folder.Path());
        SaveLoanVersion(database, 2 + save % 2);
        largest = std::max(largest, fs::file_size(cache));
    }
    fs::remove(cache);
    EXPECT_EQ(SavedLoanVersion(folder.Path()), 3); // rebuilt from the records, written whole
    const std::uintmax_t whole = fs::file_size(cache);
    EXPECT_LE(largest, 2 * whole + 200) << "whole: " << whole;
}

// A program killed while it appended a change to the cache leaves it cut short; a cache can
// also be damaged, or put back from a copy of an earlier state. Each costs a rebuild when the
// tables are next read, never a wrong answer, and saving goes on from there.
TEST(IndexCacheTest, ACacheCutShortDamagedOrStaleCostsARebuildNotAWrongAnswer) {
    quarvex::testing::TempDirectory folder;
    const fs::path cache = folder.Path() / "Trans.qix";
    {
        Database database(folder.Path());
        SaveLoanVersion(database, 1);
        SaveLoanVersion(database, 2);
    }
    const Bytes beforeLast = FileBytes(cache);
    {
        Database database(folder.Path());
        SaveLoanVersion(database, 3);
    }
    const Bytes whole = FileBytes(cache);
    ASSERT_GT(whole.size(), beforeLast.size());
    const std::size_t lastChange = whole.size() - beforeLast.size();
    const auto before = Snapshot(folder.Path());
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    for (const std::size_t kept : {std::size_t{3}, lastChange / 2, lastChange - 1}) {
        cases.push_back({"cut short in its last change", Bytes(whole.begin(), whole.end() - kept)});
    }
    Bytes flipped = whole;
    flipped[whole.size() - lastChange / 2] ^= 0x20;
    cases.push_back({"a byte of its last change damaged", flipped});
    cases.push_back({"as it was before the last save", beforeLast});
    Bytes longer = whole;
    longer.insert(longer.end(), 7, 0xEE);
    cases.push_back({"with bytes after its last change", longer});
    for (const Case& c : cases) {
        Restore(folder.Path(), before);
        WriteBytes(cache, c.bytes);
        EXPECT_EQ(SavedLoanVersion(folder.Path()), 3) << c.what;
        {
            Database database(folder.Path());
            SaveLoanVersion(database, 4);
        }
        EXPECT_EQ(SavedLoanVersion(folder.Path()), 4) << c.what;
    }
}

} // namespace
} // namespace quarvex::dbase
