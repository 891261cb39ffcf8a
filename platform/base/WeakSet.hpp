#pragma once
// A set of objects held weakly: each object at most once, by identity; dead objects are dropped.
// Identity is the object's control block, so a new object at the address of a dead one is a
// different member. Enumeration order is unspecified.

#include <memory>
#include <set>
#include <vector>

namespace base {

template <class T>
class WeakSet {
public:
    void insert(const std::shared_ptr<T>& object) {
        if (!object) return;
        pruneIfNeeded();
        members_.insert(std::weak_ptr<T>(object));
    }

    void remove(const std::shared_ptr<T>& object) {
        if (!object) return;
        members_.erase(std::weak_ptr<T>(object));
    }

    bool contains(const std::shared_ptr<T>& object) const {
        if (!object) return false;
        auto found = members_.find(std::weak_ptr<T>(object));
        return found != members_.end() && !found->expired();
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

    template <class F>
    void forEachLive(F&& visit) const {
        for (const auto& object : allObjects()) visit(object);
    }

    std::size_t count() const {
        std::size_t live = 0;
        for (const auto& member : members_) live += member.expired() ? 0 : 1;
        return live;
    }
    bool empty() const { return count() == 0; }

private:
    // Dead entries are dropped once they could make up half the set, keeping inserts amortised.
    void pruneIfNeeded() {
        if (members_.size() < 16 || members_.size() < 2 * liveAtLastPrune_) return;
        std::erase_if(members_, [](const auto& member) { return member.expired(); });
        liveAtLastPrune_ = members_.size();
    }

    std::set<std::weak_ptr<T>, std::owner_less<std::weak_ptr<T>>> members_;
    std::size_t liveAtLastPrune_ = 0;
};

} // namespace base
