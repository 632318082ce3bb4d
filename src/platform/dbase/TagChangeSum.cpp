#include "platform/dbase/TagChangeSum.h"

namespace quarvex::dbase {

bool TagChangeSum::Remove(TagIndex::Entry entry) {
    const auto found = addedAt_.find(entry.second);
    if (found != addedAt_.end()) {
        if (added_[found->second].first != entry.first) {
            return false;
        }
        gone_[found->second] = true;
        addedAt_.erase(found);
        return true;
    }
    removed_.push_back(std::move(entry));
    return true;
}

bool TagChangeSum::Add(TagIndex::Entry entry) {
    if (!addedAt_.emplace(entry.second, added_.size()).second) {
        return false; // a record has one entry in a tag
    }
    added_.push_back(std::move(entry));
    gone_.push_back(false);
    return true;
}

TagChange TagChangeSum::Sum() const {
    TagChange sum;
    sum.removed = removed_;
    for (std::size_t at = 0; at < added_.size(); ++at) {
        if (!gone_[at]) {
            sum.added.push_back(added_[at]);
        }
    }
    return sum;
}

} // namespace quarvex::dbase
