#pragma once
// The sample host's clipboard for manual patterns: a whole pattern (one string per lane) and the
// steps of one page. It only holds and splices strings; the host reads and writes its lanes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sample_host {

class SampleManualPasteboard {
public:
    // The length every lane pattern is padded to when it is written back.
    static constexpr std::size_t patternLength = 64;

    void copyPattern(std::vector<std::string> lanes) { pattern_ = std::move(lanes); }
    const std::optional<std::vector<std::string>>& pattern() const { return pattern_; }

    // Keeps `length` steps from `offset` of each lane; steps past a lane's end are off.
    // A negative offset or a length of 0 or less copies nothing and keeps what was there.
    bool copyPage(const std::vector<std::string>& lanes, std::int64_t offset, std::int64_t length);
    const std::optional<std::vector<std::string>>& page() const { return page_; }

    // The lane with the copied page of lane `index` written from `offset` on, at most `length`
    // steps; the lane as it was when nothing fits. Steps are one byte each (the editor writes
    // "x" and ".").
    std::string pastedPage(std::size_t index, const std::string& lane, std::int64_t offset, std::int64_t length) const;

    static std::string emptyPattern() { return std::string(patternLength, '.'); }

private:
    std::optional<std::vector<std::string>> pattern_;
    std::optional<std::vector<std::string>> page_;
};

} // namespace sample_host
