/*
 * Computes version tokens of loan records and reads and writes the whole contents of a database
 * for a copy. A LoanVersion pairs an FNV-1a hash of a loan record's raw bytes with the text of its
 * saved stamp; RequireVersion compares it with the current record and throws EStaleLoan on any
 * difference. The export side lists accounts, links, stored loans and the last-loan counter. The
 * import side is FolderImport, which holds one transaction from its constructor's emptiness check
 * to Commit. In between it appends accounts, loans with their schedule rows, and links, and at
 * Commit it writes LASTLOANNO.
 */
#include "amortization/database/AmortTables.h"
#include "amortization/database/DateFields.h"
#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"
#include "amortization/database/TAmortDatabase.h"
#include "platform/dbase/Cursor.h"

#include <cstdio>
#include <set>

// Loan versions, and copying the whole database in and out (db copy).
namespace quarvex::amortization::database {

namespace {

// FNV-1a: any change of the record's bytes (its values or its stamp) changes the token.
std::string Fingerprint(std::span<const std::uint8_t> bytes) {
    // The 64-bit FNV offset basis; the multiplier below is the 64-bit FNV prime.
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    // Sixteen hex digits plus the terminating null; %016llx zero-pads, so every token has the same
    // length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace

// The savedAt text is rebuilt from the record's own date and time fields, so EStaleLoan can report
// when the newer version was saved.
LoanVersion TAmortDatabase::VersionOfRecord(const dbase::Record& record) const {
    const RecordStamp saved{FromFieldDate(record.DateValue(loanColumns_->recordDate)),
                            StampSecondOf(record.Text(loanColumns_->recordTime))};
    return LoanVersion{Fingerprint(record.Bytes()), StampText(saved)};
}

// Both parts are compared, so a change to any byte of the record counts as stale even when the
// stamp is the same.
void TAmortDatabase::RequireVersion(const std::string& loanNo, const LoanVersion& expected) {
    const std::vector<dbase::RecNo> found = loans_->RecordsWithKey(kLoanNoTag, loanNo);
    if (found.empty()) {
        return; // deleted meanwhile: the save makes it again, nothing is overwritten
    }
    const LoanVersion now = VersionOfRecord(loans_->Read(found.front()));
    if (!(now == expected)) {
        throw EStaleLoan(loanNo, now.savedAt);
    }
}

// Trims the number before the lookup and returns nullopt when it is not on the loan tag.
std::optional<LoanVersion> TAmortDatabase::VersionOf(std::string_view loanNo) {
    auto scope = database_.Read();
    const std::vector<dbase::RecNo> found = loans_->RecordsWithKey(kLoanNoTag, TrimmedKey(loanNo));
    if (found.empty()) {
        return std::nullopt;
    }
    return VersionOfRecord(loans_->Read(found.front()));
}

// Checks only the four data tables for records; the system table with the loan counter is not
// looked at.
bool TAmortDatabase::IsEmpty() {
    auto scope = database_.Read();
    for (dbase::Table* table : {accounts_, loans_, links_, rows_}) {
        if (!table->Order().empty()) {
            return false;
        }
    }
    return true;
}

// Reads LASTLOANNO from the first system record; 0 when the table has no record or the field gives
// no value. Opens no read scope of its own.
std::int64_t TAmortDatabase::LastLoanNumber() {
    dbase::Cursor cursor(*system_);
    return cursor.First() ? cursor.Current().Integer("LASTLOANNO").value_or(0) : 0;
}

// Lists links in table order rather than by a tag, with their stamp decoded from RECORDDATE and
// RECORDTIME so AddLink can write it back as it was.
std::vector<StoredLink> TAmortDatabase::AllLinks() {
    auto scope = database_.Read();
    std::vector<StoredLink> links;
    for (const dbase::RecNo number : links_->Order()) {
        const dbase::Record link = links_->Read(number);
        links.push_back(StoredLink{link.Text("ACCOUNTNO"), link.Text("LOANNO"),
                                   link.Text("PRIMARY"), link.Text("USERID"),
                                   RecordStamp{FromFieldDate(link.DateValue("RECORDDATE")),
                                               StampSecondOf(link.Text("RECORDTIME"))}});
    }
    return links;
}

// LoadLoan resolves the number, and the record is then looked up again by loaded.loan.LoanNo to
// read the property fields and the saved stamp.
StoredLoan TAmortDatabase::ReadStoredLoan(std::string_view loanNo) {
    auto scope = database_.Read();
    LoadedLoan loaded = LoadLoan(loanNo);
    const dbase::Record record =
        loans_->Read(loans_->RecordsWithKey(kLoanNoTag, loaded.loan.LoanNo).front());
    StoredLoan stored;
    stored.loan = std::move(loaded.loan);
    stored.properties = loanColumns_->ReadProperties(record);
    stored.saved = RecordStamp{FromFieldDate(record.DateValue(loanColumns_->recordDate)),
                               StampSecondOf(record.Text(loanColumns_->recordTime))};
    stored.schedule = std::move(loaded.schedule);
    return stored;
}

// An import into the tables of a folder: one change that holds the folder from the check
// that it is empty to the commit.
class FolderImport : public DatabaseImport {
public:
    // Begins the change before checking the tables, so the emptiness check and every append below
    // belong to the same transaction. A record in any of the four data tables raises
    // kDatabaseNotEmpty.
    explicit FolderImport(TAmortDatabase& database)
        : database_(database), change_(database.database_.Begin()) {
        for (dbase::Table* table :
             {database_.accounts_, database_.loans_, database_.links_, database_.rows_}) {
            if (!table->Order().empty()) {
                throw EAmortDB(kDatabaseNotEmpty,
                               "The copy goes into an empty database only, and " +
                                   database_.Location() + " already holds accounts or loans.");
            }
        }
    }

    // Duplicates are caught within this import through an upper-cased copy of the trimmed number,
    // so "ab1" and "AB1" collide. The table itself is not searched, since it was empty at the
    // start.
    void AddAccount(const TAccountRec& account) override {
        const std::string number = TrimmedKey(account.AccountNo);
        std::string upper = number;
        for (char& c : upper) {
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        if (number.empty()) {
            RaiseAmortDBError(kAccountNoRequired);
        }
        if (!accountNumbers_.insert(upper).second) {
            RaiseAccountNoInUse(number);
        }
        dbase::Record record = database_.accounts_->NewRecord();
        database_.accountColumns_->Fill(record, account);
        // The account's own recorded date and time are copied instead of a new stamp, so the copy
        // keeps when each record was made.
        record.SetDate(database_.accountColumns_->recordDate, ToFieldDate(account.RecordDate));
        record.SetText(database_.accountColumns_->recordTime, account.RecordTime);
        change_.Append(*database_.accounts_, record);
    }

    // All rows are built before anything is appended, so an error from filling a row raises before
    // the loan record is staged. Rows carry the trimmed loan number and the loan's saved stamp.
    void AddLoan(const StoredLoan& loan) override {
        dbase::Record record = database_.loans_->NewRecord();
        database_.loanColumns_->Fill(record, loan.loan, loan.saved);
        database_.loanColumns_->FillProperties(record, loan.properties);
        std::vector<dbase::Record> rows;
        for (const TTransRec& row : loan.schedule.Records()) {
            rows.push_back(database_.rows_->NewRecord());
            database_.rowColumns_->Fill(rows.back(), TrimmedKey(loan.loan.LoanNo), row, loan.saved);
        }
        change_.Append(*database_.loans_, record);
        for (const dbase::Record& row : rows) {
            change_.Append(*database_.rows_, row);
        }
    }

    // Writes every field of the link, including PRIMARY and USERID, which AppendLink leaves as
    // NewRecord made them, and the link's original stamp.
    void AddLink(const StoredLink& link) override {
        dbase::Record record = database_.links_->NewRecord();
        record.SetText("LOANNO", link.LoanNo);
        record.SetText("ACCOUNTNO", link.AccountNo);
        record.SetText("PRIMARY", link.Primary);
        record.SetText("USERID", link.UserID);
        record.SetDate("RECORDDATE", ToFieldDate(link.made.date));
        record.SetText("RECORDTIME", StampTimeText(link.made.secondOfDay));
        change_.Append(*database_.links_, record);
    }

    // Updates the first system record in place, or appends one when the table has none, then
    // commits everything staged since the constructor as one change.
    void Commit(std::int64_t lastLoanNo) override {
        dbase::Cursor cursor(*database_.system_);
        const bool kept = cursor.First();
        dbase::Record counter = kept ? cursor.Current() : database_.system_->NewRecord();
        counter.SetInteger("LASTLOANNO", lastLoanNo);
        if (kept) {
            change_.Replace(*database_.system_, cursor.Number(), counter);
        } else {
            change_.Append(*database_.system_, counter);
        }
        change_.Commit();
    }

private:
    TAmortDatabase& database_;
    dbase::Transaction change_;
    // The upper-cased account numbers added so far in this import.
    std::set<std::string> accountNumbers_;
};

// The caller owns the import; the FolderImport constructor throws when the folder is not empty.
std::unique_ptr<DatabaseImport> TAmortDatabase::BeginImport() {
    return std::make_unique<FolderImport>(*this);
}

} // namespace quarvex::amortization::database
