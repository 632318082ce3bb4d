#pragma once

#include <array>
#include <string_view>

namespace quarvex::amortization::database {

// The columns the accounts can be ordered and searched by, in the order of the search list.
enum class AccountColumn { AccountNo, LastName, FirstName, SSNumber, City, State };

// "Account No", "Last Name", "First Name", "SS Number", "City", "State".
inline constexpr std::array<std::string_view, 6> kAccountSearchList = {
    "Account No", "Last Name", "First Name", "SS Number", "City", "State"};
inline constexpr AccountColumn kDefaultAccountOrder = AccountColumn::LastName;

} // namespace quarvex::amortization::database
