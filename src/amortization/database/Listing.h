#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarvex::amortization::database {

// Where a row stands in an ordered listing: the value its order compares (an account's
// column in capitals; empty for loans, which stand in the order they were stored) and the
// order rows were added in, which settles ties. A key stays meaningful after its row is
// gone: the rows after it are still after it.
struct ListKey {
    std::string key;
    std::int64_t sequence = 0;
    friend bool operator==(const ListKey&, const ListKey&) = default;
};

template <class Row> struct Listed {
    Row row;
    ListKey at;
};

// One ordered listing of the schedule database (the accounts in the order of a column, or
// every loan), read a page at a time so that a listing of a hundred thousand rows answers at
// once: After and Before go on from a row's key (on the indexes that keep the order), From
// jumps to a position. Positions count from 0 in the listing as it stands when asked; rows
// others add or remove meanwhile move them.
template <class Row> class Listing {
public:
    virtual ~Listing() = default;

    virtual std::size_t Count() = 0;
    // Up to `count` rows following `after`, in order; from the first when nullopt.
    virtual std::vector<Listed<Row>> After(const std::optional<ListKey>& after,
                                           std::size_t count) = 0;
    // Up to `count` rows preceding `before`, in order; the last ones when nullopt.
    virtual std::vector<Listed<Row>> Before(const std::optional<ListKey>& before,
                                            std::size_t count) = 0;
    // Up to `count` rows from position `first` on.
    virtual std::vector<Listed<Row>> From(std::size_t first, std::size_t count) = 0;
    // How many rows stand before `at`: its position while it is there.
    virtual std::size_t Position(const ListKey& at) = 0;
    // The row with this account or loan number, as it is now, with its key; nullopt when
    // there is none.
    virtual std::optional<Listed<Row>> Find(const std::string& number) = 0;
};

} // namespace quarvex::amortization::database
