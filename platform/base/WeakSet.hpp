#pragma once
// A set of objects held weakly: each object at most once, by identity; dead objects are dropped.
// Identity is the object's control block, so a new object at the address of a dead one is a
// different member. Enumeration order is unspecified.

#include <algorithm>
#include <memory>
#include <vector>

namespace base {

template <class T>
class WeakSet {
public:
    void insert(const std::shared_ptr<T>& object) {
        if (!object || contains(object)) return;
        pruneIfNeeded();
        members_.emplace_back(object);
    }

    void remove(const std::shared_ptr<T>& object) {
        if (!object) return;
        std::erase_if(members_, [&](const std::weak_ptr<T>& member) { return sameObject(member, object); });
    }

    bool contains(const std::shared_ptr<T>& object) const {
        if (!object) return false;
        return std::any_of(members_.begin(), members_.end(), [&](const std::weak_ptr<T>& member) {
            return !member.expired() && sameObject(member, object);
        });
    }

    // Strong references to the live members; they stay alive while the caller holds the result.
    std::vector<std::shared_ptr<T>> allObjects() const {
        std::vector<std::shared_ptr<T>> live;
        live.reserve(members_.size());
        for (const auto& member : members_) {
            if (auto object = member.lock()) live.push_back(std::move(object));
        }
        return live;
    }

    std::size_t count() const {
        return static_cast<std::size_t>(
            std::count_if(members_.begin(), members_.end(), [](const auto& member) { return !member.expired(); }));
    }
    bool empty() const { return count() == 0; }

private:
    static bool sameObject(const std::weak_ptr<T>& member, const std::shared_ptr<T>& object) {
        return !member.owner_before(object) && !object.owner_before(member);
    }

    // Dead entries are dropped once the set has doubled since the last sweep: amortised O(1).
    void pruneIfNeeded() {
        if (members_.size() < 16 || members_.size() < 2 * sizeAfterPrune_) return;
        std::erase_if(members_, [](const auto& member) { return member.expired(); });
        sizeAfterPrune_ = members_.size();
    }

    // A vector keeps enumeration, the hot path of every dispatch, contiguous.
    std::vector<std::weak_ptr<T>> members_;
    std::size_t sizeAfterPrune_ = 0;
};

} // namespace base
