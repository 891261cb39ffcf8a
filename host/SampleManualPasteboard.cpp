#include "host/SampleManualPasteboard.hpp"

#include <algorithm>
#include <string_view>

#include "base/Graphemes.hpp"

namespace sample_host {

namespace {

// A lane's steps are its user-perceived characters, as the editor counts them.
std::vector<std::string> steps(std::string_view lane) {
    std::vector<std::string> split;
    for (const auto character : base::graphemes(lane)) split.emplace_back(character);
    return split;
}

std::string joined(const std::vector<std::string>& characters, std::size_t begin, std::size_t end) {
    std::string text;
    for (std::size_t index = begin; index < end && index < characters.size(); ++index) text += characters[index];
    return text;
}

} // namespace

bool SampleManualPasteboard::copyPage(const std::vector<std::string>& lanes, std::int64_t offset, std::int64_t length) {
    if (offset < 0 || length <= 0 || offset >= static_cast<std::int64_t>(patternLength)) return false;
    const auto begin = static_cast<std::size_t>(offset);
    const auto count = std::min(static_cast<std::size_t>(length), patternLength - begin);
    std::vector<std::string> copied;
    copied.reserve(lanes.size());
    for (const auto& lane : lanes) {
        const auto characters = steps(lane);
        const auto taken = begin < characters.size() ? std::min(count, characters.size() - begin) : 0;
        copied.push_back(joined(characters, begin, begin + taken) + std::string(count - taken, '.'));
    }
    page_ = std::move(copied);
    return true;
}

std::string SampleManualPasteboard::pastedPage(std::size_t index, const std::string& lane, std::int64_t offset,
                                               std::int64_t length) const {
    if (!page_ || index >= page_->size() || offset < 0 || length <= 0) return lane;
    const auto begin = static_cast<std::size_t>(offset);
    if (begin >= patternLength) return lane;
    const auto copied = steps((*page_)[index]);
    auto characters = steps(lane);
    if (characters.size() < patternLength) characters.resize(patternLength, ".");
    const auto count = std::min({static_cast<std::size_t>(length), copied.size(), patternLength - begin});
    std::copy_n(copied.begin(), count, characters.begin() + static_cast<std::ptrdiff_t>(begin));
    return joined(characters, 0, characters.size());
}

} // namespace sample_host
