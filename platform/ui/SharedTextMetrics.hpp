#pragma once
// Laid-out texts of every host in the process, behind each host's own cache: a new editor does
// not shape again the labels another one measured. Keys hold all that decides a layout (texts,
// fonts, the environment's text settings, the width), and fonts are pinned for the process, so a
// key measures the same in any host.
//
// Bounded: entries go in a recent generation; when it holds `capacity` the older one is dropped
// and the recent one takes its place. A hit in the older generation moves back to the recent one,
// so texts in use stay while the rest ages out. Locked: hosts may live on different threads.

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "ui/LayoutEngine.hpp"

namespace ui::detail {

class SharedTextMetrics {
public:
    explicit SharedTextMetrics(std::size_t capacity) : capacity_(capacity) {}

    // The process's cache.
    static SharedTextMetrics& process();

    std::optional<TextMetrics> find(const std::string& key);
    void insert(const std::string& key, const TextMetrics& metrics);

    // Entries held now, both generations (at most twice the capacity).
    std::size_t size();

private:
    void insertLocked(std::string key, const TextMetrics& metrics);

    std::mutex mutex_;
    const std::size_t capacity_;
    std::unordered_map<std::string, TextMetrics> recent_;
    std::unordered_map<std::string, TextMetrics> older_;
};

} // namespace ui::detail
