#pragma once

#include "platform/dbase/IndexCache.h"
#include "platform/dbase/TagIndex.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace quarvex::dbase {

// The changes of one tag over a run of commits summed up into one: the entries of the state
// before the run that go, and those that are there after it. An entry added by one commit
// and removed by a later one (a loan saved twice) appears in neither, so that reading a cache
// of many commits changes the tag once, not once per commit.
class TagChangeSum {
public:
    // The next commit's removals, then its additions. False when they cannot follow the
    // commits before: an entry removed that one of them added with another key, or added
    // while it is there.
    bool Remove(TagIndex::Entry entry);
    bool Add(TagIndex::Entry entry);

    // The sum; the entries it removes must be in the tag before the run.
    TagChange Sum() const;

private:
    std::unordered_map<RecNo, std::size_t> addedAt_; // the place in added_ of a record's entry
    std::vector<TagIndex::Entry> added_;
    std::vector<bool> gone_; // added_ entries removed again
    std::vector<TagIndex::Entry> removed_;
};

} // namespace quarvex::dbase
