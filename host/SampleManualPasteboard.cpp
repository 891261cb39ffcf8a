/*
 * Cuts one page of steps out of a set of lane strings and later splices it into a lane. copyPage
 * stores slices of equal length, and pastedPage returns a new string, leaving both its argument
 * and the stored page unchanged.
 */
#include "host/SampleManualPasteboard.hpp"

#include <algorithm>

namespace sample_host {

bool SampleManualPasteboard::copyPage(const std::vector<std::string>& lanes, std::int64_t offset, std::int64_t length) {
    if (offset < 0 || length <= 0 || offset >= static_cast<std::int64_t>(patternLength)) return false;
    const auto begin = static_cast<std::size_t>(offset);
    // The page stops at the pattern's end: offset 60 with length 16 keeps min(16, 64 - 60) = 4
    // steps.
    const auto count = std::min(static_cast<std::size_t>(length), patternLength - begin);
    std::vector<std::string> steps;
    steps.reserve(lanes.size());
    for (const auto& lane : lanes) {
        std::string slice = begin < lane.size() ? lane.substr(begin, count) : std::string();
        slice.resize(count, '.');
        steps.push_back(std::move(slice));
    }
    page_ = std::move(steps);
    return true;
}

std::string SampleManualPasteboard::pastedPage(std::size_t index, const std::string& lane, std::int64_t offset,
                                               std::int64_t length) const {
    if (!page_ || index >= page_->size() || offset < 0 || length <= 0) return lane;
    const auto begin = static_cast<std::size_t>(offset);
    if (begin >= patternLength) return lane;
    const auto& steps = (*page_)[index];
    const auto count = std::min({static_cast<std::size_t>(length), steps.size(), patternLength - begin});
    std::string pasted = lane;
    // replace throws when begin lies past the string's end, so a short lane is filled up first.
    if (pasted.size() < patternLength) pasted.resize(patternLength, '.');
    pasted.replace(begin, count, steps, 0, count);
    return pasted;
}

} // namespace sample_host
