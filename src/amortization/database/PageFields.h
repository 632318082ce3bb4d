#pragma once

#include "amortization/database/AccountColumns.h"
#include "amortization/database/LoanColumns.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The entry fields of the database window's account and loan pages: prompt, control, the
// record field each edits, its length and what it does with typed text.
namespace quarvex::amortization::database {

enum class EntryRule {
    Plain,           // kept as typed
    UpperCase,       // letters in capitals (states)
    PhonePicture,    // digits laid into "999-999-9999"
    SSNumberPicture, // digits laid into "###-##-####"
};

template <class Record> struct PageField {
    std::string_view prompt;
    std::string_view control;
    std::string Record::*field;
    std::size_t maxLength;
    EntryRule rule;
};
using AccountField = PageField<TAccountRec>;
using LoanPropertyField = PageField<TLoanProperties>;

inline constexpr std::size_t kAccountFieldCount = 16;
inline constexpr std::size_t kLoanPropertyFieldCount = 9;
// The account page: number, names, business, address, city, state, zip, country, phones,
// extension, social security number and comment.
const std::array<AccountField, kAccountFieldCount>& AccountFields();
// The loan page's property fields.
const std::array<LoanPropertyField, kLoanPropertyFieldCount>& LoanPropertyFields();

// The text a field keeps when `typed` is typed or pasted into it: its rule applied, then cut
// to its length.
std::string ApplyEntryRule(EntryRule rule, std::size_t maxLength, std::string_view typed);

// The digits of the text laid into the picture's '#' places as far as they go:
// "123456789" and "123 45 6789" give "123-45-6789", "1234" gives "123-4".
std::string FormatDigitPicture(std::string_view typed, std::string_view picture);

} // namespace quarvex::amortization::database
