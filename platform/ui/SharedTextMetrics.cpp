/*
 * Looks up and stores text measurements under one mutex, in two maps that act as generations. Both
 * find and insert add through insertLocked, which needs the mutex held already. A key is in one
 * map at a time, so size counts none twice.
 */
#include "ui/SharedTextMetrics.hpp"

#include <algorithm>
#include <utility>

namespace ui::detail {

namespace {
// Two generations of this many keep every label of several open editors.
constexpr std::size_t processCapacity = 8192;
} // namespace

SharedTextMetrics& SharedTextMetrics::process() {
    // Never destroyed: hosts may measure text until the process exits.
    static auto* cache = new SharedTextMetrics(processCapacity);
    return *cache;
}

std::optional<TextMetrics> SharedTextMetrics::find(const std::string& key) {
    std::lock_guard guard(mutex_);
    if (const auto found = recent_.find(key); found != recent_.end()) return found->second;
    const auto found = older_.find(key);
    if (found == older_.end()) return std::nullopt;
    // Copied first: extracting invalidates the iterator, and insertLocked may replace the older
    // map.
    const TextMetrics metrics = found->second;
    auto node = older_.extract(found);
    insertLocked(std::move(node.key()), metrics);
    return metrics;
}

void SharedTextMetrics::insert(const std::string& key, const TextMetrics& metrics) {
    std::lock_guard guard(mutex_);
    if (recent_.contains(key)) return;
    older_.erase(key);
    insertLocked(key, metrics);
}

std::size_t SharedTextMetrics::size() {
    std::lock_guard guard(mutex_);
    return recent_.size() + older_.size();
}

void SharedTextMetrics::insertLocked(std::string key, const TextMetrics& metrics) {
    // With capacity 2, a third key turns the first two into the older generation, dropping the
    // previous one; capacity 0 counts as 1.
    if (recent_.size() >= std::max<std::size_t>(1, capacity_)) {
        older_ = std::move(recent_);
        recent_.clear();
    }
    recent_.emplace(std::move(key), metrics);
}

} // namespace ui::detail
